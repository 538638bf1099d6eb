// The commands that show what is known about ports and adapters.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/commands/clFuncs.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/portList.h"

namespace {

constexpr CommandRow kCommands[] = {
    {.key = "-i",
     .name = "cl2_CNAINFO",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_display_active_port_summary, nicadapter_listPortInstances>},
    {.key = "-pinfo",
     .name = "cl2_pinfo",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_display_port_information_by_instance, dsp_display_port_information_for_all_ports>},
};

} // namespace

CommandTable informationCommands()
{
    return kCommands;
}
