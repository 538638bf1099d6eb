// The OEM update mode's switches, its selection of ports, and the single operations on them.
#include "support/toolModeTest.h"

namespace {

using OemOperations = ToolModeTest;

constexpr const char* kHelpTitle = " -flashsupport/vodezav options:\n";

TEST_F(OemOperations, EachSelectionFormFindsItsCardAndATypingErrorFindsNone)
{
    // Three cards that the same image suits are needed here, so that the cards flashed are exactly
    // the cards selected. Card 1 gets subsystem id 2818, which is 0x0b02, and a description on its
    // second port, so that each of the two names it alone.
    useIdenticalCards();
    host.set("/adapters/1", R"({"subsystemId": 2818, "ports": [{}, {"description": "Uplink #2"}]})");
    // Port 4 is the second port of card 1, yet the update reaches the card as a whole. A bus may
    // have a leading zero and an id capital letters, but a serial number has to match exactly
    // here. 4294967297 is 2^32 + 1 and would select port 1 if it were cut to 32 bits; half-typed
    // locations such as 4:0 must not match either.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"5:0.1", {1}},      {"05:00.0", {1}}, {"7A31:0b02", {1}}, {"02-4D-56-02-00-02", {1}},
        {"MVK7101T02", {1}}, {"4", {1}},       {"Uplink #2", {1}}, {"all", {0, 1, 2}},
        {"4:0.x", {}},       {"4:0", {}},      {"4:.0", {}},       {"7a31:0b0x", {}},
        {"mvk7101t02", {}},  {"0", {}},        {"4294967297", {}},
    };
    for (const auto& [value, cards] : cases) {
        const Outcome outcome = runWords({"-flashsupport", "/I", value, "--ALL", "new.bin"});
        EXPECT_EQ(adaptersOf(outcome), cards) << value;
        EXPECT_EQ(outcome.status, cards.empty() ? 103 : 0) << value;
        EXPECT_EQ(occurrences(outcome.out, "Suspected value following -i switch: " + value), cards.empty()) << value;
    }
}

TEST_F(OemOperations, RefusesBadLines)
{
    // The order of switches matters: -i has to stand before the operation, and it excludes -ai,
    // which the message quotes as it was typed. Port 99 does not exist, but as no flash file can
    // be found either, that line ends with 100 and not with the 103 of an empty selection. Rows
    // that expect the title are answered with the help text.
    const std::pair<std::string, const char*> cases[] = {
        {"-ai -i 1 -info", "Switch \"-i\" and -ai/--all-interfaces are exclusive\n"},
        {"-i 1 /ai -info", "Switch \"/ai\" and -i/--interface are exclusive\n"},
        {"-info -i 1", "When -info and -i switches are used concurrently, then -i must procede -info\n"},
        {"-i 6:0.1", "Error: Expecting command following 6:0.1\n"},
        {"-w1", "No interface specified.\n"},
        {"-ai -a new.bin", "No interface specified.\n"},
        {"-i 1 -val absent.bin", "Unable to find/read file: absent.bin\n"},
        {"-i 99 -a", "Unable to determine flash file\n"},
        {"-br new.bin", "No interface specified prior to -b/--boardcfg switch.\n"},
        {"-i 1 -b", "Config file must be specified.\n"},
        {"-i -vi", kHelpTitle},
        {"-d new.bin -k5", kHelpTitle},
        {"-u new.bin in.xml out.xml more", kHelpTitle},
        {"-dbg -d new.bin", kHelpTitle},
        {"-asn X Y", kHelpTitle},
        {"/nu new.bin in.xml", kHelpTitle},
    };
    for (const auto& [words, text] : cases) {
        const Outcome outcome = run("-flashsupport " + words);
        EXPECT_EQ(outcome.status, 100) << words;
        EXPECT_THAT(outcome.out, HasSubstr(text)) << words;
    }
}

TEST_F(OemOperations, OnlyTheTextsAndTheImageListWorkWithoutAnAdapter)
{
    // With no adapter on the host, the help, the version, -ei and the image list still answer,
    // while an operation that needs a card ends with 103.
    host.use("empty");
    EXPECT_EQ(run("-flashsupport /version").out, "2.3.00.12\n");
    EXPECT_THAT(run("-flashsupport --HELP").out, HasSubstr(kHelpTitle));
    EXPECT_THAT(run("-netutils -h").out, HasSubstr(" -netutils options:\n"));
    EXPECT_THAT(run("-flashsupport -bh").out, HasSubstr("     mvflash -bh \n"));
    EXPECT_EQ(run("-flashsupport -ei").out, run("-ei").out);
    EXPECT_THAT(run("-flashsupport -s new.bin").out, HasSubstr("Flash Image Version     : 2.11.00\n"));
    EXPECT_EQ(run("-flashsupport -vi").status, 103);
    EXPECT_EQ(run("-d new.bin").status, 103);
}

TEST_F(OemOperations, HeaderDiffersBetweenTheTwoTools)
{
    host.set("/adapters/1/ports/1", R"({"description": "Uplink", "pxe": true})");
    // The whole text is compared, so a changed blank or line order fails. Port 4 is shown in both
    // numberings: its index over all cards, and physical port 2 on card 2.
    EXPECT_EQ(run("-flashsupport -i 4 -vi").out,
              " 4. CNA: 2 CNA Port index: 4 (CNA Physical Port: 2) CNA Model: MV5812\n"
              "    Interface: MAC: 02:4d:56:02:00:02 Description: \"Uplink\"\n"
              "    Interface ID : \"Uplink\"\n"
              "    Serial Number: MVK7101T02\n"
              "    Interface IDs: devid=4810 venid=7a31 subdevid=0a01 subvenid=7a31\n"
              "    Chip Revision: A0\n"
              "    device_id (VendorID.DeviceID.SubVendorID.SubSystemID): 7a31.4810.7a31.0a01\n"
              "    SSVID:SSDID (SubVendorID:SubSystemID): 7a31:0a01\n"
              "    Bus:Device.Function: 5:0.1\n");

    const std::string info = run("-netutils -i Uplink -info").out;
    EXPECT_THAT(info, HasSubstr("    PXE status: Enabled; WOL status: Disabled\n"));
    EXPECT_THAT(info, HasSubstr("\n================\nPXE Information:\n================\nPXE status: Enabled\n"));
    // The header of -netutils has the PXE and WOL settings and leaves out the line of the
    // subsystem pair. Without -i, -info goes through all 8 ports.
    EXPECT_THAT(info, Not(HasSubstr("SSVID:SSDID")));
    EXPECT_EQ(occurrences(run("-flashsupport -info").out, "CNA Information:\n"), 8);
}

TEST_F(OemOperations, WakeOnLanAndPxeTellWhatWasNotSet)
{
    // Clearing the support bits makes port 2 a port that says no. That is told once but is no
    // failure: the other 7 are set and the run ends with 0.
    host.set("/adapters/0/ports/1/support", R"({"set": 0, "set2": 0})");
    const Outcome all = run("-netutils -ai -w1");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(occurrences(all.out, "Successfully set WOL as Wake on Magic Frame \n"), 7);
    EXPECT_EQ(occurrences(all.out, "WOL setting not supported for this adapter/port/OS\n"), 1);
    EXPECT_EQ(host.get("/adapters/3/ports/1/wakeOnLan"), "true");

    EXPECT_EQ(run("-flashsupport -i 99 -p1").status, 103);

    // The fault hits the first port alone, and the run goes on to the others: the setting of that
    // port stays null, as nothing was written, while the last port is set. The status still tells
    // of the failure.
    host.fail("cnaGetInterface", 14, {.adapter = 0, .port = 0});
    EXPECT_EQ(run("-flashsupport -ai -p1").status, 14);
    EXPECT_EQ(host.get("/adapters/0/ports/0/pxe"), "null");
    EXPECT_EQ(host.get("/adapters/3/ports/1/pxe"), "true");

    // A refused write has its own status for each setting: 202 for PXE and 203 for WOL.
    host.fail("cnaSetPXEEnabled", 14, {.adapter = 1});
    EXPECT_EQ(run("-flashsupport -ai -p0").status, 202);
    // A port that cannot tell is not one that says no.
    host.clearFaults();
    host.fail("cnaGetCNAParamSupportInfo", 14, {.adapter = 1});
    for (const auto& [line, status, name] :
         {std::tuple{"-netutils -i 3 -w1", 203, "WOL"}, {"-flashsupport -i 3 -p1", 202, "PXE"}}) {
        const Outcome unknown = run(line);
        EXPECT_EQ(unknown.status, status) << line;
        EXPECT_THAT(unknown.out, HasSubstr(std::string{"Unable to tell whether "} + name +
                                           " can be set on this adapter/port (System error)\n"));
        EXPECT_THAT(unknown.out, Not(HasSubstr("not supported")));
    }
}

// A card or port that the selection may hold and that cannot be reached is named with its reason, and fails the run.
TEST_F(OemOperations, WhatTheSelectionCannotReachIsNamedAndFails)
{
    useIdenticalCards();
    writeFile("board.dat", "board 4710 1.3.0\n");
    // Each row gives the fault, the cards that are still updated and the reason printed. When the
    // ports of card 1 cannot be listed, card 2 is lost as well: port numbers count on from card to
    // card, so no later port has a known number. An unreadable first port of card 1, in contrast,
    // costs that card alone.
    const std::tuple<const char*, FaultScope, std::vector<int>, const char*> cards[] = {
        {"cnaOpenPortByAdapter", {.adapter = 1, .port = 0}, {0, 2}, "its first port is not available"},
        {"cnaGetAdapterPorts", {.adapter = 1}, {0}, "its ports have no number"},
        {"cnaGetAdapterProperties", {.adapter = 2}, {0, 1}, "=== Skipping 3. CNA: it could not be read ===\n"},
    };
    for (const auto& [function, scope, flashed, reason] : cards) {
        host.clearFaults();
        host.fail(function, 14, scope);
        for (const auto& [line, status, call] :
             {std::tuple{"-a new.bin", 194, "cnaLoadFlashImageV3"}, {"-b board.dat", 193, "cnaUpdateBoardConfig"}}) {
            // The subsystem ids match all three cards, so a card that drops out is part of what
            // was asked for. The run has to fail, with 194 for a flash update and 193 for a board
            // configuration, even though other cards were updated.
            const Outcome outcome = run(std::string{"-flashsupport -i 7a31:0a01 "} + line);
            EXPECT_EQ(outcome.status, status) << function << line;
            EXPECT_EQ(adaptersOf(outcome, call), flashed) << function << line;
            EXPECT_THAT(outcome.out, HasSubstr(reason)) << function << line;
            EXPECT_THAT(outcome.out + outcome.err, Not(HasSubstr("No CNAs Detected"))) << function << line;
        }
    }

    // Ports, named where they stand, or where the numbered ones end.
    host.use("demo");
    // Four cards with 2 ports make 8. One unreadable port leaves 7 writes; unreadable ports on the
    // third card leave the 4 ports before it, since those after it have no certain number.
    const std::tuple<const char*, FaultScope, int, const char*> ports[] = {
        {"cnaOpenPortByAdapter", {.adapter = 1, .port = 1}, 7, "Error: 4. CNA Port could not be read.\n"},
        {"cnaGetAdapterPorts", {.adapter = 2}, 4, "Error: The ports of 3. CNA could not be read, and no port after"},
    };
    for (const auto& [function, scope, written, line] : ports) {
        host.clearFaults();
        host.fail(function, 14, scope);
        for (const char* words : {"-netutils -i ALL -w1", "-netutils -ai -w0", "-flashsupport -i ALL -p1"}) {
            const Outcome outcome = run(words);
            EXPECT_EQ(outcome.status, 104) << function << words;
            EXPECT_THAT(outcome.err, HasSubstr(line)) << function << words;
            EXPECT_EQ(outcome.callsTo("cnaSetWOLConfig").size() + outcome.callsTo("cnaSetPXEEnabled").size(),
                      std::size_t(written))
                << function << words;
        }
        const Outcome shown = run("-flashsupport -vi");
        EXPECT_EQ(shown.status, 104) << function;
        EXPECT_THAT(shown.err, HasSubstr(line)) << function;
    }
}

// A location that the library cannot give, by a failure or by an unfilled record, is no 0:0.0.
TEST_F(OemOperations, AnUnreadableLocationIsShownAsUnknownAndFails)
{
    // 14 makes the call fail, while 0 makes it report success with nothing filled in. Both have to
    // look the same to the user, or an unfilled record would pass for a real location.
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetIfResources", answer, {.adapter = 1, .port = 1});
        const Outcome view = run("-flashsupport -vi");
        EXPECT_EQ(view.status, 102) << answer;
        EXPECT_EQ(occurrences(view.out, "    Bus:Device.Function: unknown\n"), 1) << answer;
        EXPECT_THAT(view.out, HasSubstr("    Bus:Device.Function: 5:0.0\n")) << answer;

        const Outcome info = run("-flashsupport -i 4 -info");
        EXPECT_EQ(info.status, 102) << answer;
        EXPECT_THAT(info.out, HasSubstr("    Bus:Device.Function: unknown\n")) << answer;
        EXPECT_THAT(info.out, HasSubstr("Bus:Device.Function    : unknown\n")) << answer;
        EXPECT_THAT(info.out, Not(HasSubstr(": 0\n"))) << answer;
    }
    host.clearFaults();
    EXPECT_EQ(run("-flashsupport -i 4 -info").status, 0);
}

