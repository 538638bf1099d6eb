#include "vantrel/menus/flashActions.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/flash/miniDump.h"

Status PORTDIAG_FWMiniDump()
{
    return pauseAfterOutput(image_get_fw_minidump_impl_v2(std::nullopt, kCurrentInstance, false));
}
