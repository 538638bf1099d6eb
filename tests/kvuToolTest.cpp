// The KVU tool mode: its device table, its words and its two reports.
#include "support/toolModeTest.h"

#include "vantrel/flash/kvu/deviceTable.h"

namespace {

// Fixture for the KVU mode. Its device table holds one line, which matches adapter 0 of the demo
// host, so an update touches that card alone unless a test rewrites the table or makes the cards
// alike.
class KvuTool : public ToolModeTest {
protected:
    // The four words are vendor, subsystem vendor, device and subsystem device, in the order in
    // which the report prints them as attributes. The version follows the equals sign.
    KvuTool() { writeFile("kvutool.cfg", "7a31 7a31 4710 0a01 = 2.11.0.0\n"); }

    Outcome update(const std::string& words = "") const
    {
        // The extra words come before the fixed ones. A test can so put in a bad mode or output
        // and see it refused, even though a good word for the same key follows.
        return run("-kvutool " + words + " mode=update fwup=new.bin output=stdout");
    }
};

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(KvuDeviceTable, KeepsTheFirst250WellFormedLines)
{
    // An id that does not fit in 16 bits, or is no hexadecimal number, would name another card.
    std::string text = "1 2 3 = 1\n1 2 3 4 5 = 2\n# 1 2 3 4 = 3\n1 2 3 4\n17a31 7a31 4710 0a01 = 4\n"
                       "7a31 7a31 14710 0a01 = 5\n-7a31 7a31 4710 0a01 = 6\n1 2 zz 4 = 7\n"
                       "\tAAAA bbbb\t0cccc 0 = 5.2.10  # new\r\n";
    // One line of the text above is well formed, the one with AAAA. It takes the first place, so
    // of these 250 lines only those numbered 0 to 248 still fit, and the last version kept is
    // "248".
    for (int line = 0; line < 250; ++line)
        text += "1 2 3 4 = " + std::to_string(line) + "\n";

    const DeviceTable table = xmltool_parse_config_text(text);
    ASSERT_THAT(table, SizeIs(250));
    // This line survives although it starts with a tab, writes one id with five digits, and ends
    // in a comment and a carriage return. 0cccc still fits in 16 bits; what counts is the value,
    // not the number of digits.
    EXPECT_THAT(table.front(), testing::FieldsAre(0xAAAA, 0xBBBB, 0xCCCC, 0, "5.2.10"));
    EXPECT_EQ(table.back().version, "248");
}

TEST_F(KvuTool, InventoryKeepsToTheTableUnlessToldOtherwise)
{
    // With a single port on the card the expected report has one Device entry and can be compared
    // as a whole.
    host.set("/adapters/0/portCount", "1");
    // Keys and values are taken in any mix of case, and output may be given twice: the report goes
    // to standard output and to copy.xml.
    EXPECT_EQ(run("-kvutool MODE=Inventory output=stdout output=copy.xml comment=yes").out,
              kDeclaration + R"(<!-- Wayrune (kvutool) version="2.3.00.12" -->
<KVUInventory lang="en">
	<Device vendorID="7a31" subVendorID="7a31" deviceID="4710" subDeviceID="0a01" bus="4" device="0" function="0" display="Morvek MV4712 Adapter" >
	<!-- Active_FW_Version="4.08.14" -->
		<!-- MAC: 02:4d:56:01:00:01 (K5K) -->
		<Application componentType="FRMW" version="02.10.05" display="Morvek MV4712 Adapter"/>
	</Device>
</KVUInventory>
)");
    EXPECT_THAT(readFile("copy.xml"), EndsWith("</KVUInventory>\n"));

    // The model holds an ampersand, angle brackets and quotes. It ends up in attributes of the
    // report, which is well formed only if they are escaped.
    host.set("/adapters/1/model", R"("R&D <\"one\">")");
    for (const std::string word : {"-all", "discoverall=on", "fwup=new.bin"}) {
        const std::string report = run("-kvutool mode=inventory output=stderr " + word).err;
        // Each of the three words lifts the limit to the table. The card with one port gives one
        // entry and the other three give two each, 1 + 3 * 2 = 7.
        EXPECT_EQ(occurrences(report, "<Device "), 7) << word;
        EXPECT_TRUE(isWellFormed(report));
    }

    host.use("empty");
    EXPECT_EQ(run("-kvutool mode=inventory output=stdout").out, kDeclaration + "<KVUInventory lang=\"en\" />\n");
}

TEST_F(KvuTool, UpdateFlashesTheCardsOfTheTable)
{
    host.set("/adapters/0/portCount", "1");
    // Cut down to 16 bits, 17a31 would become 7a31 and match the card. The line has to be dropped
    // instead, so nothing is flashed.
    writeFile("kvutool.cfg", "17a31 7a31 4710 0a01 = 2.11\n");
    EXPECT_THAT(adaptersOf(update()), IsEmpty());

    writeFile("kvutool.cfg", "1 2 3 4 = 1.2.3.4.5\n7a31 7a31 4750 0a01 = 2.21\n7a31 7a31 4810 0a01 = 2.11\n"
                             "7a31 7a31 4710 0a01 = 2.11\n");
    const Outcome outcome = update();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(adaptersOf(outcome), ElementsAre(0));
    EXPECT_EQ(outcome.out, kDeclaration + R"(<KVUExecution lang="en">
	<Device vendorID="7a31" subVendorID="7a31" deviceID="4710" subDeviceID="0a01" bus="4" device="0" function="0" display="Morvek MV4712 Adapter" >
		<Application componentType="FRMW" version="02.11.00" display="Morvek MV4712 Adapter" >
			<Package version="02.11.00"/>
			<SPStatus result="true">
				<Message id="0">Update success.</Message>
			</SPStatus>
		</Application>
	</Device>
	<RebootRequired>1</RebootRequired>
</KVUExecution>
)");
    // The inventory reads the card again after the update and finds 02.11.00 where it showed
    // 02.10.05 before, so the update reached the host and not just the report.
    EXPECT_THAT(run("-kvutool mode=inventory output=stdout").out, HasSubstr("version=\"02.11.00\""));
}

TEST_F(KvuTool, EarlierFailureIsNotHiddenByALaterSuccess)
{
    useIdenticalCards();
    // Only the first of three cards fails. The run goes on to the other two, and their success
    // must not replace the 33 as the final status.
    host.fail("cnaLoadFlashImageV3", 33, {.adapter = 0});
    const Outcome outcome = update();
    EXPECT_EQ(outcome.status, 33);
    EXPECT_THAT(adaptersOf(outcome), ElementsAre(0, 1, 2));
    // Results are listed for each function, not for each card: two functions of the failed card,
    // and 2 * 2 = 4 of the cards that were updated.
    EXPECT_EQ(occurrences(outcome.out, "<Message id=\"1\">Update failed. "), 2);
    EXPECT_EQ(occurrences(outcome.out, "Update success."), 4);
}

TEST_F(KvuTool, AnAdapterThatCannotBeReadLeavesAnIncompleteReportThatSaysSo)
{
    // The OEM discovery lists it as an error of its own.
    const struct {
        const char* line;
        const char* device;
        int listed;
        int status;
    } reports[] = {
        {"-kvutool mode=inventory output=stdout -all", "<Device ", 7, 102},
        {"-flashsupport -d new.bin", "<device>", 4, 191},
    };
    // An unread adapter gets one entry in place of its two functions, so the inventory lists 3 * 2
    // + 1 = 7 devices. The OEM discovery has one entry for each adapter and stays at 4.
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 1});
    for (const auto& [line, device, listed, status] : reports) {
        const Outcome partial = run(line);
        EXPECT_EQ(partial.status, status) << line;
        EXPECT_EQ(occurrences(partial.out, device), listed) << line;
        EXPECT_TRUE(isWellFormed(partial.out)) << line;
    }

    host.clearFaults();
    host.fail("cnaGetAdapterProperties", 14);
    const Outcome none = run("-kvutool mode=inventory output=stdout");
    EXPECT_EQ(none.status, 102);
    // The table names one card only, yet four entries are expected. An adapter whose properties
    // cannot be read cannot be compared with the table, so it is listed and not silently left out.
    EXPECT_EQ(occurrences(none.out, "<!-- Unable to read this adapter. -->"), 4);
    EXPECT_TRUE(isWellFormed(none.out));

    host.clearFaults();
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 0});
    const Outcome updated = update();
    EXPECT_EQ(updated.status, 191);
    // The unread adapter is the very card that the table names. It must not be flashed unseen, and
    // the report has to hold one failure for it.
    EXPECT_THAT(adaptersOf(updated), IsEmpty());
    EXPECT_EQ(occurrences(updated.out, "<Message id=\"1\">Update failed. The adapter could not be read.</Message>"), 1);
    EXPECT_TRUE(isWellFormed(updated.out));
}