// A port that cannot be placed is not known to be the one meant: nothing is done through it, and the run fails with
// the read's status.
TEST_F(OemOperations, NothingIsDoneThroughAPortThatCannotBePlaced)
{
    for (const VrelStatus answer : {14u, 0u}) {
        const VrelStatus failure = CLI_ERR_CLI_PMXFAIL;
        host.clearFaults();
        host.fail("cnaGetIfResources", answer, {.adapter = 0, .port = 0});
        const Outcome validation = run("-flashsupport -i 1 -val new.bin");
        EXPECT_EQ(validation.status, failure) << answer;
        EXPECT_THAT(validation.out, HasSubstr("Unable to read the PCI location of the port (")) << answer;
        EXPECT_THAT(validation.callsTo("cnaValidateFlashImage"), IsEmpty()) << answer;

        // The first port is left out and the other 7 are still set; the failure is carried to the
        // end of the run.
        const Outcome wake = run("-netutils -i ALL -w1");
        EXPECT_EQ(wake.status, failure) << answer;
        EXPECT_EQ(wake.callsTo("cnaSetWOLConfig").size(), 7u) << answer;

        const Outcome flash = run("-flashsupport -i ALL -a new.bin");
        EXPECT_NE(flash.status, 0u) << answer;
        EXPECT_THAT(flash.out, HasSubstr("Unable to read the PCI location of the port (")) << answer;
        EXPECT_THAT(adaptersOf(flash, "cnaLoadFlashImageV3"), Not(Contains(0))) << answer;
    }
}

