// The displays of a port's virtual ports and virtual machine queues.
#pragma once

#include "vantrel/sriov/sriovPort.h"

// Selection 0 is the physical function's virtual port; those of the virtual functions follow.
Status nicsriov2_SRIOVDisplayVirtualPortList(int instance, Selection selection);
Status nicsriov2_SRIOVDisplayVirtualPortDetails(int instance, Selection selection);

Status nicsriov2_SRIOVDisplayVirtualQueueDetails(int instance, Selection selection);