// An empty report, or one without the card that was to be updated, would pass for a true one.
TEST_F(KvuTool, WhatCouldNotBeReadOrUpdatedIsNeverAnEmptySuccess)
{
    host.fail("cnaGetNumberOfAdapters", 14);
    for (const char* mode : {"inventory", "update fwup=new.bin"}) {
        const Outcome none = run(std::string{"-kvutool output=stdout mode="} + mode);
        EXPECT_EQ(none.status, 102) << mode;
        EXPECT_TRUE(isWellFormed(none.out)) << mode;
    }

    host.clearFaults();
    // The card matches the table but its first port is disabled, so it is reported as failed and
    // not skipped.
    host.set("/adapters/0/ports/0/disabled", "true");
    const Outcome disabled = update();
    EXPECT_EQ(disabled.status, 191);
    EXPECT_THAT(adaptersOf(disabled), IsEmpty());
    EXPECT_THAT(disabled.out, HasSubstr("Update failed. The first port of this adapter is not available."));

    host.set("/adapters/0/ports/0/disabled", "false");
    host.fail("cnaGetFlashImageVersion", 14);
    const Outcome unreadable = update();
    EXPECT_EQ(unreadable.status, 191);
    EXPECT_THAT(unreadable.out, HasSubstr("<!-- Unable to read the version of the image; nothing was updated. -->"));
    EXPECT_THAT(adaptersOf(unreadable), IsEmpty());
    // Without this check the comparison below would also hold for a report that lists no device at
    // all, as 0 equals 0.
    EXPECT_GT(occurrences(unreadable.out, "<Device "), 0);
    EXPECT_EQ(occurrences(unreadable.out, "Update failed. Unable to read the version of the image."),
              occurrences(unreadable.out, "<Device "));

    host.clearFaults();
    host.fail("cnaLoadFlashImageV3", 33, {.adapter = 0});
    EXPECT_THAT(update().out, HasSubstr("<Message id=\"1\">Update failed. "));

    // The update stands; the reset that could not be asked for is not passed over in silence.
    host.clearFaults();
    host.fail("cnaIsChipResetSupported", 14);
    const Outcome unresettable = update();
    // Failing to learn whether the chip can be reset does not undo a finished update, so the
    // status stays 0. The image is loaded with reset=0, and a comment in the report tells the
    // reader that the card was not reset.
    EXPECT_EQ(unresettable.status, 0);
    EXPECT_THAT(unresettable.calls, Contains(StartsWith("cnaLoadFlashImageV3 adapter=0 reset=0 ")));
    EXPECT_THAT(unresettable.out, HasSubstr("<!-- The card was not reset: unable to tell whether it can be. -->"));
}