// A port whose interface the library cannot confirm is shown as unknown, and nothing is done through it.
TEST_F(OemOperations, AnUnconfirmedInterfaceIsShownAsUnknownAndNothingIsDoneThroughIt)
{
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetInterface", answer, {.adapter = 0, .port = 1});
        const Outcome view = run("-flashsupport -vi");
        EXPECT_EQ(view.status, 102) << answer;
        EXPECT_EQ(occurrences(view.out, "    Interface ID : unknown\n"), 1) << answer;
        EXPECT_EQ(occurrences(view.out, "    Interface ID : \""), 7) << answer;

        const Outcome validated = run("-flashsupport -i 2 -val new.bin");
        EXPECT_EQ(validated.status, 102) << answer;
        EXPECT_THAT(validated.callsTo("cnaValidateFlashImage"), IsEmpty()) << answer;
        EXPECT_THAT(validated.out, Not(HasSubstr("Successfully"))) << answer;

        // The WOL switch asks the library itself first; here the second question is the one that fails.
        host.clearFaults();
        host.fail("cnaGetInterface", answer, {.adapter = 0, .port = 1, .calls = {2}});
        const Outcome woken = run("-netutils -i ALL -w1");
        EXPECT_EQ(woken.status, 102) << answer;
        EXPECT_EQ(woken.callsTo("cnaSetWOLConfig").size(), 7u) << answer;
        EXPECT_EQ(host.get("/adapters/0/ports/1/wakeOnLan"), "null") << answer;
    }
}

