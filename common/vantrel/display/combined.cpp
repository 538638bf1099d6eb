/*
 * Runs a port's separate displays one after another as one long report, and ends the all-ports
 * form with teams and VLANs. The table of sections pairs each display with a command option, and
 * that option is looked up in the table of titles to make the heading. showSections walks the
 * first table for the port that displayOnePort hands it. Failures are gathered with firstFailure
 * instead of returned at once, so a section that fails does not cut the report short. Instances
 * count from 0 and are shown from 1.
 */
#include "vantrel/display/combined.h"

#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/adapterInformation.h"
#include "vantrel/display/configuredSettings.h"
#include "vantrel/display/dcbxState.h"
#include "vantrel/display/hostInformation.h"
#include "vantrel/display/linkStatus.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/portList.h"
#include "vantrel/display/statistics.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/vlanInformation.h"
#include "vantrel/teaming/vlanPickList.h"

#include <algorithm>

namespace {

struct SectionTitle {
    std::string_view option;
    Format title; // takes the option
};

constexpr SectionTitle kTitles[] = {
    {"-ver", "Display Program Version Information (%s)"},
    {"-v", "Display Program Version Information (%s)"},
    {"-i", "Display General Information on CNA Port detected (%s)"},
    {"-g", "Display General System Information (%s)"},
    {"-icna", "CNA Information  (%s)"},
    {"-link", "Display Physical Link Status (%s)"},
    {"-idcbx", "Display Port DCBX Information (%s)"},
    {"-statport", "Display Ethernet Port Statistics (%s)"},
    {"-upduefi", "Update UEFI Code Image (%s)"},
    {"-iwol", "Display Port WOL Config (%s)"},
    {"-n", "Set CNA Port Configuration (%s)"},
    {"-c", "Display CNA Port Configuration (%s)"},
    {"-allowedvalues", "Display allowed values for a specific CNA Port Configuration parameter (%s)"},
    {"-nh", "Set CNA Configuration (%s)"},
    {"-ch", "Display CNA Configuration (%s)"},
    {"-vlanlist", "Display VLAN List (%s)"},
    {"-vlanadd", "Add VLAN to Port or Team (%s)"},
    {"-vlandel", "Remove VLAN from Port or Team (%s)"},
    {"-teamlist", "Display Teams List (%s)"},
    {"-teaminfo", "Display Team Information (%s)"},
    {"-teamnew", "Configure New Team (%s)"},
    {"-team_setname", "Change Team Name (%s)"},
    {"-team_setprimary", "Set Primary Team Member (%s)"},
    {"-team_unsetprimary", "UnSet Primary Team Member (%s)"},
    {"-team_primarypreview", "List Failsafe Teams (%s)"},
    {"-teamdel", "Delete Team (%s)"},
    {"-team_allowCNAsIn8023adTeam", "Allow CNAs in 802.3 Teams (%s)"},
    {"-vlanadd_preview", "Preview Before Adding VLAN to Port or Team (%s)"},
    {"-vlandel_preview", "Preview Before Removing VLAN from Port or Team (%s)"},
    {"-teamnew_portspreview", "Preview Available Ports Before Configuring New Team (%s)"},
    {"-trans", "Display Transceiver DMI Data (%s)"},
    {"-vpd", "VPD Information (%s)"},
    {"-rd", "Restore Defaults for a Port(%s)"},
};

// Puts the option into its title: -vpd gives "VPD Information (-vpd)", and an option without a
// row, say -x, gives just "(-x)". The empty text for -pinfo is settled before the lookup, which
// would otherwise answer "(-pinfo)".
std::string dsp_section_title(std::string_view option)
{
    if (option == "-pinfo")
        return {};
    const auto* const row = std::ranges::find(kTitles, option, &SectionTitle::option);
    return formatText(row != std::end(kTitles) ? row->title : Format{"(%s)"}, option);
}

// Section::show takes an instance alone, so the statistics type is supplied here through
// forEthernetTypes.
Status showStatistics(int instance)
{
    return forEthernetTypes(
        [instance](StatsType type) { return stats_display_port_statistics_via_external_file(instance, type); });
}

struct Section {
    std::string_view option; // the command that shows the same
    Status (*show)(int instance);
};

// Sections are shown in the order of these rows. The closing line of showSections names -trans, so
// it fits only while that row stays last. The false given to the two configuration displays turns
// off their banners, as showSections prints a heading of its own.
constexpr Section kSections[] = {
    {"-g", [](int) { return MAIN_DisplayGeneralSystemInformation(); }},
    {"-ver", [](int) { return MAIN_DisplayProgramVersion(); }},
    {"-i", dsp_display_active_port_summary},
    {"-pinfo", dsp_display_port_information_by_instance},
    {"-icna", dsp_dispaly_CNA_by_instance},
    {"-link", dsp_dispaly_physical_link_status_by_instance},
    {"-idcbx", dsp_dispaly_DCBX_by_instance},
    {"-statport", showStatistics},
    {"-ch", [](int instance) { return dsp_dispaly_CNA_Configuration_by_instance(instance, false); }},
    {"-c", [](int instance) { return dsp_dispaly_CNA_Port_Configuration_by_instance(instance, false); }},
    {"-trans", [](int instance) { return dsp_dispaly_Transceiver_DMI_Data_by_instance(instance, false); }},
};

// starCount has to match the heading's length: 45 for the teaming heading, and 34 for the port
// heading with a one-digit port number.
void printHeading(std::string_view heading, std::size_t starCount)
{
    const std::string stars(starCount, '*');
    print("\n%s\n%s\n%s\n%s\n%s\n\n", stars, stars, heading, stars, stars);
}

Status showSections(const Port& port)
{
    const int instance = port.instance;
    printHeading(formatText("*** Displaying for %lld. CNA Port ***", instance + 1), 34);

    Status status = CLI_ERR_NONE;
    for (const Section& section : kSections) {
        print("*** %s for %lld. CNA Port ***\n", dsp_section_title(section.option), instance + 1);
        // The section is called as an argument, so it runs even when an earlier one failed, and
        // firstFailure then keeps the earlier status.
        status = firstFailure(status, section.show(instance));
    }
    print("*** End of: %s for %lld. CNA Port ***\n", dsp_section_title("-trans"), instance + 1);

    return status;
}

} // namespace

