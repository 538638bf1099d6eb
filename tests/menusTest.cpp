// The menus, the combined display and the older commands.
#include "support/vrelTest.h"

#include "vantrel/menus/menus.h"

namespace {

struct MenuPath {
    const char* title;
    const char* choices; // from the main menu
    // The count includes the closing Exit entry, so it is also the number printed in front of
    // "Exit" and the last choice the test makes.
    int items;
};

// Each choice is a line typed from the main menu. "6\n6\n2\n" goes through the port menu and the
// diagnostic menu to the loopback menu. When an entry is added to a menu, its count here has to
// change with it.
constexpr MenuPath kMenus[] = {
    {"main Interactive Menu", "", 11},
    {"Host Level Info & Operations Menu", "2\n", 12},
    {"Configure Teams Menu", "3\n", 14},
    {"Configure VLANs Menu", "4\n", 9},
    {"CNA Level Info & Operations Menu", "5\n", 8},
    {"CNA Utilities Menu", "5\n3\n", 4},
    {"CNA Hardware Diagnostics", "5\n4\n", 10},
    {"PORT Level Info & Operations Menu", "6\n", 11},
    {"Port Link Status Menu", "6\n3\n", 5},
    {"Port Settings Menu", "6\n4\n", 14},
    {"Port Statistics Menu", "6\n5\n", 6},
    {"Port Diagnostic Menu", "6\n6\n", 10},
    {"LoopBack Test Menu", "6\n6\n2\n", 7},
    {"Port Data Center Bridging Menu", "6\n8\n", 4},
};

class EveryMenu : public VrelTest, public testing::WithParamInterface<MenuPath> {};

// The input ends right after the choice, so every prompt of the item meets the end of the input too.
TEST_P(EveryMenu, RunsEachItemAndEndsWithTheInput)
{
    const MenuPath& menu = GetParam();
    for (int item = 1; item <= menu.items; ++item) {
        // Items may change the simulated host, so each one starts from a fresh demo state and
        // cannot affect the next.
        host.use("demo");
        const Outcome outcome = run("", menu.choices + std::to_string(item) + "\n");
        // A menu session answers 0 even when the chosen item fails or runs out of input, so this
        // checks that the session ended in order, not that the item worked.
        EXPECT_EQ(outcome.status, 0u) << item;
        EXPECT_THAT(outcome.out, HasSubstr(std::string{menu.title} + "\n\n-----")) << item;
        EXPECT_THAT(outcome.out, HasSubstr(std::to_string(menu.items) + ". Exit\nenter selection: ")) << item;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryMenu, testing::ValuesIn(kMenus));

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MenuPath. Without it a failing case would be printed as raw bytes instead of its title.
void PrintTo(const MenuPath& menu, std::ostream* stream)
{
    *stream << menu.title;
}

using Menus = VrelTest;

TEST_F(Menus, TakeNumbersAndLettersAndReturnToTheirParent)
{
    // "-g", "13" and "exit" are the three invalid choices: the menu takes numbers up to 12 and
    // single letters. The blank lines answer the prompt for the Enter key. The host menu appears
    // on entry and again after each of the five choices that stay in it, six times in all; 12
    // returns to the main menu, and "e" ends the session before the last line is read.
    const Outcome outcome = run("", "2\n-g\n\n13\n\nexit\n\n1\n\nr\n\n12\ne\nnever read\n");
    EXPECT_EQ(occurrences(outcome.err, "Invalid input.\n"), 3);
    EXPECT_THAT(outcome.out, HasSubstr("Loading:  4. CNA ..."));
    EXPECT_THAT(outcome.out, HasSubstr("Adapter setup allowed\n\nPress the Enter key to continue.\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Reset to 1. CNA"));
    EXPECT_EQ(occurrences(outcome.out, "Host Level Info & Operations Menu\n"), 6);
    EXPECT_EQ(occurrences(outcome.out, "main Interactive Menu\n"), 2);
}

TEST_F(Menus, ReachTheConsoleWhenOtherOutputDoesNot)
{
    // The setting silences the version display that item 1 prints, but must not silence the menu
    // itself, or the user would face an empty screen.
    configure("van.trel.result.output.console = 0");
    EXPECT_THAT(run("", "1\n").out, testing::AllOf(HasSubstr("11. Exit\n"), Not(HasSubstr("vrel version"))));
}

TEST_F(Menus, StayShutWhenTheirPreconditionFails)
{
    // The path 5, 4 opens the hardware diagnostics by default, as the table above has it. Choosing
    // 9 and 3 first moves to an adapter of another family, where the same path is refused.
    const Outcome otherFamily = run("", "9\n3\n5\n4\n");
    EXPECT_THAT(otherFamily.out, HasSubstr("cannot be performed for non-K5K adapters.\nPress the Enter key"));
    EXPECT_THAT(otherFamily.out, Not(HasSubstr("CNA Hardware Diagnostics")));

    host.use("empty");
    const Outcome noPorts = run("", "6\n");
    EXPECT_THAT(noPorts.out, HasSubstr("enter selection: No CNAs Detected in system\n\nPress the Enter key"));
    EXPECT_THAT(noPorts.out, Not(HasSubstr("PORT Level")));
}

TEST_F(Menus, ThatNothingOpensStillWork)
{
    const Outcome outcome = session(
        [] {
            // These menus are opened directly and read from one shared input, written below with
            // one string for each menu. Each must use up exactly its own lines, since a line left
            // over would become a choice in the next menu.
            for (const MenuRecord* menu : {&kWakeOnLanMenu, &kCnaParametersMenu, &kCnaDiagnosticMenu, &kImportMenu})
                EXPECT_EQ(openMenu(*menu), 0u);
            std::printf("<all left>");
        },
        "1\nE\n"
        "1\n2\ns\n6\n"
        "3\n"
        "1\n\n1\nhost.xml\n2\ne\n");
    EXPECT_EQ(occurrences(outcome.out, "Enable WOL Filter"), 6);
    // The marker right behind the last prompt shows that all four calls returned and that leaving
    // a menu prints nothing more.
    EXPECT_THAT(outcome.out, EndsWith("enter selection: <all left>"));
    EXPECT_THAT(outcome.err, testing::AllOf(HasSubstr("That filename is invalid.\n"), Not(HasSubstr("Invalid input"))));
    EXPECT_EQ(readFile("host.xml"), "<Host>\n</Host>\n");
}

using CombinedDisplay = VrelTest;

TEST_F(CombinedDisplay, ShowsEverySectionOfAPortWhateverFails)
{
    // One failing section must not cut the display short: the sections after it still appear, down
    // to the transceiver data at the end, and the status is the one that the section's own command
    // gives.
    host.fail("cnaGetXGMACStatistics", 14);
    const Outcome outcome = run("-z 7");
    EXPECT_EQ(outcome.status, 1u);
    EXPECT_EQ(run("-statport 7").status, outcome.status);
    // The count takes in opening lines as well as "End of" lines, and also the opening line with
    // an empty title that the next check looks for.
    EXPECT_EQ(occurrences(outcome.out, " for 7. CNA Port ***\n"), 13);
    EXPECT_THAT(outcome.out, HasSubstr("\n***  for 7. CNA Port ***\n\nHostname"));
    EXPECT_THAT(outcome.out, EndsWith("*** End of: Display Transceiver DMI Data (-trans) for 7. CNA Port ***\n"));
}

// Values that the library left unwritten are not shown as the port's.
TEST_F(CombinedDisplay, ShowsNoValueThatWasNotRead)
{
    // The run without faults answers 0, so the 102 further down comes from the four faults. A
    // value that could not be read is either shown as NA, like the temperature, or its line is
    // left out.
    EXPECT_EQ(run("-z 1").status, 0u);
    for (const char* function :
         {"cnaGetLinkProperties", "cnaGetBoardTemperature", "cnaGetParsedTransceiverDMIData", "cnaGetSRIOVStatus"})
        host.fail(function, 14);
    const Outcome outcome = run("-z 1");
    EXPECT_EQ(outcome.status, 102u);
    EXPECT_THAT(outcome.out, HasSubstr("HBA Temperature (C)         : NA\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Connection Type")));
    EXPECT_THAT(outcome.out, Not(HasSubstr("TempStatus")));
    EXPECT_THAT(outcome.out, Not(HasSubstr("SR-IOV Enabled")));
}

TEST_F(CombinedDisplay, EndsWithTheTeamsAndFailsWithoutTheirDriver)
{
    ASSERT_EQ(run("-teamnew 2 1,2 blue").status, 0u);
    ASSERT_EQ(run("-vlanadd 1 10").status, 0u);
    const Outcome outcome = run("-z");
    EXPECT_EQ(outcome.status, 0u);
    // One heading for each of the eight ports; the team and VLAN part follows once after them.
    EXPECT_EQ(occurrences(outcome.out, "=== Combined info for "), 8);
    EXPECT_THAT(outcome.out, HasSubstr("***  Display Of VLAN Information ***\n"));

    // Going back to the demo state also drops the team and the VLAN, so the statuses below come
    // from the unloaded driver alone. The combined display reduces the failure to 1, while -zvt
    // passes on 183.
    host.use("demo");
    host.set("/drivers/secondFamily/loaded", "false");
    EXPECT_EQ(run("-z").status, 1u);
    EXPECT_EQ(run("-zvt").status, 183u);
}

using OlderCommands = VrelTest;

TEST_F(OlderCommands, CheckTheirWordsAndFindNoPortObject)
{
    // Builds "0,1,...,31", a list that names 32 slots one by one, for the import case that is
    // refused with 100.
    std::string allSlots = "0";
    for (int slot = 1; slot < 32; ++slot)
        allSlots += "," + std::to_string(slot);

    // Words are checked before the port is looked up: "-rdh 0 AF" fails with 100, and only the
    // acceptable "fnt" gets as far as 113. In the same way one bad name refuses a whole
    // -nh_obsolete line with 100, a name without a value gives 116, and a well-formed pair gives
    // 118.
    const std::pair<std::string, VrelStatus> cases[] = {
        {"-lb", 103},
        {"-lb abc", 100},
        {"-lb 0", 0},
        {"-fa a b", 108},
        {"-fa missing", 110},
        {"-rdh 0 fnt", 113},
        {"-rdh 0 AF", 100},
        {"-rdh 0 FF", 100},
        {"-modelip", 172},
        {"-btime 0", 113},
        {"-import ALL 1 TB host.xml", 103},
        {"-import ALL 1 B host.xml", 100},
        {"-import " + allSlots + " 1 A host.xml", 100},
        {"-nh_obsolete 0 CNA_Alias", 116},
        {"-nh_obsolete 0 HBA_Alias x", 100},
        {"-nh_obsolete 0 CNA_Bad x CNA_Alias y", 100},
        {"-nh_obsolete 0 CNA_Alias x", 118},
        {"-ch_obsolete", 0},
        {"-dp any words", 0},
    };
    for (const auto& [line, status] : cases)
        EXPECT_EQ(run(line).status, status) << line;
}

TEST_F(OlderCommands, LeaveTheHostsWordsAlone)
{
    session([] {
        // These are string literals, so a command that changed a word in place would write to
        // read-only memory and typically crash. The host's array has to come back as it was
        // passed.
        const char* words[] = {"host", "-rdh", "0", "fnt"};
        const OutputRecord console{.mode = VREL_OUTPUT_CONSOLE};
        EXPECT_EQ(vrel_GetNonInteractiveArgsOutput(4, const_cast<char**>(words), &console), 113u);
    });
}

TEST_F(OlderCommands, SaveTheHostOnlyWhenTheFileIsWritten)
{
    EXPECT_EQ(run("-save host.xml").out, "Successfully saved this Host info to file host.xml.\n");
    EXPECT_EQ(run("-save missing/host.xml").status, 110u);

    // /dev/full can be opened, but writing to it fails for lack of space. That separates 125, a
    // failed write, from 110, a file that could not be opened, and requires the write to be
    // checked before success is reported.
    const Outcome fullDisk = run("-save /dev/full");
    EXPECT_EQ(fullDisk.status, 125u);
    EXPECT_EQ(fullDisk.out, "Failed to save this Host info to file /dev/full.\n");
}

} // namespace