// The header shows the PXE setting before a change; a port whose setting cannot be read is left as it is.
TEST_F(OemOperations, APxeSettingThatCannotBeReadLeavesThePortAlone)
{
    for (const VrelStatus fault : {14u}) {
        host.clearFaults();
        host.fail("cnaGetPXEEnabled", fault, {.adapter = 0, .port = 0});
        // WOL is what is asked for, yet the unread PXE setting stops it: both stand in the header,
        // and a port has to be read in full before it is changed.
        const Outcome outcome = run("-netutils -i 1 -w1");
        EXPECT_EQ(outcome.status, 102u) << fault;
        EXPECT_THAT(outcome.out, HasSubstr("    PXE status: Unknown; WOL status: ")) << fault;
        EXPECT_THAT(outcome.out, HasSubstr("Unable to read this port in full; WOL is not set.\n")) << fault;
        EXPECT_THAT(outcome.callsTo("cnaSetWOLConfig"), IsEmpty()) << fault;

        const Outcome all = run("-netutils -i ALL -p1");
        EXPECT_EQ(all.status, 102u) << fault;
        EXPECT_THAT(all.callsTo("cnaSetPXEEnabled"), SizeIs(7)) << fault;
        // The filter takes the start of a recorded call together with its arguments, so it singles
        // out one port.
        EXPECT_THAT(all.callsTo("cnaSetPXEEnabled adapter=0 port=0"), IsEmpty()) << fault;
    }
}

