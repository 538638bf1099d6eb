// A menu comes before the one that opens it, so the main menu is near the end.
#include "vantrel/menus/menus.h"

#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/legacyPorts.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/nicCardImport.h"
#include "vantrel/commands/help.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/hostInformation.h"
#include "vantrel/display/instanceHeader.h"
#include "vantrel/display/portList.h"
#include "vantrel/flash/imageUpdate.h"
#include "vantrel/menus/diagnosticActions.h"
#include "vantrel/menus/flashActions.h"
#include "vantrel/menus/informationActions.h"
#include "vantrel/menus/settingsActions.h"
#include "vantrel/menus/sriovActions.h"
#include "vantrel/menus/statisticsActions.h"
#include "vantrel/settings/aliases.h"
#include "vantrel/settings/applySettings.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/firstFamily.h"
#include "vantrel/teaming/drivers/secondFamily.h"
#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/savedStateDialogues.h"
#include "vantrel/teaming/teamCreation.h"
#include "vantrel/teaming/teamDeletion.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/teamMembers.h"
#include "vantrel/teaming/teamParameters.h"
#include "vantrel/teaming/teamPrimary.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanInformation.h"
#include "vantrel/teaming/vlanPickList.h"

namespace {

Status requirePort(TraceLevel level)
{
    if (hasCurrentPort())
        return CLI_ERR_NONE;
    // The port that the user chose stays chosen after a refresh that could not read it.
    if (isUnreadInstance(pglob.currentInstance))
        return reportUnreadInstance(pglob.currentInstance);
    printAt(level, "%s\n\n", kNoCnasDetected);
    return CLI_ERR_CLI_NO_PORT;
}

Status needsPort()
{
    return requirePort(TraceLevel::User);
}

Status warnWithoutPort()
{
    return requirePort(TraceLevel::Warning);
}

Status needsStatistics()
{
    return statistics_are_available(kCurrentInstance) ? CLI_ERR_NONE : CLI_ERR_CLI_STATS_UNAVAILABLE;
}

Status needsPortWithStatistics()
{
    return hasCurrentPort() ? needsStatistics() : needsPort();
}

Status needsK5Generation()
{
    if (!hasCurrentPort())
        return warnWithoutPort();
    return nicadapter_checkCurrentPortIsK5K() ? CLI_ERR_NONE : CLI_ERR_PMX_NOT_SUPPORTED;
}

// A menu whose header cannot show the current port, as it could not be read, does not open: what it offers would be
// for a port that is not there. Without any port it opens.
Status refuseUnreadCurrentPort()
{
    return isUnreadInstance(pglob.currentInstance) ? reportUnreadInstance(pglob.currentInstance) : CLI_ERR_NONE;
}

Status needsTeaming()
{
    if (const Status status = refuseUnreadCurrentPort(); status != CLI_ERR_NONE)
        return status;
    return vtdriver_checkVLANTeamingAvailable(true);
}

void offerToSave(int slot)
{
    if (PORT_checkForChanges(slot))
        PORT_askToSaveChanges(slot);
}

Status exitWithCheck()
{
    offerToSave(nicadapter_getCurrentInstance());
    return menu_exit();
}

Status MAIN_ExitMenu()
{
    for (int slot = 0; slot < kLegacySlotCount; ++slot)
        offerToSave(slot);
    return menu_exit();
}

template <const MenuRecord& Menu>
Status open()
{
    return openMenu(Menu);
}

// A key that starts with "-" cannot be typed in the menu, but works on the command line.
constexpr CommandRow item(std::string_view label, Status (*action)(), std::string_view key = {})
{
    return {.key = key, .description = label, .handler = action};
}

constexpr CommandRow kSelectPort = item("Select CNA Port", nicadapter_selectPortInstance);
constexpr CommandRow kRefresh = item("Refresh", nicadapter_refreshInteractive, "R");
constexpr CommandRow kExit = item("Exit", menu_exit, "E");
constexpr CommandRow kExitWithCheck = item("Exit", exitWithCheck, "E");

constexpr CommandRow kLoopbackItems[] = {
    item("Display Test Parameters", PORTDIAG_LoopBack_DisplayTestParameters),
    item("Reset Test Parameters", PORTDIAG_LoopBack_ResetTestParameters),
    item("Configure Test Parameters", PORTDIAG_LoopBack_ConfigureTestParameters),
    item("Start Diagnostics Test", PORTDIAG_LoopBack_StartDiagnosticsTest),
    kSelectPort,
    kRefresh,
    kExit,
};
constexpr MenuRecord kLoopbackMenu{"Team Level", "LoopBack Test Menu", nullptr, kLoopbackItems};

constexpr CommandRow kPortDiagnosticItems[] = {
    item("Ping Target", PORTDIAG_Ping),
    item("Perform LoopBack Test Menu", open<kLoopbackMenu>),
    item("Display Port Beacon Status", PORTDIAG_DisplayPortBeaconStatus),
    forAdministrators(item("Enable Port Beacon", PORTDIAG_EnablePortBeacon)),
    forAdministrators(item("Disable Port Beacon", PORTDIAG_DisablePortBeacon)),
    forAdministrators(item("Command Port Beacon/LED", PORTDIAG_CommandPortBeaconLED)),
    forAdministrators(item("FW Mini Dump", PORTDIAG_FWMiniDump)),
    kSelectPort,
    kRefresh,
    kExit,
};
constexpr MenuRecord kPortDiagnosticMenu{"Port Diagnostic Menu", "Port Diagnostic Menu", warnWithoutPort,
                                         kPortDiagnosticItems};

constexpr CommandRow kLinkItems[] = {
    item("Display Physical Link Status", dsp_display_physical_link_status_current),
    item("Display Transceiver DMI Data", dsp_display_transceiver_DMI_data_current),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kLinkMenu{"Port Link Status Menu", "Port Link Status Menu", needsPort, kLinkItems};

constexpr CommandRow kSettingsItems[] = {
    item("Display Configured Port Settings", PORT_NetDisplaySet),
    forAdministrators(item("Configure Port Settings", PORT_NetConfigureSet)),
    forAdministrators(item("Change Port Alias Name", conf_change_port_Alias)),
    forAdministrators(item("Port Restore Defaults", RestoreDefaultsForPort)),
    forAdministrators(item("Save Port Configuration", conf_savePortConfiguration)),
    item("Display DCBX Port Configuration", PORT_DCBXCfg_Info),
    forAdministrators(item("Configure DCBX Port Configuration", PORT_DCBXConfigSet)),
    forAdministrators(item("Save DCBX Port Configuration", PORT_DCBXConfigSave)),
    item("Display IEEE DCBX Port Configuration", PORT_IEEEDCBXCfg_Info),
    forAdministrators(item("Configure IEEE DCBX Port Configuration", PORT_IEEEDCBXConfigSet)),
    forAdministrators(item("Save IEEE DCBX Port Configuration", PORT_IEEEDCBXConfigSave)),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kSettingsMenu{"Port Settings Menu", "Port Settings Menu", needsPort, kSettingsItems};

constexpr CommandRow kStatisticsItems[] = {
    item("Display Ethernet Port Statistics", stats_DISPLAY_Ethernet),
    item("Reset Ethernet Statistics Counters", stats_RESET_Ethernet),
    item("Undo Reset Ethernet Statistics Counters", stats_UNDO_RESET_Ethernet),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kStatisticsMenu{"Port Statistics Menu", "Port Statistics Menu", needsPortWithStatistics,
                                     kStatisticsItems};

constexpr CommandRow kBridgingItems[] = {
    item("Display Port DCBX Information", PORT_DCB_Info),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kBridgingMenu{"vantrel Port Data Center Bridging Menu", "Port Data Center Bridging Menu",
                                   needsPortWithStatistics, kBridgingItems};

constexpr CommandRow kPortLevelItems[] = {
    forAdministrators(item("SR-IOV TEST", PORT_SRIOVTest)),
    item("Port Information", PORT_DisplayPortInformation),
    item("Port Link Status Menu", open<kLinkMenu>),
    item("Port Settings Menu", open<kSettingsMenu>),
    item("Port Statistics Menu", open<kStatisticsMenu>),
    item("Port Diagnostic Menu", open<kPortDiagnosticMenu>),
    forAdministrators(item("Set MAC Aliases", conf_change_port_MAC_Aliases)),
    item("Data Center Bridging Menu", open<kBridgingMenu>),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kPortLevelMenu{"CNA PORT Level", "PORT Level Info & Operations Menu", needsPort, kPortLevelItems};

constexpr CommandRow kUtilitiesItems[] = {
    forAdministrators(item("Update Flash (Boot & Firmware images)", image_update_images_interactive)),
    kSelectPort,
    kRefresh,
    kExit,
};
constexpr MenuRecord kUtilitiesMenu{"CNA Utilities Menu", "CNA Utilities Menu", warnWithoutPort, kUtilitiesItems};

constexpr CommandRow kHardwareDiagnosticsItems[] = {
    item("Hardware Test", CNADIAG_HardwareTest),
    item("Register Test", CNADIAG_RegisterTest),
    item("Flash Test", CNADIAG_FlashTest),
    item("Interrupt Test", CNADIAG_InterruptTest),
    item("LED Test", CNADIAG_LEDTest),
    item("Link Test", CNADIAG_LinkTest),
    item("Transceiver DMI Data Test", CNADIAG_TransceiverDMIDataTest),
    kSelectPort,
    kRefresh,
    kExit,
};
constexpr MenuRecord kHardwareDiagnosticsMenu{"CNA Utilities Menu", "CNA Hardware Diagnostics", needsK5Generation,
                                              kHardwareDiagnosticsItems};

constexpr CommandRow kCnaLevelItems[] = {
    item("CNA Information", CNA_dispCNAInfo),
    forAdministrators(item("Change CNA Alias Name", CNA_setCNAAliasName)),
    item("CNA Utilities Menu", open<kUtilitiesMenu>),
    item("Hardware Diagnostics", open<kHardwareDiagnosticsMenu>),
    item("Display VPD Information", PORTFW_ShowVPD),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kCnaLevelMenu{"CNA Level", "CNA Level Info & Operations Menu", needsPort, kCnaLevelItems};

constexpr CommandRow kTeamsItems[] = {
    item("Display Teams List", TEAMS_DisplayTeamsList),
    item("Display Team Information", TEAMS_DisplayTeamInformation),
    forAdministrators(item("Allow 802.3ad Team over CNA", TEAMS_Allow802_3OnNewTeam)),
    forAdministrators(item("Configure New Team", TEAMS_ConfigureNewTeam)),
    forAdministrators(item("Configure Team Parameters", TEAMS_ConfigureTeamParametersInteractive)),
    item("Parameters Display - General Test", TEAMS_DisplayAllInterfaceParameters),
    item("Display All Interfaces - General Test", TEAMS_ViewInterfaces),
    forAdministrators(item("Delete Team", TEAMS_DeleteTeam)),
    forAdministrators(item("Delete Member(s) from Team", TEAMS_DeleteMembersFromTeam)),
    forAdministrators(item("Add Member(s) to Team", TEAMS_AddMemberToTeam)),
    forAdministrators(item("Set Primary Team Member", TEAMS_SetPrimaryTeamMember)),
    forAdministrators(item("Clear Primary Team Member", TEAMS_UNSetPrimaryTeamMember)),
    kRefresh,
    kExit,
};
constexpr MenuRecord kTeamsMenu{"Team Level", "Configure Teams Menu", needsTeaming, kTeamsItems};

constexpr CommandRow kVlansItems[] = {
    item("Display VLAN List", VLANS_DisplayVLANList),
    item("Display VLAN Information", VLANS_DisplayVLANInformation),
    forAdministrators(item("Add VLAN to Port or Team", VLANS_AddVLANToPortOrTeam)),
    forAdministrators(item("Remove VLAN from Port or Team", VLANS_RemoveVLANs)),
    item("Parameters Display - General Test", TEAMS_DisplayAllInterfaceParameters),
    item("Display All Interfaces - General Test", TEAMS_ViewInterfaces),
    forAdministrators(item("Configure VLAN Parameters", VLANS_ConfigureVLANParameters)),
    kRefresh,
    kExit,
};
constexpr MenuRecord kVlansMenu{"VLAN Level", "Configure VLANs Menu", needsTeaming, kVlansItems};

constexpr CommandRow kHostLevelItems[] = {
    item("Display General System Information", MAIN_DisplayGeneralSystemInformation, "-g"),
    forAdministrators(item("Install/Update VLAN/Teaming Driver, All Adapters",
                           vtdriver_InstallUpdateVTDriverAllAdaptersInteractive, "-updaate_vtdriver")),
    forAdministrators(
        item("Uninstall VLAN & Teaming Driver, All Adapters", vtdriver_UninstallVTDriverAllAdaptersInteractive)),
    forAdministrators(item("Install/Update IM VLAN/Teaming Driver, All Adapters",
                           vtdriver_IM_InstallUpdateVTDriverAllAdaptersInteractive, "-updaate_imvtdriver")),
    forAdministrators(
        item("Uninstall IM VLAN & Teaming Driver, All Adapters", vtdriver_IM_UninstallVTDriverAllAdaptersInteractive)),
    item("Save VLAN & Teaming Configuration", vtdriver_SaveVTConfigurationInteractive),
    forAdministrators(item("Restore VLAN & Teaming Configuration", vtdriver_RestoreVTConfigurationInteractive)),
    item("Save VLAN & Teaming Configuration V2", vtdriver_SaveVTConfigurationInteractive_V2),
    forAdministrators(item("Restore VLAN & Teaming Configuration V2", vtdriver_RestoreVTConfigurationInteractive_V2)),
    kSelectPort,
    kRefresh,
    kExitWithCheck,
};
constexpr MenuRecord kHostLevelMenu{"HOST Level", "Host Level Info & Operations Menu", refuseUnreadCurrentPort,
                                    kHostLevelItems};

constexpr CommandRow kMainItems[] = {
    item("Display Program Version Information", MAIN_DisplayProgramVersion),
    item("Host Level Info & Operations", open<kHostLevelMenu>),
    item("Configure Teams Menu", open<kTeamsMenu>),
    item("Configure VLANs Menu", open<kVlansMenu>),
    item("CNA Level Info & Operations", open<kCnaLevelMenu>),
    item("Port Level Info & Operations", open<kPortLevelMenu>),
    item("List All Morvek CNA Ports detected", nicadapter_listPortInstances),
    item("Help", cfi_printHelpInteractive),
    kSelectPort,
    kRefresh,
    item("Exit", MAIN_ExitMenu, "E"),
};

constexpr CommandRow kWakeOnLanItems[] = {
    item("Display Port WOL Config", PORT_WOL_Info),
    kSelectPort,
    kRefresh,
    kExit,
};

constexpr CommandRow kCnaParametersItems[] = {
    item("Display CNA Level Parameters", CNA_DisplayParams),
    forAdministrators(item("Configure CNA Level Parameters", CNA_ConfigureParams)),
    kSelectPort,
    forAdministrators(item("Save changes and reset CNA", PORTFW_SaveResetPort, "S")),
    kRefresh,
    kExitWithCheck,
};

constexpr CommandRow kCnaDiagnosticItems[] = {
    kSelectPort,
    kRefresh,
    kExit,
};

constexpr CommandRow kImportItems[] = {
    item("Save Host Configuration", portImport_SaveHostToFile),
    forAdministrators(item("Import CNA Configuration", portImport_ImportAndUserInput)),
    kSelectPort,
    kRefresh,
    kExit,
};

} // namespace

const MenuRecord kMainMenu{"Main Menu", "main Interactive Menu", nullptr, kMainItems};
const MenuRecord kWakeOnLanMenu{"vantrel Port Wake On LAN Menu", "Port Wake On LAN Menu", nullptr, kWakeOnLanItems};
const MenuRecord kCnaParametersMenu{"CNA Level Parameters Menu", "CNA Level Parameters Menu", nullptr,
                                    kCnaParametersItems};
const MenuRecord kCnaDiagnosticMenu{"CNA Diagnostic Menu", "CNA Diagnostic Menu", nullptr, kCnaDiagnosticItems};
const MenuRecord kImportMenu{"CNA Import Menu", "CNA Import Menu", nullptr, kImportItems};

Status openMenu(const MenuRecord& menu)
{
    return menu_run(menu, dsp_display_instance_header);
}

std::vector<CommandTable> menuCommandTables()
{
    return {kMainItems, kBridgingItems, kUtilitiesItems, kHostLevelItems, kPortLevelItems};
}
