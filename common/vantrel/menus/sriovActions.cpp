/*
 * Has the SR-IOV code configure virtual function 0 of the current port, provided there is such a
 * port.
 */
#include "vantrel/menus/sriovActions.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/sriov/vfSettings.h"

Status PORT_SRIOVTest()
{
    if (!hasCurrentPort())
        return reportNoPorts();
    return pauseAfterOutput(nicsriov2_sriov_SRIOVConfigureVirtualFunctions(nicadapter_getCurrentInstance(), 0));
}
