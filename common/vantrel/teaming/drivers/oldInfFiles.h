// Clears the system's driver store of the other versions of our NIC driver.
#pragma once

#include "core/status.h"

// Tries every one. Answers 0, the result of the last removal that failed, or 155 when the store cannot be found.
Status vtdriver_remove_old_oem_infs();