TEST_F(OemOperations, ActivationThatCannotTellFails)
{
    // Both questions come before the reset: whether the chip can be reset, and how the card boots.
    // If either stays unanswered the card is not reset, and the run ends with 197.
    for (const char* function : {"cnaIsChipResetSupported", "cnaGetAdapterBootInfo"}) {
        host.clearFaults();
        host.fail(function, 14, {.adapter = 0});
        const Outcome outcome = run("-flashsupport -asn MVK7100T01");
        EXPECT_EQ(outcome.status, 197) << function;
        EXPECT_THAT(outcome.callsTo("cnaChipReset"), IsEmpty()) << function;
    }
}

TEST_F(OemOperations, RefusedSettingIsNotShownAsSet)
{
    host.fail("cnaSetWOLConfig", 14);
    // Both commands run in one session, so a setting remembered from the refused write would show
    // up in the second. Disabled is counted twice: in the header before the change and in the view
    // after it.
    const Outcome outcome = session([] {
        EXPECT_EQ(command("-netutils -i 1 -w1"), 203);
        EXPECT_EQ(command("-netutils -i 1 -vi"), 0);
    });
    EXPECT_THAT(outcome.out, HasSubstr("Failed to set WOL as Wake on Magic Frame \n"));
    EXPECT_EQ(occurrences(outcome.out, "WOL status: Disabled"), 2);
}

TEST_F(OemOperations, SeveralCardsEndWithASummary)
{
    EXPECT_EQ(run("-flashsupport -i ALL -val new.bin").status, 206);

    // -a and -val fall back to a file of this name when the line gives none.
    writeFile("mv_romimage", readFile("new.bin"));
    const Outcome update = run("-flashsupport -i ALL -a");
    EXPECT_EQ(update.status, 0);
    // Each load is asked not to reset the card. The matcher also passes on an empty list, so it is
    // the summary below, with 1 card updated and 3 skipped, that shows a load took place.
    EXPECT_THAT(update.callsTo("cnaLoadFlashImageV3"), testing::Each(HasSubstr("reset=0")));
    EXPECT_THAT(update.out, EndsWith("    Done with flash update(s).\n"
                                     "    =======================================================\n"
                                     "        Total number of processed cards             : 1\n"
                                     "        Number of successfully flash updated cards : 1\n"
                                     "        Number of skipped cards                    : 3\n"
                                     "    =======================================================\n"
                                     "    Successfully completed flash update operation.\n"));
    EXPECT_EQ(run("-flashsupport -i 1 -val").status, 0);

    // A card that could not be read is not passed over in silence.
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 3});
    // Card 4 is counted as failed and not as skipped, since it might have been one that the image
    // suits, so the run ends with 194.
    const Outcome unread = run("-flashsupport -i ALL -a");
    EXPECT_EQ(unread.status, 194);
    EXPECT_THAT(unread.out, HasSubstr("=== Skipping 4. CNA: it could not be read ===\n"));
    EXPECT_THAT(unread.out, HasSubstr("        Number of cards with failed flash update   : 1\n"));
    host.clearFaults();

    // Asked for by their subsystem ids, the cards that the image does not suit are failures.
    EXPECT_EQ(run("-flashsupport -i 7a31:0a01 -a").status, 194);
    // The ids are printed from their numbers: the first loses its leading zero, and the second is
    // filled to four digits.
    const Outcome none = run("-flashsupport -i 0123:0045 -a");
    EXPECT_EQ(none.status, 201);
    EXPECT_THAT(none.out, EndsWith("        No card found matching 123:0045\n    Failed to update flash operation.\n"));
}