// A card whose first function cannot be placed is not flashed, as nobody could tell from the report which card it was.
// A function after the update that cannot be placed fails the report, and the update stands.
TEST_F(KvuTool, ACardThatCannotBePlacedIsNotFlashed)
{
    host.set("/adapters/0/portCount", "2");
    for (const VrelStatus status : {14u, 0u}) {
        host.clearFaults();
        // The calls field limits the fault to the first query on this adapter, the one for its
        // first function. The update has to stop there, before any load.
        host.fail("cnaGetIfResources", status, {.adapter = 0, .calls = {1}});
        const Outcome first = update();
        EXPECT_EQ(first.status, CLI_ERR_CLI_PMXFAIL);
        EXPECT_THAT(adaptersOf(first), IsEmpty());
        EXPECT_THAT(first.out, HasSubstr("<!-- Unable to read the PCI location of this function. -->"));
        EXPECT_TRUE(isWellFormed(first.out));

        host.clearFaults();
        // Now the first query succeeds and the second fails. By then the card has been flashed, so
        // the report keeps the success message while the status still becomes a failure.
        host.fail("cnaGetIfResources", status, {.adapter = 0, .calls = {2}});
        const Outcome second = update();
        EXPECT_EQ(second.status, CLI_ERR_CLI_PMXFAIL);
        EXPECT_THAT(adaptersOf(second), ElementsAre(0));
        EXPECT_THAT(second.out, HasSubstr("<Message id=\"0\">Update success.</Message>"));
    }
}

