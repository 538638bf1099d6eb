// Flashing adapters that have been taken away from the operating system.
#pragma once

#include "core/status.h"

#include <optional>
#include <string>

// Without an instance, every adapter. CLI_ERR_CLI_INV for a file that cannot be read whole, and
// CLI_ERR_CLI_FLASH_UPDATE_ERROR when any adapter failed.
Status image_offline_flash_by_instance_main(const std::string& path, bool reset, std::optional<int> instance);

// Take the adapters away and give them back. Both answer the library's status unmapped.
Status image_offline_enable_devices();
Status image_offline_restore_devices();