TEST_F(OemOperations, BoardConfigurationIsUpdatedAndRepaired)
{
    writeFile("board.dat", "board 4710 1.3.0\n");
    EXPECT_THAT(run("-flashsupport -i 1 -nob board.dat").callsTo("cnaUpdateBoardConfig"), IsEmpty());
    EXPECT_THAT(run("-flashsupport -i ALL -b board.dat").out, HasSubstr("Number of skipped cards              : 3\n"));
    EXPECT_EQ(host.get("/adapters/0/versions/boardConfig"), R"("1.3.0")");
    // Repair goes through another library function than the update. Port 2 belongs to card 0, so
    // card 0 is the one repaired.
    EXPECT_THAT(adaptersOf(run("-flashsupport -i 2 --boardcfg-repair board.dat"), "cnaReplaceBoardConfig"),
                ElementsAre(0));
    // Port 3 is on card 1, which the file does not suit. With no other card chosen there is
    // nothing to update, hence 201.
    EXPECT_EQ(run("-flashsupport -i 3 -b board.dat").status, 201);
    // A "-i" that names no port selects no card: no port, as for a flash update, and nothing counted.
    for (const char* line : {"-i 0 -b", "-i 9 -b", "-i x -b", "-i 0 -br"}) {
        const Outcome outcome = run(std::string{"-flashsupport "} + line + " board.dat");
        EXPECT_EQ(outcome.status, 103) << line;
        EXPECT_THAT(outcome.out, Not(HasSubstr("processed cards"))) << line;
        EXPECT_THAT(outcome.callsTo("cnaUpdateBoardConfig"), IsEmpty()) << line;
    }

    // Faults 26, 27 and 33 each have a text of their own, while 14 gets the general one; the
    // status is 193 for all four.
    for (const auto& [fault, text] : {std::pair{26, "    Error reading from flash on device.\n"},
                                      {27, "    Error writing to flash on device.\n"},
                                      {33, "    The flash image is corrupt.\n"},
                                      {14, "    Failed to repair board cfg.\n"}}) {
        host.clearFaults();
        host.fail("cnaReplaceBoardConfig", fault);
        const Outcome outcome = run("-flashsupport -i 1 -br board.dat");
        EXPECT_EQ(outcome.status, 193);
        EXPECT_THAT(outcome.out, HasSubstr(text));
    }

    session([] {
        EXPECT_EQ(command("-d new.bin inventory"), 0);
        EXPECT_EQ(command("-flashsupport -i 1 -b board.dat"), 201);
    });
    enableFeatureBit(3);
    EXPECT_THAT(run("-netutils -i 1 -b board.dat").out, HasSubstr("This release does not suppor -b switch\n"));
}

TEST_F(OemOperations, ActivationTellsWhichCardsWereReset)
{
    useIdenticalCards();
    // A disabled first port keeps card 0 from being reset to the end of the test, and booting from
    // the SAN keeps card 1 from it until that setting is taken back below.
    host.set("/adapters/0/ports/0/disabled", "true");
    host.set("/adapters/1/boot/fromSan", "true");

    // Unlike -i, -asn takes a serial number in either case. The disabled port on card 0 does not
    // stop the search from reaching card 2.
    const Outcome behindDisabled = run("-flashsupport -asn mvk7102t03");
    EXPECT_EQ(behindDisabled.status, 0);
    EXPECT_THAT(adaptersOf(behindDisabled, "cnaChipReset"), ElementsAre(2));

    const Outcome bootsFromSan = run("-flashsupport -asn MVK7101T02");
    EXPECT_EQ(bootsFromSan.status, 197);
    EXPECT_EQ(bootsFromSan.out, "Boot settings do not allow to reset this card. Reboot is required for the changes to "
                                "take effect.\nFailed to reset card with serial number: MVK7101T02\n");

    EXPECT_EQ(run("-flashsupport -asn NONE").status, 100);
    EXPECT_EQ(run("-flashsupport -asn all").status, 197);

    host.set("/adapters/1/boot/fromSan", "false");
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 2});
    const Outcome unread = run("-flashsupport -asn all");
    EXPECT_EQ(unread.status, 197);
    EXPECT_THAT(unread.out, StartsWith("=== Skipping 3. CNA: it could not be read ===\n"));
    // Card 2 is unread and card 0 still has its disabled port, so card 1 alone is reset.
    EXPECT_THAT(adaptersOf(unread, "cnaChipReset"), ElementsAre(1));

    // The cards after one that could not be read have no port numbers, and are not reached.
    host.clearFaults();
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 1});
    const Outcome unnumbered = run("-flashsupport -asn all");
    EXPECT_EQ(unnumbered.status, 197);
    EXPECT_THAT(unnumbered.out, StartsWith("=== Skipping 2. CNA: it could not be read ===\n"
                                           "=== Skipping CNA MV4712 (Serial Number: MVK7102T03): its ports have no "
                                           "number, as an adapter before it could not be read ===\n"));
    EXPECT_THAT(adaptersOf(unnumbered, "cnaChipReset"), IsEmpty());
    // With a card unread, the serial number may still belong to it. The message therefore does not
    // say that there is no such card, and the status is 197, not the 100 of an unknown number.
    const Outcome one = run("-flashsupport -asn mvk7102t03");
    EXPECT_EQ(one.status, 197);
    EXPECT_EQ(one.out, "Unable to find the adapter with Serial Number mvk7102t03: an adapter of the host could not be "
                       "read.\n");
}

