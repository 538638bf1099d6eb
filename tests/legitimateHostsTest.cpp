// Hosts whose answers look empty but are answers: idle and unplugged ports, ports without DCBX or with strict
// priority, interfaces without a description, clear support masks, no product data, no reset, no mini-dump or parity.
// They are shown as they are, as the demo host is; only a record that the library did not write is unread.
#include "support/flashImages.h"
#include "support/teamingTest.h"

namespace {

// One change to the simulated host: a JSON pointer to the place, and the new value as JSON text. A
// string therefore needs its own quotes inside the text.
struct Change {
    std::string pointer, json;
};

// A named set of changes to the demo host. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct LegitimateHost {
    const char* name;
    std::vector<Change> changes;
};

// The same keys on both ports of each adapter named.
std::vector<Change> onPorts(std::initializer_list<int> adapters, const std::string& key, const std::string& json)
{
    // Two changes come out for each adapter. With {1, 2} and "/link" the first pointer is
    // "/adapters/1/ports/0/link" and the last is "/adapters/2/ports/1/link".
    std::vector<Change> changes;
    for (const int adapter : adapters)
        for (const int port : {0, 1})
            changes.push_back({"/adapters/" + std::to_string(adapter) + "/ports/" + std::to_string(port) + key, json});
    return changes;
}

