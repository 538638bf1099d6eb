// Every row of the command tables, in each form of its words, every menu item among them, and the hand-made changes and
// menu roads beside them, with each of its calls to the adapter library, the load included, failing in turn: once with
// a failure status and once answering success with nothing done. And each run by a user who may not change anything;
// and commands that must be refused. Each run is judged by what it left on the host and in the installation folder as
// well as by what it said: a 0 means that what the command named was done and nothing else, and a failed call ends in
// 0 only where the run did not need it or the program's rule keeps the 0; a success line means that its write was made,
// no write reaches what the command did not name, and every card that the library counts is in a report. The fixture
// itself fails a run that crashes, hangs or leaks.
#include "support/vrelTest.h"

#include "core/text.h"
#include "netpmxapi/netpmxapi.h"
#include "os/files.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/legacySettingsCommands.h"
#include "vantrel/menus/settingsActions.h"
#include "vantrel/menus/sriovActions.h"
#include "vantrel/settings/aliases.h"
#include "vantrel/support/addressText.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

struct Change {
    std::string line;         // with an action, only the name of the case
    std::string_view success; // part of what it prints when it has worked; some print nothing of the kind
    std::vector<const char*> before = {};
    // Of the host's one adapter; on the demo host, which has four adapters of all families, "demo".
    std::string_view family = "K5K";
    std::string input = {};
    VrelStatus (*action)() = nullptr; // for what only an interactive host can do
    bool forAnyUser = false;
    bool leavesNothing = false; // a diagnostic or a report: nothing of it lasts
    // It changes several ports or settings, each on its own, so one that fails leaves the others done.
    bool eachApart = false;
    // A file that it writes to say how it went, failures too, or "stdout"; and what opens each card's entry there.
    std::string_view report = {};
    std::string_view card = {};
    std::vector<std::string_view> halfWay = {}; // places of the host that a failure in the middle may leave half-way
    // Of the run without faults: a refusal must stay one. None for a row run in the form its validator tells, which
    // answers as the host has it.
    std::optional<VrelStatus> status = CLI_ERR_NONE;
    bool mayChangeNothing = false; // such a row may find nothing to do
};

void PrintTo(const Change& change, std::ostream* stream)
{
    *stream << change.line;
}

// The first status of the steps that is not 0.
VrelStatus firstOf(std::initializer_list<VrelStatus> steps)
{
    const auto failed = std::ranges::find_if(steps, [](VrelStatus status) { return status != CLI_ERR_NONE; });
    return failed != steps.end() ? *failed : CLI_ERR_NONE;
}

constexpr const char* kTeam = "-teamnew 1 1,2 blue";
constexpr const char* kTeamOfOne = "-teamnew 1 1 blue";
constexpr const char* kVlan = "-vlanadd 1 10";
constexpr const char* kPrimary = "-team_setprimary 1 'Morvek MV4712 Ethernet #2'";
constexpr const char* kStateFile = "vtstate.cfg";
// Three cards of the family, which the same ids select.
constexpr const char* kThreeCards = "three K5K";
// Beside the saved state while what it holds has not been brought back, so that the next update restores it.
constexpr const char* kUnrestoredMark = "vtstate.cfg.unrestored";

// The demo host with a team over two adapters, a team of the other driver family's card, and VLANs on a member and on
// a port of no team.
const std::vector<const char*> kTeamHost = {"-teamnew 1 1,3 blue", "-teamnew 2 7,8 green", "-vlanadd 1,6 10,20"};