TEST_F(OemOperations, ActivationOutlivesTheReloadOfAnInteractiveHost)
{
    useIdenticalCards();
    const Outcome outcome = session([] {
        // The function takes writable char pointers, so the words are kept in an array that
        // outlives the call. The first word stands in the place of the program's name, as in main.
        std::string words[] = {"host", "-flashsupport", "-asn", "ALL"};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data()};
        OutputRecord console{};
        console.mode = VREL_OUTPUT_CONSOLE;
        EXPECT_EQ(vrel_GetNonInteractiveArgsOutput(4, argv, &console), 0);
    });
    // The reset of one card must neither end the loop nor spoil the list it runs over: cards 0, 1
    // and 2 each get one reset, in order.
    EXPECT_THAT(adaptersOf(outcome, "cnaChipReset"), ElementsAre(0, 1, 2));
    EXPECT_THAT(outcome.out, HasSubstr("Successful reset for card with serial number: MVK7102T03\n"));
}

TEST_F(OemOperations, ImageListComparesIdsAndChipOfEveryPort)
{
    // Card 0 matches in both respects, card 1 has a chip that the image does not support, and card
    // 2 has a fitting chip but other device ids. With 2 ports on each card, every verdict is
    // counted twice.
    host.set("/adapters", R"([{}, {"chipRevision": "Z9"}, {"family": "Tamsa", "chipRevision": "b0x"}])");
    const Outcome outcome = run("-flashsupport -i 1 -s new.bin");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, HasSubstr("The -i is ignored for option -s\nUsing File              : new.bin\n"));
    EXPECT_EQ(occurrences(outcome.out, "    Interface IDs: ***** MATCH with image file.\n"), 2);
    EXPECT_EQ(occurrences(outcome.out, "image file (Device IDs match: yes; Chip version match: no).\n"), 2);
    EXPECT_EQ(occurrences(outcome.out, "image file (Device IDs match: no; Chip version match: yes).\n"), 2);
    EXPECT_EQ(run("-flashsupport -s absent.bin").status, 1);
}

// After a load that could not read the interfaces every card is unread, and any of them may be one that the image
// supports.
TEST_F(OemOperations, ImageListNamesTheCardsThatCouldNotBeRead)
{
    host.fail("cnaGetInterfacesV2", 14, {.calls = {2}});
    const Outcome outcome = run("-flashsupport -s new.bin");
    EXPECT_EQ(outcome.status, 102);
    // All 4 cards are named, on either stream, and 102 tells that the missing matches are no
    // verdict on the image.
    EXPECT_EQ(occurrences(outcome.out + outcome.err, ": it could not be read ===\n"), 4);
    EXPECT_THAT(outcome.out, Not(HasSubstr("MATCH with image file")));
}

TEST_F(OemOperations, ActivatingAllResetsEachOfTheCardsWithOneSerialNumber)
{
    // The two serial numbers are equal when case is ignored. Finding each card again by its number
    // would reset card 0 twice and card 2 never, so the reset has to go by the card.
    host.set("/adapters", R"([{"serial": "TWIN"}, {}, {"serial": "twin"}])");
    const Outcome outcome = run("-flashsupport -asn all");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(adaptersOf(outcome, "cnaChipReset"), ElementsAre(0, 1, 2));
}

} // namespace