std::vector<Change> joined(std::vector<Change> first, const std::vector<Change>& second)
{
    // The first list arrives by value, so it can grow and be returned without touching the
    // caller's list. Its changes stay ahead of those of the second.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

constexpr const char* kNoCapabilities = R"({"get":false,"set":false,"tlvs":false,"rawTlvs":false,"ieee":false})";
// 2^64 - 1, a 64-bit counter with every bit set. It is kept as text because it is spliced into the
// JSON of the counters below.
constexpr const char* kNotProvided = "18446744073709551615";

// A row added here runs through the whole test below, so it has to be a state in which the
// displays still answer 0 and the editor writes back what it read. The DCBX rows change adapters 0
// to 2 and leave adapter 3 as the demo host has it.
const LegitimateHost kHosts[] = {
    {"Idle", onPorts({0, 1, 2, 3}, "/counters", R"({"traffic":0})")},
    {"Unplugged",
     joined(onPorts({1, 2}, "/link", R"({"status":2})"), onPorts({1, 2}, "/counters", R"({"traffic":0})"))},
    {"NoDcbx", onPorts({0, 1, 2}, "/dcbx/capabilities", kNoCapabilities)},
    {"ReadOnlyDcbx",
     onPorts({0, 1, 2}, "/dcbx/capabilities", R"({"get":true,"set":false,"tlvs":false,"rawTlvs":false,"ieee":false})")},
    {"StrictPriority", onPorts({0, 1, 2}, "/dcbx",
                               R"({"txMode":1,"lanBandwidth":0,"sanBandwidth":0,"groupBandwidth":[0,0,0,0,0,0,0,0]})")},
    {"DcbxOff", onPorts({0, 1, 2}, "/dcbx",
                        R"({"enabled":false,"lanBandwidth":0,"sanBandwidth":0,"groupBandwidth":[0,0,0,0,0,0,0,0]})")},
    {"NoDescription", {{"/adapters/0/ports/0/description", R"("")"}, {"/foreignNics/0/description", R"("")"}}},
    {"ClearMasks", {{"/adapters/0/ports/0/support", R"({"get":0,"set":0,"get2":0,"set2":0})"}}},
    {"CountersNotProvided",
     onPorts({0}, "/counters",
             std::string{R"({"traffic":0,"xgmac":{"61":)"} + kNotProvided + R"(},"nic":{"20":)" + kNotProvided + "}}")},
    {"NoVpd",
     {{"/adapters/0/vpd", "[]"}, {"/adapters/1/vpd", "[]"}, {"/adapters/2/vpd", "[]"}, {"/adapters/3/vpd", "[]"}}},
    {"NoNparNoSriov",
     {{"/adapters/1/sriov", R"({"enabled":false,"activeVfs":0})"}, {"/adapters/1/npar/enabled", "false"}}},
    {"NoReset", {{"/adapters/0/reset", R"({"supported":false})"}, {"/adapters/1/boot", R"({"fromSan":true})"}}},
    {"NoMiniDumpNoParity", joined(onPorts({0, 1}, "/miniDump", R"({"available":false,"enabled":false,"mask":0})"),
                                  onPorts({0, 1}, "/parity", R"({"supported":false})"))},
};

// Each answers 0 on the demo host, with nothing on the error stream.
constexpr const char* kDisplays[] = {
    "-i",
    "-c",
    "-iset",
    "-statport",
    "-idcbx",
    "-ieeedcbx",
    "-vpd",
    "-z 1",
    "-pinfo",
    "-link",
    "-icna",
    "-iwol",
    "-trans",
    "-vlanlist",
    "-teamlist",
    "-flashsupport -vi",
    "-kvutool mode=inventory output=stdout",
};

// GoogleTest finds this overload through the namespace of the type and prints the name of the host
// in its messages; without it a failure would show the raw bytes of the struct.
void PrintTo(const LegitimateHost& legitimate, std::ostream* out)
{
    *out << legitimate.name;
}

class LegitimateHosts : public testing::WithParamInterface<LegitimateHost>, public VrelTest {
protected:
    void SetUp() override
    {
        // The changes go in before the test body, in the order of the list, so the first command
        // already sees the altered host.
        for (const Change& change : GetParam().changes)
            host.set(change.pointer, change.json);
    }
};

TEST_P(LegitimateHosts, AnswerAsTheDemoHostDoes)
{
    for (const char* line : kDisplays) {
        SCOPED_TRACE(line);
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u);
        // Status 0 is not enough: a display that warns on the error stream and carries on would
        // pass the line above but not this one.
        EXPECT_EQ(outcome.err, "");
        EXPECT_THAT(outcome.out, Not(HasSubstr("Unable to")));
    }

    // Whatever the counters hold, zeros too, they are the baseline of a reset.
    for (const char* line : {"-sreset 1", "-sreset"}) {
        const Outcome reset = run(line);
        EXPECT_EQ(reset.status, 0u) << line << "\n" << reset.out << reset.err;
        EXPECT_THAT(reset.out, Not(HasSubstr("Unable to"))) << line;
    }
    EXPECT_THAT(run("-sreset 1").out, HasSubstr("Successfully reset statistics."));

    const Outcome alias = run("-n 1 ALIAS lab");
    EXPECT_EQ(alias.status, 0u);
    // The host gives its value back as JSON text, which is why the expected alias carries quotes.
    EXPECT_EQ(host.get("/adapters/0/ports/0/alias"), R"("lab")");

    // The editor offers the values that the port holds, and writes them back as they were.
    const std::string before = run("-idcbx 1").out;
    // Each newline answers one prompt with Enter and so keeps the value offered. On a host without
    // DCBX there is nothing to edit, and the command still answers 0.
    EXPECT_EQ(run("-set_dcbxparam 1", std::string(20, '\n')).status, 0u);
    EXPECT_EQ(run("-idcbx 1").out, before);
}

INSTANTIATE_TEST_SUITE_P(, LegitimateHosts, testing::ValuesIn(kHosts),
                         [](const testing::TestParamInfo<LegitimateHost>& each) {
                             // The test is listed under the name of its host and not under an
                             // index, so a new row in the middle of the table does not rename the
                             // others.
                             return std::string{each.param.name};
                         });

using RealAnswers = TeamingTest;