// clang-format off
const std::vector<Change> kChanges = {
    // Port settings, DCBx and counters
    {.line = "-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable off Port_PXE_Enable on", .success = "Successfully saved",
     .eachApart = true},
    {.line = "-n 1 ALIAS lab PHYMACALIAS rack", .success = "Successfully", .eachApart = true},
    {.line = "-n 1 Jumbo_Frames_MTU_Enable on", .success = "Successfully saved", .family = "Brannot",
     .eachApart = true},
    {.line = "save all settings", .success = "Successfully saved", .input = "no\n",
     .action = [] { return vrel_SavePortConfigurationInteractive(0); }, .eachApart = true},
    {"-nh 1 CNA_Alias left", ""},
    {"-rd 1", "Successfully restored", {"-n 1 Frame_Size 9000"}},
    {.line = "-offdcbx 1", .success = "Successful DCBX", .family = "Brannot"},
    {.line = "-ondcbx", .success = "Successful DCBX", .before = {"-offdcbx"}, .family = "Brannot", .eachApart = true},
    {.line = "-set_dcbxparam 1", .success = "", .input = "\noff\n1\n\n\n1\n\n\n30\n70\n"},
    {.line = "-set_dcbxieee 1", .success = "", .family = "Tamsa", .input = "\non\noff\n\n"},
    {.line = "-sreset 1", .success = "Successfully reset", .forAnyUser = true, .eachApart = true},

    // Flash, card reset, dumps and parity
    {.line = "-updimages 1 k5k.img", .success = "Successfully updated"},
    {.line = "-updimages k5k.img", .success = "Successfully updated"},
    {.line = "update the flash", .success = "Successfully updated", .input = "k5k.img\nyes\nyes\n",
     .action = [] { return vrel_UpdateFlashBootAndFirmwareImagesInteractive(0); }},
    {.line = "-cardreset 1", .success = "Successfully reset"},
    {"-offline_enable_devices", "Successfully"},
    {"-offline_flash 1 k5k.img", "Successfully updated", {"-offline_enable_devices"}},
    {"-offline_restore", "Successfully", {"-offline_enable_devices"}},
    // The dump is the card's, whichever of its ports it comes through.
    {.line = "-minidump 1 dump.bin force", .success = "Successfully", .leavesNothing = true, .report = "dump.bin"},
    {"-minidump_mask set 1 on 5", ""},
    {.line = "-parity 1 data=enable instruct=enable reset=yes", .success = "Successfully"},

    // Diagnostics
    {"-beacon 1 on", "Successfully"},
    {.line = "-testhw 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testregister", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testflash 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testinterrupt 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testled 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testlink 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-intloopback 1 2 0", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-extloopback 1 2 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-ping 1 10.1.1.1 2 64 1000 30", .success = "", .forAnyUser = true, .leavesNothing = true},
    {.line = "-mvdiag -i 'Morvek MV4712 Ethernet #1' -a", .success = "Successfully executed", .forAnyUser = true,
     .leavesNothing = true},

    // SR-IOV
    {.line = "-sriov 1 4,2", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov all off", .success = "Successfully", .family = "Tamsa", .eachApart = true},
    {.line = "-sriov 1 2 vfset_vlanid 42", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_bandwidth 20,50", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov all 2 vfset_spoof 0", .success = "Successfully", .family = "Tamsa", .eachApart = true},
    {.line = "-sriov 1 2 vfset_mac 02:11:22:33:44:55", .success = "Successfully", .family = "Tamsa"},

    // Teams and VLANs
    {"-team_allowCNAsIn8023adTeam on", "Successfully"},
    {kTeam, "Successfully created"},
    {.line = "create a team", .success = "Successfully created", .input = "1\n1,2\nyes\n2\nblue\nno\n",
     .action = vrel_ConfigureNewTeamInteractive},
    {"-team_setname 1 red", "Successfully", {kTeam}},
    {kPrimary, "Successfully", {kTeam}},
    {"-team_unsetprimary 1", "Successfully", {kTeam, kPrimary}},
    {.line = "-vt_n 1 Failback_Mode 2 Failback_Delay 30 IFP_RSS 0", .success = "Successfully saved parameters",
     .before = {kTeam}, .eachApart = true},
    {.line = "-vt_n 1 VT_MODE 2", .success = "Successfully saved parameters", .before = {kTeam}, .eachApart = true},
    {.line = "add a member", .success = "Successfully added", .before = {kTeamOfOne}, .input = "1\n1\n",
     .action = vrel_AddMemberToTeam},
    {.line = "remove a member", .success = "Successfully deleted", .before = {kTeam}, .input = "1\n2\n",
     .action = vrel_DeleteMembersFromTeam},
    {.line = "edit a team", .success = "Successfully saved parameters",
     .before = {kTeam, "-vt_n 1 Failback_Mode 2 Failback_Delay 30"},
     .input = "1\n\n9014\n" + std::string(11, '\n') + "red\n\n\nyes\n", .action = vrel_ConfigureTeamParameters},
    {"-teamdel ALL", "Successfully", {kTeam}},
    {"-teamdel 1", "Successfully", {kTeamOfOne, "-teamnew 1 2 red"}},
    {kVlan, "Successfully", {kTeam}},
    {"-vlanadd 1,2 20", "Successfully", {kVlan}},
    {.line = "edit a VLAN", .success = "Successfully saved", .before = {kVlan},
     .input = "10\n9014\n" + std::string(11, '\n') + "yes\n", .action = vrel_ConfigureVLANParameters},
    {"-vlandel 1 10", "Successfully", {"-vlanadd 1,2 10,20"}},
    {"-vlandel ALL ALL", "Successfully", {kTeamOfOne, "-vlanadd 1,2 10"}},

    // Saved state, and what takes teams down and brings them back. A Brannot host has the first driver family.
    {.line = "-vtsave", .success = "Successfully saved", .before = {kTeam, kVlan}, .forAnyUser = true},
    {.line = "-vt_save saved.cfg", .success = "Successfully saved", .before = {kTeam, kVlan}, .forAnyUser = true},
    {"-vtrestore", "Successfully restored", {kTeam, kVlan, "-vtsave", "-teamdel ALL"}},
    {"-vt_restore", "Successfully restored", {kTeam, kVlan, "-vtsave", "-teamdel ALL"}},
    {.line = "-n 1 LOCAL_Administered_Address_MAC 02:11:22:33:44:55", .success = "Successfully saved",
     .before = {kTeam, kVlan}, .family = "Brannot", .eachApart = true},
    {.line = "-n 2 Frame_Size 9000", .success = "Successfully saved", .before = {kTeamOfOne}},
    {.line = "-n 2 Jumbo_Frames_MTU_Enable on", .success = "Successfully saved", .before = {kTeam}, .family = "Brannot",
     .eachApart = true},
    {"update the first driver", "Successfully restored", {kTeam, kVlan}, "Brannot", "no\nyes\n",
     [] { return vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(0); }},
    {"remove the first driver", "", {kTeam}, "Brannot", "yes\n",
     [] { return vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(0); }},
    // An update that fails once it has removed the old driver leaves none.
    {.line = "update the second driver", .success = "Successfully restored", .before = {kTeam, kVlan},
     .input = "no\nyes\n", .action = vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive,
     .halfWay = {"/drivers/"}},
    {"remove the second driver", "Successfull Un-installation", {kTeam}, "K5K", "yes\n",
     vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive},

    // Update tool modes
    {.line = "-flashsupport -u k5k.img in.xml out.xml", .success = "", .before = {"-flashsupport -d k5k.img in.xml"},
     .report = "out.xml", .card = "<device>"},
    {.line = "-flashsupport -i 1 -a k5k.img", .success = "Successfully updated"},
    {.line = "-flashsupport -i 7a31:0a01 -a k5k.img", .success = "Successfully updated", .family = kThreeCards,
     .eachApart = true},
    {.line = "-flashsupport -i 7a31:0a01 -b k5k-board.dat", .success = "Successfully completed", .family = kThreeCards,
     .eachApart = true},
    {"-flashsupport -i ALL -b k5k-board.dat", "Successfully completed"},
    {"-flashsupport -i 1 -br k5k-board.dat", "Successfully completed"},
    {.line = "-flashsupport -asn MVK7100T01", .success = "Successful reset"},
    {.line = "-netutils -i 1 -w1", .success = "Successfully"},
    {.line = "-netutils -i 1 -p1", .success = "Successfully"},
    {.line = "-kvutool mode=update fwup=k5k.img output=stdout", .success = "Update success", .report = "stdout",
     .card = "<Device "},
    {.line = "-flashsupport -asn ALL", .success = "Successful reset"},

    // Reports, on the demo host
    {.line = "-flashsupport -d k5k.img d.xml", .success = "", .family = "demo", .forAnyUser = true,
     .leavesNothing = true, .report = "d.xml", .card = "<device>"},
    {.line = "-updtdiscover k5k.img u.xml", .success = "", .family = "demo", .forAnyUser = true,
     .leavesNothing = true, .report = "u.xml", .card = "<device>"},
    {.line = "-kvutool mode=inventory output=stdout -all", .success = "", .family = "demo", .forAnyUser = true,
     .leavesNothing = true, .report = "stdout", .card = "<Device "},

    // Every port at once
    {.line = "-n Port_PXE_Enable on", .success = "Successfully saved configured value(s)", .eachApart = true},
    {.line = "-beacon on", .success = "Successfully set Beacon", .eachApart = true},
    {.line = "-sreset", .success = "Port statistics reset", .forAnyUser = true, .eachApart = true},
    {.line = "-cardreset", .success = "Successfully reset card", .eachApart = true},
    {.line = "-minidump_mask set all on 5", .success = "", .eachApart = true},

    // The demo host with teams over two adapters and VLANs. A member's frame size is held back.
    {.line = "-n 1 Frame_Size 9000 ALIAS x", .success = "", .before = kTeamHost, .family = "demo", .eachApart = true,
     .status = CLI_ERR_CLI_PARAM_CONFIG_SETTING_ERROR},
    {.line = "-n 2 Frame_Size 9000 ALIAS x", .success = "Successfully saved", .before = kTeamHost, .family = "demo",
     .eachApart = true},
    {.line = "-n 3 ALIAS oops", .success = "Successfully saved", .before = kTeamHost, .family = "demo"},
    {.line = "-ondcbx 1", .success = "Successful DCBX", .before = {"-offdcbx 1"}, .family = "demo"},
    {.line = "-vt_n 1 Failback_Delay 30 Failback_Mode 2 IFP_RSS 0", .success = "Successfully saved parameters",
     .before = kTeamHost, .family = "demo", .eachApart = true},
    {.line = "-vlandel 2 20", .success = "Successfully", .before = kTeamHost, .family = "demo"},
    {.line = "-teamdel 2", .success = "Successfully", .before = kTeamHost, .family = "demo"},
};
// clang-format on

// The demo host's first port of each adapter: 1 and 2 are on the K5K card, 3 and 4 on the Tamsa card with SR-IOV, 5 and
// 6 on the Rovin card and 7 and 8 on the Brannot card.
constexpr const char* kTamsaMac = "02:4d:56:02:00:01";
constexpr const char* kTamsaSerial = "MVK7101T02";

// The lines of the rows whose words their validator does not tell, in each of the forms that the rows take: a port
// number, "ALL" or "all", none; the ids, a serial number, a MAC address, a description, a team or a VLAN. All on the
// demo host.
// clang-format off
const std::vector<Change> kForms = {
    // Settings
    {.line = "-allowedvalues", .forAnyUser = true, .leavesNothing = true},
    {.line = "-allowedvalues 3 Frame_Size", .forAnyUser = true, .leavesNothing = true},
    {.line = "-nh 3 CNA_Alias left", .success = "", .family = "demo"},
    {.line = "-rd 5", .success = "Successfully restored", .before = {"-n 5 Frame_Size 9000"}, .family = "demo"},

    // Flash, dumps and parity
    {.line = "-updimages_viewver k5k.img", .forAnyUser = true, .leavesNothing = true},
    {.line = "-validateflash 1 k5k.img", .before = {"-updimages 1 k5k.img"}, .forAnyUser = true,
     .leavesNothing = true},
    // The other cards hold other images.
    {.line = "-validateflash all k5k.img", .before = {"-updimages 1 k5k.img"}, .forAnyUser = true,
     .leavesNothing = true, .status = CLI_ERR_CLI_FLASH_VALIDATION_ERROR},
    {.line = "-minidump_mask info 1", .forAnyUser = true, .leavesNothing = true},
    {.line = "-minidump_mask info all", .forAnyUser = true, .leavesNothing = true},
    {.line = "-parityinfo", .forAnyUser = true, .leavesNothing = true},

    // Diagnostics
    {.line = "-loopback", .forAnyUser = true, .leavesNothing = true},
    {.line = "-beacon_status", .forAnyUser = true, .leavesNothing = true},
    {.line = "-beacon_status 3", .forAnyUser = true, .leavesNothing = true},
    {.line = "-mvdiag -vi", .forAnyUser = true, .leavesNothing = true},
    {.line = "-mvdiag -i 'Morvek MV4712 Ethernet #1' -D", .forAnyUser = true, .leavesNothing = true},
    {.line = "-mvdiag -i 'Morvek MV4712 Ethernet #1' -L -c 2", .forAnyUser = true, .leavesNothing = true},

    // Teams and VLANs
    {.line = "-vlanlist", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vlaninfo ALL", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vlaninfo 20", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vlanadd_preview", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vlandel_preview", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-teamlist", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-teaminfo ALL", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-teaminfo 2", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-teamnew_portspreview", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-team_primarypreview", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vt_c 1", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-zvt", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vt_prim_set 1 'Morvek MV4712 Ethernet #1'", .before = kTeamHost, .forAnyUser = true,
     .leavesNothing = true, .status = CLI_ERR_CLI_INV},
    {.line = "-vt_prim_clear 1", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vtparconfig Frame_Size 9000", .before = kTeamHost, .forAnyUser = true, .leavesNothing = true},
    // Quoted, so that their lines differ from those of the one-adapter host, which the open faults go by.
    {.line = "-teamdel 'ALL'", .success = "Successfully", .before = kTeamHost, .eachApart = true},
    {.line = "-vlandel 'ALL' 'ALL'", .success = "Successfully", .before = kTeamHost, .eachApart = true},
    {.line = "-vlanadd 2 30", .success = "Successfully", .before = kTeamHost},
    {.line = "-team_setname 2 red", .success = "Successfully", .before = kTeamHost},
    {.line = "-team_allowCNAsIn8023adTeam on", .success = "Successfully", .before = kTeamHost},

    // Teaming drivers and saved state
    {.line = "-update_vtdriver", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_FN_NOT_IMPLEMENTED},
    {.line = "-update_imvtdriver", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_FN_NOT_IMPLEMENTED},
    {.line = "-uninstall_vtdriver", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_FN_NOT_IMPLEMENTED},
    {.line = "-uninstall_imvtdriver", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_FN_NOT_IMPLEMENTED},
    {.line = "-isvtinstalled", .forAnyUser = true, .leavesNothing = true},
    {.line = "-vtinstalled", .forAnyUser = true, .leavesNothing = true},
    {.line = "-vttest", .forAnyUser = true, .leavesNothing = true},
    {.line = "-vtcfgview", .before = {"-teamnew 1 1,3 blue", "-vtsave"}, .forAnyUser = true, .leavesNothing = true},
    {.line = "-vtsave", .success = "Successfully saved", .before = kTeamHost, .forAnyUser = true},
    {.line = "-vtrestore vtstate.cfg", .success = "Successfully restored", .before = {"-teamnew 1 1,3 blue", "-vlanadd 1,6 10",
     "-vtsave", "-teamdel ALL", "-vlandel ALL ALL"}},
    {.line = "-config_save c.cfg", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_FN_NOT_IMPLEMENTED},
    {.line = "-config_restore vantrel.cfg", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_FN_NOT_IMPLEMENTED},
    {.line = "-test1 t.cfg", .forAnyUser = true},

    // SR-IOV, on the Tamsa card, by port, MAC address, serial number, "all" and "allall"
    // Its help.
    {.line = "-sriov", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_INV},
    {.line = "-sriov 3 status", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov all status ports", .forAnyUser = true, .leavesNothing = true},
    // The K5K card has no SR-IOV.
    {.line = "-sriov allall status", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_SRIOV_CONFIGURATION_ERROR},
    {.line = "-sriov " + std::string{kTamsaSerial} + " ranges", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov " + std::string{kTamsaMac} + " status", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov all pfinfo", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov 3 all vflist", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov 3 2 vfinfo", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov all all vfinfo", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov 3 all vplist", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov 3 1 vpinfo", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov all all vmqinfo", .forAnyUser = true, .leavesNothing = true},
    {.line = "-sriov 3 4,2", .success = "Successfully"},
    {.line = "-sriov all off", .success = "Successfully", .eachApart = true},
    {.line = "-sriov allall 8", .success = "Successfully", .eachApart = true, .status = CLI_ERR_CLI_SRIOV_CONFIGURATION_ERROR},
    {.line = "-sriov " + std::string{kTamsaSerial} + " 6", .success = "Successfully"},
    {.line = "-sriov 3 2 vfset_vlanid 42", .success = "Successfully"},
    {.line = "-sriov " + std::string{kTamsaMac} + " 2 vfset_mac 02:11:22:33:44:66", .success = "Successfully"},
    {.line = "-sriov all 2 vfset_bandwidth 20,50", .success = "Successfully", .eachApart = true},
    {.line = "-vfsriov 3 2 vfinfo", .forAnyUser = true, .leavesNothing = true},
    {.line = "-vfsriov 3 all vflist", .forAnyUser = true, .leavesNothing = true},
    {.line = "-vfsriov 3 2 vfset_spoof 0", .success = "Successfully"},
    {.line = "-vpsriov 3 all vplist", .forAnyUser = true, .leavesNothing = true},
    {.line = "-vpsriov all all vpinfo", .forAnyUser = true, .leavesNothing = true},

    // Update tool modes, with every kind of card selector
    {.line = "-d k5k.img", .forAnyUser = true, .leavesNothing = true, .report = "stdout", .card = "<device>"},
    {.line = "-updtdiscover k5k.img inventory", .forAnyUser = true, .leavesNothing = true, .report = "stdout",
     .card = "<device>"},
    {.line = "-flashsupport -vi", .forAnyUser = true, .leavesNothing = true},
    {.line = "-flashsupport -s k5k.img", .forAnyUser = true, .leavesNothing = true},
    {.line = "-flashsupport -i ALL -a k5k.img", .success = "Successfully updated", .eachApart = true},
    {.line = "-flashsupport -i 02:4d:56:01:00:02 -a k5k.img", .success = "Successfully updated"},
    {.line = "-flashsupport -i MVK7100T01 -a k5k.img", .success = "Successfully updated"},
    {.line = "-flashsupport -i 'Morvek MV4712 Ethernet #2' -val k5k.img", .before = {"-updimages 1 k5k.img"},
     .forAnyUser = true, .leavesNothing = true},
    {.line = "-flashsupport -i 4:0.1 -a k5k.img", .success = "Successfully updated"},
    {.line = "-flashsupport -i 1 -val k5k.img", .before = {"-updimages 1 k5k.img"}, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "-flashsupport -i ALL -br k5k-board.dat", .success = "Successfully completed", .eachApart = true},
    {.line = "-flashsupport -asn MVK7100T01", .success = "Successful reset"},
    {.line = "-netutils -i ALL -w1", .success = "Successfully", .eachApart = true},
    {.line = "-netutils -i ALL -w0", .success = "Successfully", .before = {"-netutils -i ALL -w1"}, .eachApart = true},
    {.line = "-netutils -i ALL -p1", .success = "Successfully", .eachApart = true},
    {.line = "-netutils -i 3 -p0", .success = "Successfully", .before = {"-netutils -i 3 -p1"}},
    {.line = "-netutils -i 02:4d:56:03:00:01 -w1", .success = "Successfully"},
    {.line = "-kvutool", .forAnyUser = true, .leavesNothing = true},

    // Older commands
    {.line = "-lb 1", .forAnyUser = true, .leavesNothing = true},
    {.line = "-lc 1", .forAnyUser = true, .leavesNothing = true},
    {.line = "-lcd 1", .forAnyUser = true, .leavesNothing = true},
    {.line = "-fa k5k.img", .forAnyUser = true, .leavesNothing = true},
    {.line = "-rmbootcode 1", .forAnyUser = true, .leavesNothing = true},
    {.line = "-dv", .forAnyUser = true, .leavesNothing = true},
    // These work on the port objects of the older commands, which nothing fills any more.
    {.line = "-modelip", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_NO_PORTS},
    {.line = "-model 1", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_PORTINV},
    {.line = "-btime", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_NO_PORTS},
    {.line = "-isready 1", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_PORTINV},
    {.line = "-mytest", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_NO_PORTS},
    {.line = "-rdh 1 F", .forAnyUser = true, .leavesNothing = true, .status = CLI_ERR_CLI_PORTINV},
    {.line = "-save host.txt", .forAnyUser = true},
    {.line = "-import 2 1 A host.txt", .before = {"-save host.txt"}, .leavesNothing = true, .status = CLI_ERR_CLI_INV},
    {.line = "-nh_obsolete 1 CNA_Alias left", .leavesNothing = true, .status = CLI_ERR_CLI_POSTTOIFW},
    {.line = "-ch_obsolete 1", .forAnyUser = true, .leavesNothing = true},

    // Menu roads that load the adapters again, then act on the current port. After the choice of the port, which a
    // reload may still find, a road answers as the first of its steps that failed, as the user sees each of them; the
    // step after a reload that failed is the user's own, and is done on the port that was chosen.
    {.line = "refresh, then change the adapter's alias", .success = "", .family = "demo", .input = "foo\n",
     .action = [] {
         vrel_SetPortInstance(4);
         const VrelStatus refreshed = vrel_RefreshInteractive();
         return firstOf({refreshed, CNA_setCNAAliasName()});
     }, .eachApart = true},
    {.line = "restore defaults, then change the port's alias", .success = "", .family = "demo",
     .input = "yes\nfoo\n", .action = [] {
         vrel_SetPortInstance(4);
         // A user whom the restore tells of its failure goes no further.
         if (const VrelStatus restored = RestoreDefaultsForPort(); restored != CLI_ERR_NONE)
             return restored;
         return conf_change_port_Alias();
     }},

    // SR-IOV exports and menu item, on port 3
    {.line = "export: SR-IOV status", .family = "demo", .action = [] { return vrel_SRIOV_DisplayStatus_Interactive(2); },
     .forAnyUser = true, .leavesNothing = true},
    {.line = "export: physical functions", .family = "demo",
     .action = [] { return vrel_SRIOV_Display_PysicalFunctionInformation_Interactive(2); }, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "export: virtual function list", .family = "demo",
     .action = [] { return vrel_SRIOVDisplayVirtualFunctionList_Interactive(2); }, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "export: virtual function details", .family = "demo",
     .action = [] { return vrel_SRIOVDisplayVirtualFunctionDetails(2, VREL_SRIOV_ALL_FUNCTIONS); }, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "export: virtual ports", .family = "demo",
     .action = [] { return vrel_SRIOVDisplayVirtualPortList(2, VREL_SRIOV_ALL_VPORTS); }, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "export: virtual port details", .family = "demo",
     .action = [] { return vrel_SRIOVDisplayVirtualPortDetails(2, VREL_SRIOV_ALL_VPORTS); }, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "export: queues", .family = "demo",
     .action = [] { return vrel_SRIOVDisplayVirtualQueueDetails(2, VREL_SRIOV_ALL_QUEUES); }, .forAnyUser = true,
     .leavesNothing = true},
    {.line = "export: configure a virtual function", .success = "", .family = "demo", .input = "7\n30\n60\n\n\nyes\n",
     .action = [] { return vrel_SRIOVConfigureVirtualFunctions(2, 1); }},
};
// clang-format on

// The words after the key that a row's validator tells: none, or a port.
std::vector<std::string> wordsOf(const CommandRow& row)
{
    if (row.params == nullptr)
        return {""};
    if (row.params == optionalPort)
        return {"", " 1"};
    if (row.params == cl_ReqPort)
        return {" 1"};
    return {};
}

bool readsOnly(const CommandRow& row, const std::string& words)
{
    const std::vector<std::string_view> split = splitTokens(words, " ");
    const std::vector<std::string> list{split.begin(), split.end()};
    return row.changes == nullptr || !row.changes(list);
}

std::string_view firstWord(std::string_view line)
{
    return line.substr(0, line.find(' '));
}

// What opens the line of a menu item among the forms.
constexpr std::string_view kMenuItem = "menu: ";

// A line that names a failure: an error or a warning, one of the failure lines of the menus, such as "Unable to set
// Port Alias" and "Failed to save VLAN ID", or a value shown as unknown, which is how a display tells of one that it
// could not read.
bool namesAFailure(std::string_view line)
{
    constexpr std::string_view kWords[] = {"Error",   "Warning",   "Unable",     "unable",        "Failed",
                                           "failed",  "cannot",    "Cannot",     "not supported", "invalid",
                                           "Invalid", "could not", kUnknownValue};
    return std::ranges::any_of(kWords, [line](std::string_view word) { return line.find(word) != line.npos; });
}

// Of the command tables: each row that the command line reaches in the forms its validator tells, unless the forms
// above give its lines, and each menu item among them, on the demo host.
std::vector<Change> formsOfTheTables()
{
    const std::vector<CommandTable> tables = [] {
        cfi_initAllCmdTbl();
        return cmd_table_list;
    }();
    std::set<std::string_view> given;
    for (const Change& change : kForms)
        given.insert(firstWord(change.line));
    std::vector<Change> forms;
    std::set<std::string_view> met;
    for (const CommandTable table : tables)
        for (const CommandRow& row : table) {
            if (row.key.starts_with('-')) {
                if (given.contains(row.key) || !met.insert(row.key).second)
                    continue;
                for (const std::string& words : wordsOf(row)) {
                    const bool reads = readsOnly(row, words);
                    forms.push_back({.line = std::string{row.key} + words,
                                     .family = "demo",
                                     .forAnyUser = reads,
                                     .leavesNothing = reads,
                                     // Without a port word, each port on its own.
                                     .eachApart = !reads && words.empty(),
                                     .status = row.handler == nullptr ? std::optional{CLI_ERR_CLI_FN_NOT_IMPLEMENTED}
                                                                      : std::nullopt,
                                     .mayChangeNothing = true});
                }
            } else if (!row.description.empty() && met.insert(row.description).second) {
                forms.push_back({.line = std::string{kMenuItem} + std::string{row.description},
                                 .family = "demo",
                                 .action = row.handler,
                                 .forAnyUser = row.changes == nullptr,
                                 .leavesNothing = row.changes == nullptr,
                                 .status = std::nullopt,
                                 .mayChangeNothing = true});
            }
        }
    return forms;
}

// The hand-made changes, then the forms of every row of the command tables.
const std::vector<Change>& sweptChanges()
{
    static const std::vector<Change> changes = [] {
        std::vector<Change> all = kChanges;
        for (Change form : kForms) {
            form.family = "demo";
            all.push_back(form);
        }
        // A row's form that a hand-made change already runs is not run twice.
        for (Change form : formsOfTheTables())
            if (std::ranges::find(kChanges, form.line, &Change::line) == kChanges.end())
                all.push_back(form);
        return all;
    }();
    return changes;
}

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts)
{
    return std::ranges::any_of(starts, [text](std::string_view start) { return text.starts_with(start); });
}

bool changesTheHost(std::string_view function)
{
    return !startsWithAny(function, {"cnaSetAPIFeatures", "cnaSetCache", "cnaSetEventLog", "cnaDeleteCache"}) &&
           startsWithAny(function, {"cnaSet", "cnaSRIOVSet", "cnaActivate", "cnaChange", "cnaCreate", "cnaDelete",
                                    "cnaAdd", "cnaRemove", "cnaLoadFlash", "cnaChipReset", "cnaUpdate", "cnaReplace",
                                    "cnaIsolate", "cnaRestore", "cnaSave", "cnaStartPortTest"});
}

// When one of these fails, what it should have released stays behind, whatever the caller does.
bool releases(std::string_view function)
{
    return startsWithAny(function, {"cnaFreeMem", "cnaDestroyPortTest", "cnaUnRegisterForEvent"});
}

std::string functionOf(const std::string& call)
{
    return call.substr(0, call.find(' '));
}

// The library's target of a call that changes the host: an adapter, a port or an interface, such as "adapter=0 port=1".
std::string targetOf(const std::string& call)
{
    std::string target;
    for (const std::string_view word : splitTokens(call, " "))
        if (startsWithAny(word, {"adapter=", "port=", "interface="}))
            target += std::string{word} + " ";
    return target;
}

// A failure status, and success with nothing done: a query then leaves its record as the caller set it up.
constexpr VrelStatus kFaultStatuses[] = {CLI_ERR_PMX_SYSTEM_ERROR, CLI_ERR_NONE};

struct Fault {
    std::string function;
    int number = 0; // among the command's calls of that function
    VrelStatus status = CLI_ERR_PMX_SYSTEM_ERROR;

    // A write that answers 0 has done its work, as far as the caller can know.
    bool saysDone() const { return status == CLI_ERR_NONE && changesTheHost(function); }
};

// Where a call that fails may still end in 0, because the program's own rule says so: the call, the runs it holds for
// (by the start of their line), the rule, and the place of the host that the rule then leaves as it was.
struct KeptZero {
    std::string_view function;
    std::string_view run;
    std::string_view rule;
    std::string_view leftAlone = {};
};

constexpr std::string_view kUpdateWithoutReset =
    "an update is written when the card's reset support or boot settings cannot be read; it says that the card was "
    "not reset, and asks for a reboot";

constexpr std::string_view kVersionsBeforeAnUpdate =
    "before an update the user is shown the installed version and the image's, as \"Unable to determine.\" where it "
    "cannot be read, and decides whether to go on; the update that the user then confirms answers for itself";

constexpr std::string_view kDumpOfTheCard =
    "the dump is the card's and is asked for through each of its ports in turn; a port that failed before another "
    "gave it is named, and the dump that was taken answers 0";

constexpr std::string_view kUpdateAsAsked =
    "an update follows the actions of its input file; the report says of each card that the image's version could "
    "not be read, and an update that was made as asked is not undone by what the report could not tell";

constexpr std::string_view kPortNamesAfterAnUpdate =
    "an update follows the actions of its input file; the report writes a port whose interface it could not read as "
    "unknown and names that in the card's message, and its status fails only for a card whose action is an error";

constexpr std::string_view kTextWithoutStatus =
    "the library gives the text of one of its statuses with no status of its own, and gives none for a status that "
    "it does not describe; the list of statuses shows such a status without its text";

// clang-format off
const std::vector<KeptZero> kKeptZeros = {
    {"cnaIsChipResetSupported", "-updimages", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-updimages", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "update the flash", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "update the flash", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-offline_flash", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-offline_flash", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-flashsupport -i 1 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-flashsupport -i 1 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-flashsupport -i 02:4d:56:01:00:02 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-flashsupport -i 02:4d:56:01:00:02 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-flashsupport -i 4:0.1 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-flashsupport -i 4:0.1 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-flashsupport -i MVK7100T01 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-flashsupport -i MVK7100T01 -a", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-flashsupport -u", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-flashsupport -u", kUpdateWithoutReset, "/reset/count"},
    {"cnaIsChipResetSupported", "-kvutool mode=update", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetAdapterBootInfo", "-kvutool mode=update", kUpdateWithoutReset, "/reset/count"},
    {"cnaGetFlashImageVersion", "update the flash", kVersionsBeforeAnUpdate},
    {"cnaGetFirmwareDump", "-minidump 1 dump.bin force", kDumpOfTheCard},
    {"cnaGetFlashImageVersion", "-flashsupport -u", kUpdateAsAsked},
    {"cnaGetInterface", "-flashsupport -u", kPortNamesAfterAnUpdate},
    {"cnaGetStatusDescription", "-ei", kTextWithoutStatus},
    {"cnaGetStatusDescription", "-rc", kTextWithoutStatus},
};
// clang-format on

// The calls whose output declares a mark for an answer that the library did not write (all bits set in a field that
// no answer holds so). Answered 0 and left alone, their record is unread, and the run fails or does without it. Any
// other record goes to the library zeroed, and such an answer is the host's.
constexpr std::string_view kMarkedAnswers[] = {
    "cnaGetNumberOfAdapters",
    "cnaGetAdapterProperties",
    "cnaGetAdapterVPDInfo",
    "cnaGetFCoELinkage",
    "cnaGetInterfacesV2",
    "cnaGetInterface",
    "cnaGetIfResources",
    "cnaGetIfDriver",
    "cnaGetIPPropertiesV2",
    "cnaGetDCBXConfig",
    "cnaGetFlashImageSupportedAdaptersV2",
    "cnaNparGetMgmtFunc",
    "cnaNparGetSerialID",
    "cnaGetMTUCaps",
    "cnaGetMaxJumboBufferCaps",
    "cnaGetReceiveBufferCountCaps",
    "cnaGetTransmitBufferCountCaps",
    "cnaGetRSSRingCountCaps",
    "cnaGetDefaultIfPropertyList",
    "cnaGetIfPropertyList",
    "cnaGetSRIOVStatus_v2",
    "cnaGetSRIOVCapabilities",
    "cnaSRIOVGetPfInfo",
    "cnaSRIOVGetVPortInfo",
    "cnaGetVMQStatus",
    "cnaGetVMQInfo",
    "cnaGetTeamProperties",
    "cnaGetTeamConfig",
    "cnaGetVLANIDListExistingIFs",
    "cnaStartPortTest",
    "cnaGetVersion",
    "cnaGetVTDriverInfo",
    "cnaGetFlashImageVersion",
};

bool declaresAMark(std::string_view function)
{
    return std::ranges::find(kMarkedAnswers, function) != std::end(kMarkedAnswers);
}

// Whether a text shows a field with all bits set, as the program's marks are.
bool showsAMark(std::string_view text)
{
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"4294967295", "18446744073709551615", "ffffffff"},
        [&](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

const KeptZero* keptZero(std::string_view line, std::string_view function)
{
    const auto kept = std::ranges::find_if(
        kKeptZeros, [&](const KeptZero& row) { return row.function == function && line.starts_with(row.run); });
    return kept != kKeptZeros.end() ? &*kept : nullptr;
}

// Faults that the sweep finds and that are not mended yet, grouped by what is wrong: the run, the call that fails, the
// status it answers, and which of the run's calls of it, counted from 1. The sweep fails when one of them no longer
// occurs, so that the list holds only open faults; mending one means dropping its entry. The suite checks those of its
// share and that each listed call is still made; scripts/sweep checks them all.
constexpr VrelStatus kFailed = CLI_ERR_PMX_SYSTEM_ERROR;
constexpr VrelStatus kUnfilled = CLI_ERR_NONE;

struct OpenFault {
    std::string_view run;
    std::string_view function;
    VrelStatus status;
    std::vector<int> calls;
};

struct OpenFaults {
    std::string_view wrong;
    std::vector<OpenFault> faults;
};

// clang-format off
const std::vector<OpenFaults> kOpenFaults = {
};
// clang-format on

bool matches(const OpenFault& open, std::string_view line, const Fault& fault)
{
    return open.run == line && open.function == fault.function && open.status == fault.status &&
           std::ranges::find(open.calls, fault.number) != open.calls.end();
}

bool isOpen(std::string_view line, const Fault& fault)
{
    return std::ranges::any_of(kOpenFaults, [&](const OpenFaults& group) {
        return std::ranges::any_of(group.faults, [&](const OpenFault& open) { return matches(open, line, fault); });
    });
}

// CI sweeps a fixed share of the faults of each run, the same each time; with VREL_SWEEP=all (scripts/sweep) the sweep
// takes them all, and so checks every open fault. Each run starts its share at another place, so that the runs
// together cover the calls that they share, such as those of the load.
constexpr std::size_t kShare = 8;

bool sweepsAll()
{
    const char* const sweep = std::getenv("VREL_SWEEP");
    return sweep != nullptr && std::string_view{sweep} == "all";
}

std::vector<Fault> shareOf(std::string_view line, const std::vector<Fault>& faults)
{
    std::size_t start = 0;
    for (const char letter : line)
        start += static_cast<unsigned char>(letter);
    std::vector<Fault> share;
    for (std::size_t index = 0; index < faults.size(); ++index)
        if (sweepsAll() || (index + start) % kShare == 0)
            share.push_back(faults[index]);
    return share;
}

// The host with its teams under their numbers instead of their places in the list, so that a team that stays is not
// taken for one that changed when a team before it goes.
nlohmann::json byTeamNumber(nlohmann::json state)
{
    const auto teams = state.find("teams");
    if (teams == state.end() || !teams->is_array())
        return state;
    nlohmann::json numbered = nlohmann::json::object();
    unsigned position = 0;
    for (nlohmann::json& team : *teams) {
        const std::string key = "number " + std::to_string(team.value("number", ++position));
        numbered[key] = std::move(team);
    }
    *teams = std::move(numbered);
    return state;
}

// Each leaf of the simulated host by its JSON pointer, and each file by "file " and its name, with what it holds.
using Places = std::map<std::string, std::string>;

// The places that differ from an earlier state, with what they hold now.
using Changes = Places;

constexpr std::string_view kGone = "(gone)";

// What a run leaves behind.
struct Snapshot {
    std::string hostState;
    std::map<std::string, std::string> files; // of the installation folder, without programs and logs

    Places places() const
    {
        Places found;
        const nlohmann::json leaves = byTeamNumber(nlohmann::json::parse(hostState)).flatten();
        // A null stands for the defaults, as nothing does.
        for (const auto& [place, value] : leaves.items())
            if (!value.is_null())
                found[place] = value.dump();
        for (const auto& [name, bytes] : files)
            found["file " + name] = bytes;
        return found;
    }
};

Changes changesBetween(const Snapshot& earlier, const Snapshot& later)
{
    const Places before = earlier.places();
    const Places after = later.places();
    Changes changes;
    std::ranges::set_difference(after, before, std::inserter(changes, changes.end()));
    for (const auto& [place, value] : before)
        if (!after.contains(place))
            changes.emplace(place, kGone);
    return changes;
}

// Those of the changes that the others do not hold alike.
Changes beyond(const Changes& changes, const Changes& others)
{
    Changes extra;
    std::ranges::set_difference(changes, others, std::inserter(extra, extra.end()));
    return extra;
}

std::string describe(const Changes& changes)
{
    std::string text;
    for (const auto& [place, value] : changes)
        text += place + " = " + value.substr(0, 80) + "; ";
    return text;
}

// The adapter library's log, and what each of its calls answered.
struct Calls {
    std::vector<std::string> calls;
    std::vector<VrelStatus> answers;
};

constexpr std::string_view kAnswerMark = "= ";

struct Attempt : Outcome, Snapshot {
    std::vector<VrelStatus> answers; // of each call, in the order of the calls
    bool performed = false;          // the load before the change worked, so that the change ran

    // Whether the fault's call, as this run made it, answered success.
    bool succeeded(const Fault& fault) const
    {
        const std::size_t position = positionOf(fault);
        return position >= answers.size() || answers[position] == CLI_ERR_NONE;
    }

    std::vector<Fault> possibleFaults() const
    {
        std::map<std::string, int> counts;
        std::vector<Fault> faults;
        for (const VrelStatus answer : kFaultStatuses) {
            counts.clear();
            for (const std::string& call : calls)
                if (const std::string function = functionOf(call); !releases(function))
                    faults.push_back({function, ++counts[function], answer});
        }
        return faults;
    }

    // Whom the calls that change the host are meant for.
    std::set<std::string> targets() const
    {
        std::set<std::string> found;
        for (const std::string& call : calls)
            if (changesTheHost(functionOf(call)))
                found.insert(targetOf(call));
        return found;
    }

    // Where the fault's call is in the log.
    std::size_t positionOf(const Fault& fault) const
    {
        int met = 0;
        const auto found = std::ranges::find_if(calls, [&](const std::string& call) {
            return functionOf(call) == fault.function && ++met == fault.number;
        });
        return static_cast<std::size_t>(found - calls.begin());
    }

    // Where the first call that changes the host is, or the end of the log.
    std::size_t firstChange() const
    {
        return static_cast<std::size_t>(
            std::ranges::find_if(calls, [](const std::string& call) { return changesTheHost(functionOf(call)); }) -
            calls.begin());
    }
};

int teamsAndVlansIn(std::string_view hostState)
{
    return occurrences(hostState, R"("members":)") + occurrences(hostState, R"("id":)");
}

class EveryCommand : public VrelTest {
protected:
    EveryCommand()
    {
        constexpr int kMiniDumpMaskBit = 27;
        environment["NETPMXAPI_SIM_ANSWERS"] = "1";
        enableFeatureBit(kMiniDumpMaskBit);
        // The settings of a virtual function that its dialogue offers.
        for (const int bit : {20, 21, 22, 23})
            enableFeatureBit(bit);
        std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", path());
    }

    static VrelStatus perform(const Change& change)
    {
        return change.action != nullptr ? change.action() : command(change.line);
    }

    // A host of one adapter of the family, or the demo host, after the lines, which must work.
    void prepare(std::string_view family, const std::vector<const char*>& lines)
    {
        if (family == "demo") {
            host.use("demo");
        } else if (family == kThreeCards) {
            host.set("", R"({"adapters": [{"family": "K5K"}, {"family": "K5K"}, {"family": "K5K"}]})");
        } else {
            host.set("", R"({"adapters": [{"sriov": {"enabled": true, "activeVfs": 2}}]})");
            host.set("/adapters/0/family", '"' + std::string{family} + '"');
        }
        if (family == "Brannot")
            host.set("/drivers", R"({"firstFamily": {"loaded": true}, "secondFamily": {"loaded": false}})");
        for (const std::string packages : {"VlanTeaming", "drivers"})
            std::filesystem::create_directory_symlink(VREL_BIN_DIR "/" + packages, path(packages));
        for (const char* line : lines)
            ASSERT_EQ(run(line).status, 0u) << line;
        before = snapshot();
    }

    Snapshot snapshot() const
    {
        host.clearFaults();
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{path()})
            if (const auto type = entry.path().extension(); entry.is_regular_file() && type != ".exe" && type != ".log")
                files[entry.path().lexically_relative(path())] = os::readFile(entry.path(), SIZE_MAX).value();
        return {host.get(""), files};
    }

    Snapshot before;
};

// A process under the sanitizers costs many times as much as a command. So all attempts at one change share a process,
// each from the start-up of the library to its clean-up.
class FaultSweep : public EveryCommand, public testing::WithParamInterface<Change> {
protected:
    void SetUp() override
    {
        prepare(change.family, change.before);
        if (change.line.ends_with("first driver")) {
            leaveTheInstaller();
            before = snapshot();
        }
    }

    Attempt attempt(const std::optional<Fault>& fault = std::nullopt) const
    {
        startOver();
        InitRecord record = initRecord();
        record.commandLineMode = change.action == nullptr;
        record.kvuToolMode = change.line.starts_with("-kvutool");
        // As the host does, so that the load knows that a report follows.
        vrel_rztool_SetSilent(startsWithAny(change.line, {"-flashsupport", "-updtdiscover", "-d "}) ? 1 : 0);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(vrel_Initialize(&record), CLI_ERR_NONE);
        if (fault) {
            // The refresh below is a call of its own.
            const int number = fault->number + (fault->function == "cnaRefreshCacheData" ? 1 : 0);
            host.fail(fault->function, fault->status, {.calls = {number}});
        }
        cnaRefreshCacheData();
        takeCalls();

        Attempt result{{.status = vrel_ReLoadAdapters(&record)}};
        // As the host does: a load that left a card unread answers as the count does, and the command runs.
        std::uint32_t count = 0;
        result.performed = result.status == CLI_ERR_NONE || vrel_GetDiscoveredAdaptersCount(&count) == result.status;
        if (result.performed)
            result.status = perform(change);
        Calls taken = takeCalls();
        result.calls = std::move(taken.calls);
        result.answers = std::move(taken.answers);
        EXPECT_EQ(vrel_Cleanup(), CLI_ERR_NONE);
        result.err = testing::internal::GetCapturedStderr();
        result.out = testing::internal::GetCapturedStdout();
        static_cast<Snapshot&>(result) = snapshot();
        return result;
    }

    void expectTheTruth(const Fault& fault, const Attempt& good) const
    {
        const Attempt bad = attempt(fault);
        const std::string what = change.line + " | " + fault.function + " call " + std::to_string(fault.number) +
                                 " status " + std::to_string(fault.status);
        SCOPED_TRACE(what + "\n" + bad.out + bad.err);
        ASSERT_GE(std::ranges::count(bad.calls, fault.function, functionOf), fault.number) << "the fault was not met";

        const std::vector<std::string> wrongs = wrongsOf(fault, bad, good);
        if (isOpen(change.line, fault)) {
            EXPECT_FALSE(wrongs.empty()) << "an open fault that is mended, to be dropped from kOpenFaults: " << what;
            return;
        }
        for (const std::string& wrong : wrongs)
            ADD_FAILURE() << "find: " << what << " | answered " << bad.status << " | " << wrong;
    }

    // A menu item answers what its rules give, and the menu passes nothing on: what it tells is on the screen. Where
    // the load before it failed, the item did not run, and the load's status tells.
    bool judgedByScreen(const Attempt& bad) const { return change.line.starts_with(kMenuItem) && bad.performed; }

    // Whether the run tells of a failure: by its status, or for a menu item by a failure line that the run without the
    // fault did not print.
    bool toldOfFailure(const Attempt& bad, const Attempt& good) const
    {
        if (!judgedByScreen(bad))
            return bad.status != 0;
        const std::string goodScreen = good.out + "\n" + good.err;
        const std::vector<std::string_view> printed = splitTokens(goodScreen, "\n");
        const std::set<std::string_view> seen{printed.begin(), printed.end()};
        const std::string screen = bad.out + "\n" + bad.err;
        return std::ranges::any_of(splitTokens(screen, "\n"), [&seen](std::string_view line) {
            return !seen.contains(line) && namesAFailure(line);
        });
    }

    // What is wrong with a run that met the fault, a line each; nothing when it told the truth.
    std::vector<std::string> wrongsOf(const Fault& fault, const Attempt& bad, const Attempt& good) const
    {
        std::vector<std::string> wrongs;
        const bool byScreen = judgedByScreen(bad);
        // A menu item's silence is judged by its screen, whatever its status.
        const KeptZero* const kept = byScreen ? nullptr : keptZero(change.line, fault.function);
        const bool told = toldOfFailure(bad, good);
        // A record that nothing marks, left as it went to the library, is a host that answered zeros.
        const bool answeredZeros = fault.status == CLI_ERR_NONE && !declaresAMark(fault.function);
        const auto expect = [&wrongs](bool holds, std::string wrong) {
            if (!holds)
                wrongs.push_back(std::move(wrong));
        };
        if (!fault.saysDone() && teamsAndVlansIn(bad.hostState) <
                                     std::min(teamsAndVlansIn(before.hostState), teamsAndVlansIn(good.hostState))) {
            expect(told, "a team or VLAN is lost, and it answered 0");
            expect(bad.files.contains(kStateFile), "a team or VLAN is lost, and so is the saved state");
            expect(bad.files.contains(kUnrestoredMark), "a team or VLAN is lost, and no retry would restore it");
        }
        if (good.status != 0 && !byScreen) {
            expect(bad.status != 0, "a failure has turned a refusal into a success");
        }
        if (changesTheHost(fault.function) && !fault.saysDone()) {
            expect(told, "a write failed, and it answered 0");
            // A write that the library refused without the fault too takes no success away.
            expect(change.success.empty() || !good.succeeded(fault) || successesIn(bad) < successesIn(good),
                   "a write failed, and it said as often as without the fault that it had worked");
        } else if (answeredZeros) {
            // A record that nothing marks goes to the library zeroed, so an answer that left it so is a host that
            // answered zeros: whatever it shows and does then, it shows no value that the program set.
            expect(!showsAMark(bad.out + bad.err) || showsAMark(good.out + good.err),
                   "a record was left as the library got it, and a value that the program set was shown");
        } else if (!told && !fault.saysDone() && kept == nullptr) {
            // A failed call, or a record left as it was set up, may end in 0 only where the run did not need it: it
            // then shows and does just what it does without the fault. A line that names the failure is no excuse.
            expect(bad.hostState == good.hostState && bad.files == good.files && bad.out == good.out &&
                       (!byScreen || bad.err == good.err),
                   fault.status == CLI_ERR_NONE ? "a record was left unfilled, and it answered 0 with another result"
                                                : "a call failed, and it answered 0 with another result");
        }

        // A failure may leave the steps before it done, but nothing that the good run would not have done, and
        // nothing at all where no step came before it.
        const Changes made = changesOf(bad);
        const Changes wanted = changesOf(good);
        if (!change.eachApart && told && good.positionOf(fault) <= good.firstChange()) {
            expect(made.empty(), "it failed before it changed anything, yet left " + describe(made));
        }
        // What such a host answered may stand where the good run wrote its own values: a baseline of zero counters.
        const auto elsewhere = [&](Changes changes, const Changes& others) {
            if (answeredZeros)
                std::erase_if(changes, [&others](const auto& place) { return others.contains(place.first); });
            return changes;
        };
        const Changes extra = elsewhere(beyondTheGoodRun(bad, good), wanted);
        expect(extra.empty(), "it changed more than the good run: " + describe(extra));
        const std::set<std::string> named = good.targets();
        for (const std::string& call : bad.calls)
            if (changesTheHost(functionOf(call)) && !withoutAHandle(call, good)) {
                expect(named.contains(targetOf(call)), "a write for what the command did not name: " + call);
            }
        if (!fault.saysDone() && successesIn(bad) > 0 && successesIn(bad) >= successesIn(good)) {
            Changes undone = elsewhere(beyond(wanted, made), made);
            if (kept != nullptr && !told)
                std::erase_if(undone, [kept](const auto& place) {
                    return !kept->leftAlone.empty() && place.first.ends_with(kept->leftAlone);
                });
            expect(undone.empty(), "it said that it had done what it left undone: " + describe(undone));
        }
        if (!change.card.empty() && !(fault.function == "cnaGetNumberOfAdapters" && bad.status != 0)) {
            expect(cardsIn(bad) >= cardsIn(good), "a card that the library counts is missing from the report");
        }
        return wrongs;
    }

    // An open fault whose call the run no longer makes is mended too.
    void expectEveryOpenFaultMet(const std::vector<Fault>& possible) const
    {
        for (const OpenFaults& group : kOpenFaults)
            for (const OpenFault& open : group.faults)
                for (const int number : open.calls)
                    if (open.run == change.line) {
                        const Fault listed{std::string{open.function}, number, open.status};
                        EXPECT_TRUE(std::ranges::any_of(possible,
                                                        [&](const Fault& fault) {
                                                            return fault.function == listed.function &&
                                                                   fault.number == number &&
                                                                   fault.status == listed.status;
                                                        }))
                            << "an open fault that the run no longer meets: " << open.function << " call " << number;
                    }
    }

    // A write through a handle that an empty record left unset reaches nothing, and the library refuses it.
    static bool withoutAHandle(const std::string& call, const Attempt& good)
    {
        return targetOf(call).empty() && std::ranges::any_of(good.calls, [&call](const std::string& made) {
                   return functionOf(made) == functionOf(call) && !targetOf(made).empty();
               });
    }

    std::string reportOf(const Attempt& attempt) const
    {
        if (change.report == "stdout")
            return attempt.out;
        const auto found = attempt.files.find(std::string{change.report});
        return found == attempt.files.end() ? std::string{} : found->second;
    }

    // The KVU reports have an entry for each PCI function, the functions of a card one after another. An entry begins
    // another card when it names another one, or lies on another bus or device than the entry before it; an unknown
    // location, such as that of a port that could not be read, tells nothing of that. An adapter that could not be
    // read at all is one entry, which says so.
    int cardsIn(const Attempt& attempt) const
    {
        const std::string report = reportOf(attempt);
        if (change.card != "<Device ")
            return occurrences(report, change.card);
        const std::vector<std::string_view> lines = splitTokens(report, "\n");
        int cards = 0;
        std::string lastCard;
        std::string lastPlace;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::string_view line = lines[index];
            const std::size_t bus = line.find(" bus=\"");
            const std::size_t function = line.find(" function=\"");
            const std::size_t display = line.find(" display=\"");
            if (line.find(change.card) == std::string_view::npos || bus == std::string_view::npos ||
                function == std::string_view::npos || display == std::string_view::npos) {
                continue;
            }
            const bool unreadAdapter = index + 1 < lines.size() &&
                                       lines[index + 1].find("Unable to read this adapter.") != std::string_view::npos;
            const std::string card =
                unreadAdapter ? "" : std::string{line.substr(0, bus)} + std::string{line.substr(display)};
            const std::string place =
                line.substr(bus).starts_with(" bus=\"unknown\"") ? "" : std::string{line.substr(bus, function - bus)};
            const bool another =
                unreadAdapter || card != lastCard || (!place.empty() && !lastPlace.empty() && place != lastPlace);
            cards += another ? 1 : 0;
            lastCard = card;
            if (another || !place.empty())
                lastPlace = place;
        }
        return cards;
    }

    // What a run changed; what it says of itself is its own business.
    Changes changesOf(const Snapshot& after) const
    {
        Changes changes = changesBetween(before, after);
        if (!change.report.empty())
            changes.erase("file " + std::string{change.report});
        return changes;
    }

    // The changes of the bad run that are no step towards those of the good run.
    Changes beyondTheGoodRun(const Attempt& bad, const Attempt& good) const
    {
        const Places reached = good.places();
        const auto stepTowards = [&](const auto& place) {
            const auto& [where, value] = place;
            // A setting that was written and not activated, as the good run has it active.
            constexpr std::string_view kStored = "/storedSettings/";
            if (const std::size_t at = where.find(kStored); at != std::string::npos) {
                const std::string activePlace = where.substr(0, at) + "/settings/" + where.substr(at + kStored.size());
                const auto active = reached.find(activePlace);
                if (active != reached.end() && active->second == value)
                    return true;
            }
            // A team or VLAN that is only in the saved state, and the mark that it waits there; whether that may be is
            // judged above.
            if (value == kGone && (where.starts_with("/teams/") || where.find("/vlans/") != std::string::npos))
                return bad.files.contains(kStateFile);
            // Fewer resets than the good run made.
            if (where.ends_with("/reset/count")) {
                const auto reset = reached.find(where);
                return reset != reached.end() && toNumber(value) < toNumber(reset->second);
            }
            if (where == "file " + std::string{kUnrestoredMark})
                return bad.files.contains(kStateFile);
            return std::ranges::any_of(change.halfWay,
                                       [&where](std::string_view part) { return where.starts_with(part); });
        };
        Changes extra = beyond(changesOf(bad), changesOf(good));
        std::erase_if(extra, stepTowards);
        return extra;
    }

    int successesIn(const Attempt& attempt) const
    {
        return change.success.empty() ? 0 : occurrences(attempt.out, change.success);
    }

    const Change& change = GetParam();

private:
    void startOver() const
    {
        host.set("", before.hostState);
        for (const auto& entry : std::filesystem::directory_iterator{path()})
            if (!entry.is_symlink())
                std::filesystem::remove_all(entry);
        for (const auto& [name, bytes] : before.files)
            writeFile(name, bytes);
        if (change.line.ends_with("first driver"))
            leaveTheInstaller();
        std::rewind(stdin);
    }

    // The first driver family is removed by the installer that its installation left behind.
    void leaveTheInstaller() const
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(path("VlanTeaming/6_64"), path(), recursive | overwrite_existing);
    }

    // Those since the last time.
    // Those since the last time, each followed in the log by a line with what it answered.
    Calls takeCalls() const
    {
        const std::string& logFile = environment.at("NETPMXAPI_SIM_LOG");
        const std::string log = os::readFile(logFile, SIZE_MAX).value();
        std::filesystem::resize_file(logFile, 0);
        EXPECT_THAT(log, Not(HasSubstr("cnaFreeMem block=unknown")));
        Calls taken;
        for (const std::string_view line : splitTokens(log, "\n")) {
            if (line.starts_with(kAnswerMark))
                taken.answers.push_back(static_cast<VrelStatus>(toNumber(line.substr(kAnswerMark.size()))));
            else
                taken.calls.emplace_back(line);
        }
        EXPECT_EQ(taken.answers.size(), taken.calls.size());
        return taken;
    }
};

// So many attempts are spread over several processes, each well within the time that a run may take.
constexpr std::size_t kAttemptsPerProcess = 150;

TEST_P(FaultSweep, NeverCallsAFailureASuccess)
{
    std::size_t faults = 0;
    for (std::size_t first = 0; first == 0 || first < faults; first += kAttemptsPerProcess) {
        const auto sweep = [this, first] {
            const Attempt good = attempt();
            if (change.status) {
                ASSERT_EQ(good.status, *change.status) << good.out << good.err;
            }
            ASSERT_THAT(good.out, HasSubstr(change.success));
            if (change.leavesNothing) {
                EXPECT_THAT(changesOf(good), IsEmpty());
            } else if (!change.mayChangeNothing) {
                EXPECT_THAT(changesOf(good), Not(IsEmpty())) << "it worked, and changed nothing";
            }
            const std::vector<Fault> possible = good.possibleFaults();
            if (first == 0)
                expectEveryOpenFaultMet(possible);
            const std::vector<Fault> share = shareOf(change.line, possible);
            std::printf("%zu faults\n", share.size());
            for (std::size_t each = first; each < std::min(share.size(), first + kAttemptsPerProcess); ++each)
                expectTheTruth(share[each], good);
            EXPECT_EQ(attempt().hostState, good.hostState) << "a failure has left something behind in the library";
        };
        faults = toNumber(inProcess(sweep, change.input).out);
        if (testing::Test::HasFailure() && faults == 0)
            break;
    }
    RecordProperty("faults", static_cast<int>(faults));
}

TEST_P(FaultSweep, ChangesNothingForANonAdministrator)
{
    const auto tryIt = [this] {
        const Attempt refused = attempt();
        SCOPED_TRACE(refused.out);
        EXPECT_EQ(refused.hostState, before.hostState);
        if (change.forAnyUser) {
            EXPECT_EQ(refused.status, change.status.value_or(refused.status));
            return;
        }
        EXPECT_NE(refused.status, 0u);
        EXPECT_THAT(changesOf(refused), IsEmpty());
        EXPECT_EQ(successesIn(refused), 0);
        for (const std::string& call : refused.calls)
            EXPECT_FALSE(changesTheHost(call)) << call;
    };
    environment["VANTREL_ADMIN"] = "0";
    inProcess(tryIt, change.input);
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(sweptChanges()));

// A row that the sweep does not run is a road where a failure may be called a success unseen.
TEST(FaultSweepCommands, RunEveryRowOfTheCommandTables)
{
    cfi_initAllCmdTbl();
    const auto swept = [](std::string_view line) {
        return std::ranges::any_of(sweptChanges(), [line](const Change& change) {
            return change.line == line || change.line.starts_with(std::string{line} + " ");
        });
    };
    for (const CommandTable table : cmd_table_list)
        for (const CommandRow& row : table) {
            if (row.key.starts_with('-')) {
                EXPECT_TRUE(swept(row.key)) << row.key;
            } else if (!row.description.empty()) {
                EXPECT_TRUE(swept(std::string{kMenuItem} + std::string{row.description})) << row.description;
            }
        }
}

struct RefusedLine {
    std::string line;
    std::vector<const char*> before = {};
    std::string_view family = "K5K";
};

void PrintTo(const RefusedLine& refused, std::ostream* stream)
{
    *stream << refused.line.substr(0, 60);
}

// Longer than any field of the library that takes a name: 32 characters for an alias, 128 for a team's name and 260
// for a path.
const std::string kTooLong(300, 'x');

// The host has two ports.
// clang-format off
const std::vector<RefusedLine> kRefusals = {
    // Port settings
    {"-n 1 Frame_Size 123456"},
    {"-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable maybe"},
    {"-n 3 ALIAS lab"},
    {.line = "-n 1 Frame_Size 9000 ALIAS " + kTooLong.substr(0, 40)},
    {"-n 1 PHYMACALIAS " + kTooLong.substr(0, 40)},
    {"-nh 1 CNA_Alias " + kTooLong.substr(0, 40)},
    {"-nh 3 CNA_Alias left"},
    {"-rd 3", {"-n 1 Frame_Size 9000"}},
    {.line = "-offdcbx 3", .family = "Brannot"},
    {"-parity 1 data=maybe instruct=enable reset=no"},
    {"-parity 3 data=enable instruct=enable reset=no"},
    {"-sreset 3"},

    // Flash, dumps and diagnostics
    {"-updimages 1 foreign.img"},
    {"-updimages 1 missing.img"},
    {"-updimages 3 k5k.img"},
    {"-updimages 1 " + kTooLong},
    {"-cardreset 3"},
    {"-minidump 3 dump.bin force"},
    {"-minidump 1 " + kTooLong + " force"},
    {"-minidump_mask set 1 on 99"},
    {"-beacon 3 on"},
    {"-beacon 1 maybe"},
    {"-flashsupport -i 3 -a k5k.img"},
    {"-flashsupport -i 1 -b missing.dat"},
    {"-netutils -i 3 -w1"},

    // SR-IOV
    {.line = "-sriov 1 99,99", .family = "Tamsa"},
    {.line = "-sriov 3 4,2", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_vlanid 5000", .family = "Tamsa"},
    {.line = "-sriov 1 9 vfset_vlanid 42", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_mac 02:11:22:33:44", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_bandwidth 60,50", .family = "Tamsa"},

    // Teams and VLANs
    {"-teamnew 1 1,3 blue"},
    {"-teamnew 9 1,2 blue"},
    {.line = "-teamnew 1 1,2 " + kTooLong.substr(0, 200)},
    {"-teamnew 1 1,2 blue", {kTeam}},
    {.line = "-team_setname 1 " + kTooLong.substr(0, 200), .before = {kTeam}},
    {"-team_setprimary 1 'Morvek MV4712 Ethernet #9'", {kTeam}},
    {"-vt_n 1 Failback_Mode 9", {kTeam}},
    {"-vt_n 1 Failback_Mode 2 VT_MODE 3 IFP_RSS 0", {kTeam}},
    {"-teamdel 5", {kTeam}},
    {"-vlanadd 1 5000"},
    {"-vlanadd 3 10"},
    {"-vlanadd 1 10", {kVlan}},
    {"-vlandel 1 99", {kVlan}},
    {"-vlandel 3 10", {kVlan}},
    {"-vt_save " + kTooLong, {kTeam}},
    {"-vt_restore missing.cfg", {kTeam}},
};
// clang-format on

class Refusal : public EveryCommand, public testing::WithParamInterface<RefusedLine> {
protected:
    void SetUp() override { prepare(refused.family, refused.before); }

    const RefusedLine& refused = GetParam();
};

TEST_P(Refusal, WritesNothing)
{
    const Outcome outcome = run(refused.line);
    EXPECT_NE(outcome.status, 0u) << outcome.out;
    EXPECT_THAT(changesBetween(before, snapshot()), IsEmpty()) << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(, Refusal, testing::ValuesIn(kRefusals));

TEST_F(EveryCommand, SurvivesAHostWithoutAdapters)
{
    host.use("empty");
    session([] {
        cfi_initAllCmdTbl();
        for (const char* words : {"", "1", "ALL", "1 1", "1 10", "1 k5k.img", "k5k.img", "1 1,2 blue", "1 ALIAS lab"})
            for (const CommandTable table : std::vector{cmd_table_list})
                for (const CommandRow& row : table)
                    command(std::string{row.key} + " " + words);
        for (const Change& change : sweptChanges())
            perform(change);
    });
}

} // namespace
