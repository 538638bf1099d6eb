// Anyone but an administrator is refused whatever changes the host, with one line and status 169, before anything is
// asked or written; what only shows or saves a file of one's own stays open.
#include "support/vrelTest.h"

namespace {

constexpr std::string_view kRefusal = "User not privileged for this operation.";

constexpr const char* kTeam = "-teamnew 1 1,2 blue";
constexpr const char* kVlan = "-vlanadd 1 10";

struct Change {
    std::string_view line; // with an action or menu answers, only the name of the case
    std::vector<const char*> before = {};
    VrelStatus (*action)() = nullptr; // an export, called by an interactive host
    std::string menuAnswers = {};     // the way through the main menu to an item
    bool quiet = false;               // the update tool modes keep their messages for the trace
};

void PrintTo(const Change& change, std::ostream* stream)
{
    *stream << change.line;
}

// Every answer that a question could take, so that one that is asked shows.
const std::string kAnswers = "yes\n1\nyes\n1\nyes\n";

// clang-format off
const std::vector<Change> kChanges = {
    // Commands
    {"-n 1 Frame_Size 9000"},
    {"-nh 1 CNA_Alias left"},
    {"-rd 1", {"-n 1 Frame_Size 9000"}},
    {"-ondcbx"},
    {"-offdcbx 1"},
    {"-resetdcbx 1"},
    {"-set_dcbxparam 1"},
    {"-updimages 1 k5k.img"},
    {"-offline_enable_devices"},
    {"-offline_flash 1 k5k.img"},
    {"-cardreset 1"},
    {"-minidump 1 dump.bin force"},
    {"-minidump_mask set 1 on 5"},
    {"-parity 1 data=enable instruct=enable reset=yes"},
    {"-beacon 1 on"},
    {"-sriov 1 4,2"},
    {"-sriov all off"},
    {"-sriov 1 2 vfset_vlanid 42"},
    {"-vfsriov 1 2 vfset_spoof 0"},
    {"-team_allowCNAsIn8023adTeam on"},
    {kTeam},
    {"-teamdel 1", {kTeam}},
    {"-team_setname 1 red", {kTeam}},
    {"-team_unsetprimary 1", {kTeam}},
    {"-vt_n 1 Failback_Mode 2", {kTeam}},
    {kVlan},
    {"-vlandel 1 30"},
    {"-vlandel 1 10", {kVlan}},
    {"-vtrestore", {kTeam, "-vtsave", "-teamdel ALL"}},
    {"-updaate_vtdriver"},
    {"-updaate_imvtdriver"},
    {.line = "-flashsupport -u k5k.img in.xml out.xml", .quiet = true},
    {.line = "-flashsupport -i ALL -a k5k.img", .quiet = true},
    {.line = "-flashsupport -i ALL -b k5k-board.dat", .quiet = true},
    {.line = "-flashsupport -i 1 -br k5k-board.dat", .quiet = true},
    {.line = "-flashsupport -asn MVK7100T01", .quiet = true},
    {"-netutils -i 1 -w1"},
    {"-netutils -i 1 -p0"},
    {.line = "-kvutool mode=update fwup=k5k.img output=stdout", .quiet = true},

    // Menu items
    {.line = "menu: install the first driver", .menuAnswers = "2\n2\n"},
    {.line = "menu: create a team", .menuAnswers = "3\n4\n"},
    {.line = "menu: delete a team", .before = {kTeam}, .menuAnswers = "3\n8\n"},
    {.line = "menu: add a VLAN", .menuAnswers = "4\n3\n"},
    {.line = "menu: rename an adapter", .menuAnswers = "5\n2\n"},
    {.line = "menu: update the flash", .menuAnswers = "5\n3\n1\n"},
    {.line = "menu: configure a port", .menuAnswers = "6\n4\n2\n"},
    {.line = "menu: set MAC aliases", .menuAnswers = "6\n7\n"},

    // Exports
    {.line = "export: create a team", .action = vrel_ConfigureNewTeamInteractive},
    {.line = "export: delete a team", .before = {kTeam}, .action = vrel_DeleteTeamInteractive},
    {.line = "export: remove a VLAN", .before = {kVlan}, .action = vrel_RemoveVLANfromPortOrTeamInteractive},
    {.line = "export: allow 802.3ad teams", .action = vrel_Allow802OnCNAInteractive},
    {.line = "export: restore teams", .before = {kTeam, "-vtsave"},
     .action = vrel_RestoreVLANAndTeamingConfigurationInteractive},
    {.line = "export: update the second driver", .action = vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive},
    {.line = "export: update the flash", .action = [] { return vrel_UpdateFlashBootAndFirmwareImagesInteractive(0); }},
    {.line = "export: beacon on", .action = [] { return vrel_EnablePortBeaconInteractive(0); }},
    {.line = "export: port alias", .action = [] { return vrel_ChangePortAliasNameInteractive(0); }},
    {.line = "export: adapter alias", .action = [] { return vrel_SetAdapterAlias(0, "left"); }},
    {.line = "export: restore port defaults", .action = [] { return vrel_PortRestoreDefaultsInteractive(0); }},
    {.line = "export: mini-dump state", .action = [] { return vrel_SetFwMiniDumpState(0, 1); }},
    {.line = "export: virtual functions", .action = [] { return vrel_SRIOVConfigureVirtualFunctions(2, 1); }},
    {.line = "export: NPAR setting", .action = [] {
        NparConfig config{};
        return vrel_NparSetNparConfig("", &config);
    }},
};
// clang-format on

class ChangeOfTheHost : public VrelTest, public testing::WithParamInterface<Change> {
protected:
    Outcome attempt() const
    {
        const Change& change = GetParam();
        if (!change.menuAnswers.empty())
            return session([] { vrel_MainMenuInteractive(); }, change.menuAnswers + kAnswers);
        if (change.action != nullptr)
            return session([&] { EXPECT_EQ(change.action(), 169u); }, kAnswers);
        const Outcome outcome = run(change.line, kAnswers);
        EXPECT_EQ(outcome.status, 169u);
        EXPECT_THAT(outcome.err, HasSubstr("vantrel: " + std::string{kRefusal} + " (status 169)"));
        return outcome;
    }
};

TEST_P(ChangeOfTheHost, IsRefusedOnceBeforeAnythingIsAskedOrWritten)
{
    for (const char* line : GetParam().before)
        ASSERT_EQ(run(line).status, 0u) << line;
    const std::string before = host.get("");

    environment["VANTREL_ADMIN"] = "0";
    const Outcome outcome = attempt();
    EXPECT_EQ(occurrences(outcome.err, "Error: " + std::string{kRefusal} + "\n"), GetParam().quiet ? 0 : 1)
        << outcome.err;
    EXPECT_THAT(outcome.out, Not(HasSubstr("(yes, no")));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Please wait")));
    EXPECT_EQ(host.get(""), before);
}

INSTANTIATE_TEST_SUITE_P(, ChangeOfTheHost, testing::ValuesIn(kChanges));

class Administrators : public VrelTest {};

TEST_F(Administrators, AreNotNeededToLookOrToSaveFilesOfOnesOwn)
{
    environment["VANTREL_ADMIN"] = "0";
    for (const char* line :
         {"-teamlist", "-pinfo 1", "-sriov 1 status", "-vfsriov 3 1 vflist", "-minidump_mask info 1",
          "-beacon_status 1", "-sreset 1", "-vtsave", "-testhw 1", "-rc", "-kvutool mode=inventory output=stdout",
          "-kvutool mode=update mode=inventory", "-flashsupport -d k5k.img in.xml", "-updtdiscover k5k.img"}) {
        const Outcome outcome = run(line);
        EXPECT_NE(outcome.status, 169u) << line;
        EXPECT_THAT(outcome.err, Not(HasSubstr(kRefusal))) << line;
    }
}

} // namespace