Status dsp_dispaly_Z_by_instance(int instance)
{
    return displayOnePort(instance, showSections);
}

Status dsp_display_Z_for_all_ports()
{
    if (!hasCurrentPort())
        return reportNoPorts();
    const Status ports =
        forEachPort({.banner = "=== Combined info for %lld. CNA Port Index ===\n"}, dsp_dispaly_Z_by_instance);
    // Teams and VLANs are shown whether or not a port failed, and a failure of either part is
    // reduced to kFailed.
    return firstFailure(ports, dsp_display_VLAN_Teaming_info()) != CLI_ERR_NONE ? kFailed : CLI_ERR_NONE;
}

Status dsp_display_VLAN_Teaming_info()
{
    if (!vtdriver_isVLANTeamingAvailable(true)) {
        print("No Vlan Information available since the VT driver is not installed\n");
        return CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED;
    }
    printHeading("*** Displaying VLAN & Teaming Information ***", 45);

    print("***  Display Of Teams List ***\n");
    const Status teams = TEAMS_DisplayTeamsList();
    print("***  Display Of VLANs List ***\n");
    const Status vlans = VLANS_DisplayVLANList();
    print("***  Display Of VLAN Information ***\n");
    // Has to come before VLANS_DisplayVLANInformation, so that it runs with ALL as the team
    // instance. The parameter is not put back afterwards.
    setCnaParam(CNAPARAM_TEAM_INST, "ALL");
    return firstFailure(firstFailure(teams, vlans), VLANS_DisplayVLANInformation());
}
