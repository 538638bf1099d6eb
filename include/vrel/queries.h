/* Single facts about ports, drivers and the host. */
#ifndef VREL_QUERIES_H
#define VREL_QUERIES_H

#include "vrel/api.h"

/* These three make the port the current one, and answer false when there is no such port. */
VREL_API bool vrel_isK5KPort(int32_t instance);
VREL_API bool vrel_isBrannotPort(int32_t instance);
VREL_API bool vrel_isVTSupportedAdapter(int32_t instance); /* it can join teams and carry VLANs */

/* `up` becomes 1 or 0. Makes the port the current one. */
VREL_API VrelStatus vrel_GetHBAPortLinkStatus(int32_t instance, uint32_t* up, uint32_t unused);

/* The adapter-management library's handle of the port, good until the adapters are reloaded. Answers
   CLI_ERR_CLI_PORTINV when there is no such port, and CLI_ERR_CLI_INV for a null pointer. */
VREL_API VrelStatus vrel_getNicPortHandle(int32_t instance, uint32_t* handle);

/* The ports of the Brannot family, and those that can join teams and carry VLANs. */
VREL_API uint32_t vrel_getBrannotPortsCount(void);
VREL_API VrelStatus vrel_getVTSupportedPortsCount(uint32_t* count);

/* 0 when the VLAN/teaming driver for Brannot adapters is installed, CLI_ERR_CLI_FILE_NOT_FOUND when it is not, and
   the status of the driver query when that fails. */
VREL_API VrelStatus vrel_isVTDriverInstalled(void);

/* Whether a driver of the type (1 NIC, 2 Fibre Channel, 3 iSCSI) is installed. True also when that cannot be found out.
 */
VREL_API bool vrel_isMorvekDriverInstalled(uint32_t type);
VREL_API bool vrel_isMorvekDriverInstalled_NIC(void);
VREL_API bool vrel_isMorvekDriverInstalled_FC(void);
VREL_API bool vrel_isMorvekDriverInstalled_ISCSI(void);

/* Whether the PCI ids are those of a Pontis board. A pair of zeros counts as one. */
VREL_API bool vrel_IsPontisAdapter(uint16_t subsystemId, uint16_t subsystemVendorId);

/* Whether the system reports version 6.2. */
VREL_API bool vrel_isWindows2012(void);

#endif