TEST_F(RealAnswers, APortWithoutDcbxHasNoneToShowOrEdit)
{
    // Two families are covered: port 1 has the plain DCBX display, and port 3, the first port of
    // adapter 1, has the IEEE one.
    host.set("/adapters/0/ports/0/dcbx/capabilities", kNoCapabilities);
    host.set("/adapters/1/ports/0/dcbx/capabilities", kNoCapabilities);
    for (const char* line : {"-idcbx 1", "-ieeedcbx 3"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_EQ(outcome.out, "") << line;
    }
    for (const char* line : {"-set_dcbxparam 1", "-set_dcbxieee 3"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        // The recorded library calls show that the editor did not write. An output check alone
        // could miss a write that happened without a message.
        EXPECT_THAT(outcome.callsTo("cnaSetDCBXConfig"), IsEmpty()) << line;
    }
    EXPECT_EQ(run("-set_dcbxparam 1").out, "DCBx Configuration function is not available in this release.\n");

    session([] {
        for (const auto query : {vrel_IsDCBxCfgSupported, vrel_IsDCBxTLVsSupported, vrel_IsIEEEDCBxCfgSupported}) {
            // The variable starts at 7, a value that no query should return, so the 0 below proves
            // that the export wrote its answer.
            std::uint8_t supported = 7;
            EXPECT_EQ(query(0, &supported), 0u);
            EXPECT_EQ(supported, 0);
        }
    });
}

TEST_F(RealAnswers, StrictPriorityIsShownAndEditedAsHeld)
{
    // The bandwidth shares are 0 here because strict priority does not use them. The display has
    // to show them as 0 and not take them for a record that was never filled.
    host.set("/adapters/0/ports/0/dcbx",
             R"({"txMode":1,"willing":false,"pauseType":1,"sanPriority":4,"lanBandwidth":0,"sanBandwidth":0})");
    const Outcome shown = run("-idcbx 1");
    EXPECT_EQ(shown.status, 0u);
    EXPECT_THAT(shown.out, HasSubstr("DCBxEnabled: true\nWilling: false\nPort Pause Type: Standard\n"
                                     "SAN Priority CoS: 4\n"));
    EXPECT_THAT(shown.out, HasSubstr("Priority Tx Mode: Strict\nLAN Bandwidth Percentage: 0\n"
                                     "SAN Bandwidth Percentage: 0\n"));

    const Outcome edited = run("-set_dcbxparam 1", std::string(20, '\n'));
    EXPECT_EQ(edited.status, 0u);
    // The numbers in brackets are the values that the port holds, and Enter takes them over. Pause
    // type 1 is the one shown as Standard, transmit mode 1 the one shown as Strict.
    EXPECT_THAT(edited.out, HasSubstr("Port_Pause_Type [1]: SAN_Priority_CoS [4]: "));
    EXPECT_THAT(edited.out, HasSubstr("PriorityTxMode [1]: "));
    // Accepting the values still writes them, and it does so in a single call.
    EXPECT_THAT(edited.callsTo("cnaSetDCBXConfig"), SizeIs(1));

    // DCBX off with no shares set: the IEEE settings of a converged port are still its own.
    host.set("/adapters/1/ports/0/dcbx",
             R"({"enabled":false,"lanBandwidth":0,"sanBandwidth":0,"groupBandwidth":[0,0,0,0,0,0,0,0]})");
    // The enabled flag set to false above is not the IEEE one, so this display still says true.
    // The end of the output is compared to prove that the four lines are the last.
    EXPECT_THAT(run("-ieeedcbx 3").out, EndsWith("IEEE DCBxEnabled: true\nMake Recommendation: false\n"
                                                 "ETS Config Willing: true\nPFC Config Willing: true\n"));
}

// The settings are read with the port; where that failed, no display shows values in their place.
TEST_F(RealAnswers, DcbxSettingsThatCouldNotBeReadAreNotShown)
{
    host.fail("cnaGetDCBXConfig", 14, {.adapter = 0, .port = 0});
    const Outcome one = run("-idcbx 1");
    EXPECT_EQ(one.status, 102u);
    EXPECT_THAT(one.out, Not(HasSubstr("DCBxEnabled")));
    EXPECT_THAT(one.err, HasSubstr("Error: Unable to read the DCBX settings of the port.\n"));

    const Outcome all = run("-idcbx");
    EXPECT_EQ(all.status, 187u);
    // Adapters 0 to 2 have six ports with this label and one of them is unread, which leaves five.
    // The display for adapter 3 writes "DCBX Enable", which this search does not match.
    EXPECT_EQ(occurrences(all.out, "DCBxEnabled"), 5);

    const Outcome edited = run("-set_dcbxparam 1", std::string(20, '\n'));
    EXPECT_EQ(edited.status, 102u);
    EXPECT_THAT(edited.err, HasSubstr("Unable to read the DCBX settings of the port."));
    // Writing after a failed read would put values on the port that nobody had read or chosen, so
    // the editor has to give up before the write.
    EXPECT_THAT(edited.callsTo("cnaSetDCBXConfig"), IsEmpty());

    host.clearFaults();
    host.fail("cnaGetDCBXConfig", 14, {.adapter = 1, .port = 0});
    const Outcome ieee = run("-ieeedcbx 3");
    EXPECT_EQ(ieee.status, 102u);
    EXPECT_THAT(ieee.out, Not(HasSubstr("IEEE DCBxEnabled")));
}

TEST_F(RealAnswers, OtherFamiliesShowNoIeeeSettingsWhateverTheirCapabilities)
{
    // Adapter 0 has no IEEE settings because of its family. That has to be decided before the
    // capabilities matter, otherwise this fault would turn an empty display into an error.
    host.fail("cnaGetDCBXCapabilities", 14, {.adapter = 0});
    for (const char* line : {"-ieeedcbx", "-ieeedcbx 1"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_EQ(outcome.err, "") << line;
    }
}

TEST_F(RealAnswers, AnInterfaceWithoutADescriptionIsShownAsIs)
{
    host.set("/adapters/0/ports/0/description", R"("")");
    // The discovery needs an image made for this family of cards, so one is built here and written
    // where the command looks for it.
    writeFile("k5k.img", makeImage(imageFor(CNA_DEVICE_ID_K5K_FIRST)));
    const Outcome report = run("-flashsupport -d k5k.img");
    EXPECT_EQ(report.status, 0u);
    EXPECT_THAT(report.out,
                HasSubstr("<port_id value=\"Ethernet 1\" />\n\t\t\t\t<macaddress value=\"02:4d:56:01:00:01\" "
                          "/>\n\t\t\t\t<product_id value=\"\" />"));
    EXPECT_THAT(report.out, Not(HasSubstr("Unable to read")));
    EXPECT_THAT(run("-flashsupport -vi").out, HasSubstr("Description: \"\"\n    Interface ID : \"\"\n"));

    // A VLAN with an empty description, to show that the displays of VLANs accept it just as the
    // reports on ports do.
    addTeamOn(1, R"("vlans": [{"id": 20, "description": ""}])");
    for (const char* line : {"-vlaninfo ALL", "-vlaninfo 20", "-zvt"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_THAT(outcome.out, HasSubstr("***** VLAN: ")) << line;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Unable to get interface"))) << line;
    }

    // A VLAN whose interface cannot be read is named, and the display fails.
    host.fail("cnaGetInterface", 14);
    // Here the interface itself cannot be read, in contrast to the empty description above. The
    // two must stay apart: one is shown as it is, the other is named and fails the display.
    const Outcome unread = run("-vlaninfo ALL");
    EXPECT_NE(unread.status, 0u);
    EXPECT_THAT(unread.out, HasSubstr("Unable to get interface for info for: "));
}

TEST_F(RealAnswers, ClearSupportMasksMeanNothingIsSupported)
{
    host.set("/adapters/0/ports/0/support", R"({"get":0,"set":0,"get2":0,"set2":0})");
    const Outcome alias = run("-n 1 ALIAS lab");
    EXPECT_EQ(alias.status, 0u);
    EXPECT_THAT(alias.out, HasSubstr("Successfully saved configured value(s) for 1. CNA Port Index"));
    // The alias is saved although the masks are clear, so it does not depend on them. Frame_Size
    // does, and it disappears from the settings below.
    EXPECT_EQ(host.get("/adapters/0/ports/0/alias"), R"("lab")");

    const Outcome settings = run("-iset 1");
    EXPECT_EQ(settings.status, 0u);
    EXPECT_THAT(settings.out, Not(HasSubstr("Frame_Size")));
    EXPECT_THAT(settings.out, HasSubstr("Port_Alias"));
}

// Without a port word the TLV displays judge each port by its own family, and name the ports that cannot be read.
TEST_F(RealAnswers, TlvsOfAllPortsGoByEachPortsFamily)
{
    const Outcome demo = run("-tlvdetails");
    EXPECT_EQ(demo.status, 0u);
    // Command line ports 1, 2, 5 and 6 belong to adapters 0 and 2 and are printed as instances 0,
    // 1, 4 and 5. The count of four banners then rules out ports of the other adapters.
    for (const int port : {1, 2, 5, 6})
        EXPECT_THAT(demo.out, HasSubstr("CNA instance " + std::to_string(port - 1) + " - "));
    EXPECT_EQ(occurrences(demo.out, "=== Display Port DCBX TLV Information for "), 4);

    // Both ports of adapter 0 can no longer be opened, so two messages are expected, while
    // instances 4 and 5 on adapter 2 are still shown. The status becomes 187.
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 0});
    for (const char* line : {"-tlvdetails", "-tlvraw"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 187u) << line;
        EXPECT_THAT(outcome.out, HasSubstr("CNA instance 4 - ")) << line;
        EXPECT_THAT(outcome.out, HasSubstr("CNA instance 5 - ")) << line;
        // The two streams are joined before counting, so the check does not depend on which of
        // them a message goes to.
        EXPECT_EQ(occurrences(outcome.out + outcome.err, "could not be read"), 2) << line;
    }
}

// A record that the library answers without writing is still unread, whatever it would have held.
TEST_F(RealAnswers, AnUntouchedRecordIsStillUnread)
{
    // The team and its VLAN give the displays of teams and VLANs something to read; without them
    // those commands might never reach the function that is made to fail.
    addTeamOn(1, R"("vlans": [{"id": 20}])");
    const struct {
        const char* function;
        const char* line;
    } cases[] = {
        {"cnaGetDCBXConfig", "-idcbx 1"},
        {"cnaGetInterface", "-vlaninfo ALL"},
        {"cnaGetIfPropertyList", "-teaminfo 1"},
        {"cnaGetVLANIDListExistingIFs", "-vlanlist"},
        {"cnaGetInterfacesV2", "-i"},
        {"cnaGetTeamConfig", "-vlanadd_preview"},
    };
    for (const auto& [function, line] : cases) {
        SCOPED_TRACE(function);
        host.clearFaults();
        // The status 0 makes the library claim success while the record stays untouched. A program
        // that looks only at the return code would show whatever it had put there itself.
        host.fail(function, 0);
        // The code differs with the command, so the test only asks that it is not success.
        EXPECT_NE(run(line).status, 0u);
    }
}

// Values that the library may well write into a field, however odd they look: each is the host's answer, shown or
// acted on as any other value would be.
TEST_F(RealAnswers, AnyValueOfAFieldIsAnAnswer)
{
    writeFile("k5k.img", makeImage(imageFor(CNA_DEVICE_ID_K5K_FIRST)));
    enableFeatureBit(27);
    // 2^32 - 1, a 32-bit field with all its bits set. It is text because it goes into the host as
    // JSON.
    const std::string allOnes = "4294967295";
    const struct {
        // Applied together before the command, for rows where more than one field has to be odd at
        // the same time.
        std::vector<Change> changes;
        const char* line;
        const char* shown;
    } cases[] = {
        {{{"/adapters/0/ports/0/miniDump/mask", allOnes}},
         "-minidump_mask info 1",
         "Dump Level         : NA (0xffffffff)"},
        {{{"/adapters/0/ports/0/miniDump/mask", allOnes}},
         "-minidump_mask set 1 on 5",
         "Dump Level         : 5 (0x3f)"},
        {{{"/adapters/3/ports/0/dcbx/enabled", "255"}, {"/adapters/3/ports/0/dcbx/negotiated", "255"}},
         "-idcbx 7",
         "DCBX Enable               : true"},
        {{{"/adapters/3/ports/0/dcbx/enabled", "255"}, {"/adapters/3/ports/0/dcbx/negotiated", "255"}}, "-z 7", ""},
        {{{"/adapters/1/sriov/enabled", "255"}}, "-pinfo 3", "SR-IOV Enabled              : Yes"},
        {{{"/adapters/0/boot/fromSan", "255"}}, "-cardreset 1", "Successfully reset card."},
        {{{"/adapters/0/boot/fromSan", "255"}}, "-flashsupport -d k5k.img", "<activate_now value=\"true\"  />"},
        {{{"/drivers/secondFamily/loaded", "255"}}, "-teamlist", ""},
        // Only 1 says that the chip can be reset.
        {{{"/adapters/0/reset/supported", "255"}}, "-cardreset 1", "Reset not supported for this card."},
        {{{"/adapters/0/ports/0/pxe", "255"}}, "-netutils -info", ""},
        {{{"/adapters/0/ports/0/beacon", allOnes}}, "-beacon_status 1", "Failed to get Beacon status (Success)"},
        {{{"/adapters/0/temperature", "-1"}}, "-pinfo 1", "HBA Temperature (C)         : -1\n"},
        {{{"/adapters/0/validationResult", allOnes}}, "-flashsupport -d k5k.img", "<action value=\"upgrade\" />"},
        {{{"/adapters/1/ports/0/sriov/vfs", R"([{"maxBandwidth":4294967295}])"}},
         "-sriov 3 all vflist",
         "(  1) VF Function ID  16"},
        {{{"/adapters/1/npar/capabilityMasks", "[4294967295]"}}, "-sriov 3 status", "Successfully got SR-IOV info."},
        {{{"/adapters/0/ports/0/support",
           R"({"get":4294967295,"set":4294967295,"get2":4294967295,"set2":4294967295})"}},
         "-n 1 Frame_Size 9000",
         "Successfully saved configured value(s)"},
    };
    for (const auto& [changes, line, shown] : cases) {
        SCOPED_TRACE(std::string{line} + " after " + changes.front().pointer);
        // The host starts afresh for each row, so an odd value from one row cannot reach the next.
        // The image written above is needed by several rows and is made only once.
        host.use("demo");
        for (const Change& change : changes)
            host.set(change.pointer, change.json);
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << outcome.out << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr(shown));
        // Status and text could both be right while a warning says that a record was not read, so
        // the two streams are searched for one as well.
        EXPECT_THAT(outcome.out + outcome.err, Not(HasSubstr("Unable to")));
    }

    // Through the exports, a mask of all ones reads back as it was written.
    host.use("demo");
    session([] {
        EXPECT_EQ(vrel_SetFwMiniDumpCaptureMask(1, 0xFFFFFFFF), 0u);
        // Starting from 0 makes sure that the all-ones value below comes from the export and was
        // not there before the call. Index 1 is the second port of adapter 0.
        std::uint32_t mask = 0;
        EXPECT_EQ(vrel_GetFwMiniDumpCaptureMask(1, &mask), 0u);
        EXPECT_EQ(mask, 0xFFFFFFFFu);
    });
}

// A library may fill only the fields of a record that it knows; the others are 0, never what the program set.
TEST_F(RealAnswers, ARecordFilledInPartShowsZerosForTheRest)
{
    // The writes list names the fields that the simulated library fills in. The error code of 9 is
    // not on it, so the program never receives it and has to show 0, while Passed=1 and Failed=0
    // come from the host.
    host.set("/adapters/0/ports/0/tests", R"({"writes":["passed","failed","state"],"errorCode":9})");
    const Outcome outcome = run("-testlink 1");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.out, HasSubstr("  Passed=1,  Failed=0, ErrorCode=0\n"));
}

} // namespace