// Without the host's interfaces the load cannot read a card: a failed list, or an empty one while the ports name
// theirs. Every report still has an entry for each of the four cards, and fails.
TEST_F(KvuTool, AReportWithoutTheHostsInterfacesListsEveryCardAsUnread)
{
    // This run writes the discovery file that the last row below takes as its input. It has to
    // come before the fault is set, as it must describe cards that could be read.
    ASSERT_EQ(run("-flashsupport -d new.bin in.xml").status, 0);
    const struct {
        const char* line;
        // The file that holds the report, for a command that writes one; the other rows are judged
        // by their standard output.
        const char* report;
        const char* unread;
        int status;
    } reports[] = {
        {"-kvutool mode=inventory output=stdout -all", "", "<!-- Unable to read this adapter. -->", 102},
        {"-kvutool mode=update fwup=new.bin output=stdout comment=1", "",
         "Update failed. The adapter could not be read.", 191},
        {"-flashsupport -d new.bin", "", "<message value=\"Error. The adapter could not be read\" />", 191},
        {"-updtdiscover new.bin", "", "<message value=\"Error. The adapter could not be read\" />", 191},
        // Its rows name the cards, which the load may or may not have read before the interfaces.
        {"-flashsupport -u new.bin in.xml out.xml", "out.xml", "<action value=\"error\" />", 191},
    };
    // 14 makes the list of interfaces fail, while 0 is the case of an empty list next to ports
    // that name their interfaces. The five commands have to treat both alike.
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetInterfacesV2", answer);
        for (const auto& [line, file, unread, status] : reports) {
            const Outcome outcome = run(line);
            const std::string report = *file == '\0' ? outcome.out : readFile(file);
            EXPECT_EQ(outcome.status, status) << line << ", " << answer;
            EXPECT_EQ(occurrences(report, unread), 4) << line << ", " << answer << "\n" << report;
            EXPECT_TRUE(isWellFormed(report)) << line;
            EXPECT_THAT(adaptersOf(outcome), IsEmpty()) << line;
            // Nothing was flashed, so no report may ask for a reboot.
            EXPECT_THAT(report, Not(HasSubstr("<RebootRequired>"))) << line;
        }
    }

    // A count of adapters that could not be read is no host without adapters: the read's own status says why.
    host.fail("cnaGetNumberOfAdapters", 14);
    for (const char* line : {"-flashsupport -d new.bin", "-updtdiscover new.bin"})
        EXPECT_EQ(run(line).status, 102) << line;
    // A host that really has no adapters answers 103. Together with the 102 above this keeps "none
    // there" apart from "could not be counted".
    host.use("empty");
    EXPECT_EQ(run("-flashsupport -d new.bin").status, 103);
    EXPECT_EQ(run("-updtdiscover new.bin").status, 103);
}

TEST_F(KvuTool, RefusesAFileNameTooLongForAPath)
{
    const std::string name = std::string(261, 'n');
    for (const std::string& word : {"output=" + name, "fwdump=" + name}) {
        const Outcome outcome = update(word);
        EXPECT_EQ(outcome.status, 110) << word;
        // The name is refused before the flash starts, so a card is not changed when its report or
        // dump could not be written.
        EXPECT_THAT(adaptersOf(outcome), IsEmpty()) << word;
    }
}

TEST_F(KvuTool, MacFilterPicksOneAdapter)
{
    useIdenticalCards();
    // The address belongs to the second function of adapter 1. The filter looks at both functions,
    // but the card is loaded once as a whole. With identical cards the table would let three
    // through, so the choice is the filter's alone.
    const Outcome outcome = update("mac=02:4d:56:02:00:02 comment=1");
    EXPECT_THAT(adaptersOf(outcome), ElementsAre(1));
    EXPECT_THAT(outcome.out, HasSubstr("\t<!-- comparing 02:4d:56:02:00:02 with 02:4d:56:02:00:02 (equal) -->\n"));
    EXPECT_TRUE(isWellFormed(outcome.out));
}

TEST_F(KvuTool, RefusalsComeBeforeAnyFlash)
{
    // Three kinds of refusal: 1 for an address that cannot be parsed, 110 for a file that cannot
    // be opened, and 100 for a word or value that is not understood.
    const std::pair<const char*, VrelStatus> cases[] = {
        {"mac=nonsense", 1},      {"output=absent/out.xml", 110},
        {"fwup=absent.bin", 110}, {"mode=other", 100},
        {"output=", 100},         {"word", 100},
    };
    for (const auto& [word, status] : cases) {
        const Outcome outcome = update(word);
        EXPECT_EQ(outcome.status, status) << word;
        EXPECT_THAT(adaptersOf(outcome), IsEmpty()) << word;
    }
    EXPECT_THAT(update("output=absent/out.xml").err,
                HasSubstr("Error: Unable to open file for writing: absent/out.xml\n"));
    EXPECT_EQ(run("-kvutool mode=update").status, 100);

    // The file exists but holds no image. Unlike an absent file, which ends with 110 before any
    // report, this one gives a full report with status 191.
    writeFile("new.bin", "no image");
    const Outcome unreadable = update();
    EXPECT_EQ(unreadable.status, 191);
    EXPECT_THAT(unreadable.out,
                StartsWith(kDeclaration + "<KVUExecution lang=\"en\">\n\t<!-- Unable to read the version "
                                          "of the image; nothing was updated. -->\n"));
    EXPECT_THAT(unreadable.out, HasSubstr("Update failed. Unable to read the version of the image."));
    EXPECT_THAT(unreadable.out, Not(HasSubstr("Update success.")));
}

TEST_F(KvuTool, TellsTheProgramAndThePackageVersion)
{
    EXPECT_EQ(run("-kvutool").out, "2.3.00.12\n");
    // Once mode=ver is given the stray word after it does no harm, while the same kind of word in
    // an update is refused with 100.
    EXPECT_EQ(run("-kvutool mode=ver not-read").out, "2.3.00.12\n");
    session([] { EXPECT_STREQ(vrel_xmltool_getPackageVersion(), "2.11.0.0"); });
}

} // namespace
