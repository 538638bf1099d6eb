// The OEM discovery report, and the batch update that an edited report drives.
#include "support/toolModeTest.h"

#include <filesystem>
#include <regex>

namespace {

// Fixture for the tests below. Most of them go through the same loop: decide runs a discovery and
// stores the edited report as in.xml, editInput may damage it, an update run reads in.xml and
// writes out.xml, and values picks the result out of that. The host must be in its intended state
// before decide, since in.xml describes the cards as they are at that moment; faults and changes
// meant for the update come after it.
class OemReport : public ToolModeTest {
protected:
    // The values of every element of that name, in order.
    static std::vector<std::string> values(const std::string& report, const std::string& element)
    {
        // The opening bracket anchors the name, so asking for version does not also return
        // active_version. Exactly one space is expected before value, and the text comes back as
        // written, with its escapes still in place.
        const std::regex pattern{"<" + element + " value=\"([^\"]*)\""};
        std::vector<std::string> found;
        // The default-constructed iterator marks the end. Both the pattern and the report must
        // outlive the loop, as the iterator only refers to them.
        for (std::sregex_iterator match{report.begin(), report.end(), pattern}, end; match != end; ++match)
            found.push_back((*match)[1]);
        return found;
    }

    // Plays the update manager: discovers, and writes its decision for each device into in.xml.
    void decide(const std::vector<std::string>& actions, const std::string& form = "") const
    {
        // A failed assertion returns from this function only, not from the calling test, and such
        // assertions need a function that returns void. Discovery has to answer 0 here, so no card
        // may be in error yet.
        ASSERT_EQ(run("-flashsupport -d new.bin in.xml " + form).status, 0);
        std::string report = readFile("in.xml");
        const std::string tag = "<action value=\"";
        // The position moves from one action value to the next, which ties the n-th decision to
        // the n-th device. A shorter list leaves the remaining devices with the action that
        // discovery proposed, so an empty list accepts the report unchanged. The list must not be
        // longer than the number of devices, because each search is expected to find a tag.
        std::size_t at = 0;
        for (const std::string& action : actions) {
            at = report.find(tag, at) + tag.size();
            report.replace(at, report.find('"', at) - at, action);
        }
        writeFile("in.xml", report);
    }

    // The pattern is a regular expression and only its first match is replaced, so an edit reaches
    // the first device that has the text. An empty replacement deletes it, and a pattern without a
    // match leaves the file as it was.
    void editInput(const std::string& pattern, const std::string& replacement) const
    {
        writeFile("in.xml", std::regex_replace(readFile("in.xml"), std::regex{pattern}, replacement,
                                               std::regex_constants::format_first_only));
    }
};

// The whole text is compared, tabs and the uneven spaces before the closing slashes included, so
// any change of layout fails here.
TEST_F(OemReport, DiscoveryIsExactAndAloneOnStandardOutput)
{
    // One card with one port keeps the expected text short. The port's description is what comes
    // back as product_id; the values not given here, such as the serial number, come from the
    // simulated host.
    host.set("/adapters", R"([{"portCount": 1, "ports": [{"description": "Uplink"}]}])");
    const std::string expected = R"(<?xml version="1.0" encoding="utf-8"?>
<rz_rom_discovery version="2.3.00.12">
	<type value="MORVEK_NIC"  />
	<alt_name value="RZ MV6xxx Series Morvek Online Firmware Upgrade Utility"  />
	<version value="2.3.00.12"  />
	<takes_effect value="deferred" />
	<devices>
		<device>
			<device_id value="7a31.4710.7a31.0a01"  />
			<activate_now value="true"  />
			<activate_requires_reboot value="false"  />
			<device_sn value="MVK7100T01"  />
			<venid value="7a31"  />
			<devid value="4710"  />
			<subvenid value="7a31"  />
			<subdevid value="0a01"  />
			<busnumber value="04"  />
			<devicenumber value="00"  />
			<slotnumber value="00"  />
			<nictype value="MV4712"  />
			<fw_item>
				<type value="ROM" />
				<firmware_id value="c1.2.0-f7.03.04" />
				<version value="2.11.0" />
				<active_version value="2.10.5" />
				<action value="upgrade" />
				<duration value="220" />
				<message value="" />
				<shared value="no" />
			</fw_item>
		<ports>
			<port>
				<port_id value="Ethernet 1" />
				<macaddress value="02:4d:56:01:00:01" />
				<product_id value="Uplink" />
				<funcnumber value="00" />
			</port>
		</ports>
		</device>
	</devices>
</rz_rom_discovery>
)";
    // Three spellings of the command must give the same bytes. In the last one the word INVENTORY
    // stands where a file name could, and the report still goes to standard output.
    for (const char* line : {"-flashsupport /D new.bin", "-d new.bin", "-updtdiscover new.bin INVENTORY"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0) << line;
        EXPECT_EQ(outcome.out, expected) << line;
    }
    // With a file named, the same text goes there and standard output stays empty.
    EXPECT_EQ(run("-updtdiscover new.bin report.xml").out, "");
    EXPECT_EQ(readFile("report.xml"), expected);

    // The K5 form places the address, product and function number of the port directly in the
    // device, between the other elements, instead of in a list of ports.
    ASSERT_EQ(run("-flashsupport -d new.bin k5.xml -k5").status, 0);
    EXPECT_THAT(readFile("k5.xml"), HasSubstr(R"(			<subdevid value="0a01"  />
			<macaddress value="02:4d:56:01:00:01" />
			<product_id value="Uplink" />
			<busnumber value="04"  />
			<devicenumber value="00"  />
			<funcnumber value="00" />
			<slotnumber value="00"  />
)"));
    // The expression is an alternation, so finding any one of the three texts fails the test.
    // Without the serial number and the activation elements, a K5 row cannot single out one card,
    // nor say whether to activate.
    EXPECT_THAT(readFile("k5.xml"), Not(testing::ContainsRegex("activate_|device_sn|<ports>")));
}

// The image holds 2.11.0. A card at 2.11 counts as equal and gets rewrite, one at 3.0.0 is newer
// and gets downgrade, the Tamsa card is skipped although its 3.1.17 is newer too, and an empty
// version is an error.
TEST_F(OemReport, ActionFollowsTheVersions)
{
    host.set("/adapters", R"([{"versions": {"flash": "2.11"}}, {"versions": {"flash": "3.0.0"}}, {"family": "Tamsa"},
                              {"versions": {"flash": ""}}])");
    // One card in error is enough for status 191, but the report is still printed with the rows of
    // the other cards.
    const Outcome outcome = run("-flashsupport -d new.bin");
    EXPECT_EQ(outcome.status, 191);
    EXPECT_THAT(values(outcome.out, "action"), ElementsAre("rewrite", "downgrade", "skip", "error"));
    EXPECT_THAT(values(outcome.out, "active_version"), ElementsAre("2.11.0.0", "3.0.0", "3.1.17", ""));

    EXPECT_EQ(run("-flashsupport -d absent.bin").status, 110);
    EXPECT_EQ(run("-d absent.bin").status, 110);
}

// The decision is spelled with a capital to show that case does not matter when it is read, and
// that the output report repeats it as it was written.
TEST_F(OemReport, UpdateFlashesTheMarkedCardOnlyInBothForms)
{
    for (const std::string form : {"", "-k5"}) {
        useIdenticalCards();
        decide({"skip", "Upgrade", "skip"}, form);
        const Outcome outcome = run("-flashsupport -u new.bin in.xml out.xml " + form);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(adaptersOf(outcome), ElementsAre(1)) << form;
        // The K5 report has no activate_now element, and there the image is loaded without a
        // reset. In the standard form discovery wrote true for it, so the load asks for one.
        EXPECT_THAT(outcome.callsTo("cnaLoadFlashImageV3"), Contains(HasSubstr(form.empty() ? "reset=1" : "reset=0")));
        EXPECT_THAT(values(readFile("out.xml"), "action"), ElementsAre("skip", "Upgrade", "skip"));
        // A new discovery confirms the result on the cards themselves: only the middle one moved
        // from 2.10.5 to 2.11.0.
        EXPECT_THAT(values(run("-d new.bin").out, "active_version"), ElementsAre("2.10.5", "2.11.0", "2.10.5"));
    }
}

// The serial number alone cannot tell these cards apart. If each took the first row with its
// serial number, all three would read upgrade and card 1 would be flashed as well; the expected
// list is 0 and 2.
TEST_F(OemReport, CardsWithOneSerialNumberEachObeyTheirOwnRow)
{
    host.set("/adapters", R"([{"serial": "TWIN"}, {"serial": "TWIN"}, {"serial": "TWIN"}])");
    decide({"upgrade", "skip", "upgrade"});
    EXPECT_THAT(adaptersOf(run("-flashsupport -u new.bin in.xml out.xml")), ElementsAre(0, 2));
}

// The input is written before the host is changed, so its rows were not made for these three
// cards. The first row is the one marked upgrade, and each of the three takes it, since nothing in
// the K5 form ties a row to a single card.
TEST_F(OemReport, OneRowOfTheK5FormServesAllCardsOfItsKind)
{
    decide({"upgrade"}, "-k5");
    useIdenticalCards();
    EXPECT_THAT(adaptersOf(run("-flashsupport -u new.bin in.xml out.xml -k5")), ElementsAre(0, 1, 2));
}

// Five cards are set up to end in four different failures and one success, to show that a failure
// stops neither the cards after it nor the report.
TEST_F(OemReport, EachDeviceReportsItsOwnFailure)
{
    host.set("/adapters", "[{}, {}, {}, {}, {}]");
    decide({"upgrade", "burn", "upgrade", "upgrade", "upgrade"});
    // Only the first match is edited, so the bad value belongs to card 0. Card 1 already has the
    // unknown action burn.
    editInput("activate_now value=\"true", "activate_now value=\"perhaps");
    // This must follow decide: the input keeps the old serial number, so card 2 finds no row and
    // its old row finds no card. That is why five cards give six rows in the output.
    host.set("/adapters/2/serial", R"("OTHER")");
    host.fail("cnaLoadFlashImageV3", 33, {.adapter = 3});

    const Outcome outcome = run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(outcome.status, 191);
    // Cards 0 to 2 are turned away before the library is asked to load anything. Card 3 is listed
    // because its load was attempted, though it failed.
    EXPECT_THAT(adaptersOf(outcome), ElementsAre(3, 4));
    // The row of the card whose serial number changed is one that no card took.
    EXPECT_THAT(values(readFile("out.xml"), "action"),
                ElementsAre("error", "error", "error", "error", "upgrade", "error"));
    EXPECT_THAT(values(readFile("out.xml"), "message"),
                ElementsAre("User or application Error. Suspected activate_now value.",
                            "User Error. Suspected action command value.",
                            "Error. Unable to find matching adapter in input xml file",
                            StartsWith("Flash update Error: "), "", "Error. Unable to find this adapter on the host"));
}

// Input that breaks the structure of the report is refused as a whole with status 196, unlike a
// bad value in one row, which costs only that device.
TEST_F(OemReport, BadInputFlashesNothing)
{
    const struct {
        const char* removed;
        const char* message;
    } cases[] = {
        {"<rz_rom_discovery", "Unable to find mandatory tag: <rz_rom_discovery ... /> \n"},
        {"MORVEK_NIC", "Unable to find mandatory tag: <type value=\"MORVEK_NIC\" /> \n"},
        {"</device>", "Mismatch between count for tags: <device>(4) vs. </device>(3) /> \n"},
        {"<action", "Unable to find mandatory tag: <action value ... /> for device 1\n"},
        {"<device_id", "Unable to find mandatory tag: <device_id ... /> for device 1\n"},
        {"<device_sn", "Unable to find mandatory tag: <device_sn ... /> for device 1\n"},
    };
    // Each case needs a fresh report, because the previous edit is still in in.xml. Removing one
    // closing tag from the four devices gives the 4 against 3 of the expected message, and devices
    // are counted from 1.
    for (const auto& [removed, message] : cases) {
        decide({});
        editInput(removed, "");
        const Outcome outcome = run("-flashsupport -u new.bin in.xml out.xml");
        EXPECT_EQ(outcome.status, 196) << removed;
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, HasSubstr(std::string{"Error: "} + message));
        EXPECT_THAT(adaptersOf(outcome), IsEmpty());
    }
    EXPECT_THAT(run("-flashsupport -u new.bin absent.xml").err,
                HasSubstr("Error: Unable to open file for reading: absent.xml\n"));

    // An input cut short, even between two devices, may have lost the decisions of those that follow.
    decide({"upgrade", "upgrade", "upgrade", "upgrade"});
    // The first cut drops the closing root tag and the end of the line before it. The second keeps
    // the first device complete, with its 9-character closing tag and the line break. The third
    // keeps 15 of the 19 characters of the root's closing tag, so every row is intact and the
    // input must still be refused.
    const std::string whole = readFile("in.xml");
    for (const std::string& cut : {whole.substr(0, whole.size() - 25), whole.substr(0, whole.find("</device>") + 10),
                                   whole.substr(0, whole.rfind("</rz_rom_discovery>") + 15)}) {
        writeFile("in.xml", cut);
        for (const char* form : {"", " -k5"}) {
            const Outcome outcome = run(std::string{"-flashsupport -u new.bin in.xml out.xml"} + form);
            EXPECT_EQ(outcome.status, 196) << cut;
            EXPECT_THAT(outcome.err, HasSubstr("Unable to find mandatory tag: </rz_rom_discovery> at the end"));
            EXPECT_THAT(adaptersOf(outcome), IsEmpty());
        }
    }

    // A complete report without devices is valid input with nothing to do: the status is 0 and no
    // output report is created. The missing file also shows that the refused runs above wrote
    // none.
    writeFile("in.xml",
              "<rz_rom_discovery>\n<type value=\"MORVEK_NIC\" />\n<devices>\n</devices>\n</rz_rom_discovery>");
    EXPECT_EQ(run("-flashsupport -u new.bin in.xml out.xml").status, 0);
    EXPECT_FALSE(exists("out.xml"));
}

// Then there is no report at all, and nothing is flashed.
TEST_F(OemReport, ReportThatCannotBeWrittenIsAFailure)
{
    decide({"upgrade", "upgrade", "upgrade", "upgrade"});
    // A folder is refused before anything is flashed, and not when the report is to take its place.
    for (const char* file : {"absent/out.xml", "."}) {
        for (const std::string words : {"-flashsupport -u new.bin in.xml ", "-flashsupport -d new.bin ", "-d new.bin ",
                                        "-updtdiscover new.bin "}) {
            const std::string line = words + file;
            const Outcome outcome = run(line);
            EXPECT_EQ(outcome.status, 110) << line;
            EXPECT_EQ(outcome.out, "") << line;
            EXPECT_THAT(outcome.err, HasSubstr(std::string{"Error: Unable to open file for writing: "} + file + "\n"))
                << line;
            EXPECT_THAT(adaptersOf(outcome), IsEmpty()) << line;
        }
    }
    // On Linux this device can be opened but every write to it fails for lack of space, so the
    // error shows only while writing and must still reach the status.
    EXPECT_EQ(run("-flashsupport -d new.bin /dev/full").status, 110);
}

// A card that boots from SAN is not reset, whatever the input asks for, and both reports have to
// say so.
TEST_F(OemReport, ACardThatBootsFromSanIsNeverSaidToActivateNow)
{
    useIdenticalCards();
    host.set("/adapters/1/boot", R"({"fromSan": true})");
    const std::string discovered = run("-flashsupport -d new.bin").out;
    EXPECT_THAT(values(discovered, "activate_now"), ElementsAre("true", "false", "true"));
    EXPECT_THAT(values(discovered, "activate_requires_reboot"), ElementsAre("false", "true", "false"));

    decide({"skip", "upgrade", "skip"});
    // Every false in the input becomes true, which asks for card 1 to be activated at once and
    // also marks the two skipped cards as needing a reboot.
    writeFile("in.xml", std::regex_replace(readFile("in.xml"), std::regex{"value=\"false\""}, "value=\"true\""));
    const Outcome outcome = run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.callsTo("cnaLoadFlashImageV3"), ElementsAre(HasSubstr("adapter=1 reset=0")));
    // The card that was flashed gets its activate_now from its real state, so it is false again.
    // The skipped rows keep the values of the input, which is why all three say below that a
    // reboot is required.
    EXPECT_THAT(values(readFile("out.xml"), "activate_now"), ElementsAre("true", "false", "true"));
    EXPECT_THAT(values(readFile("out.xml"), "activate_requires_reboot"), ElementsAre("true", "true", "true"));
}

// A card with a disabled first port, or one that cannot be opened, must not vanish from the
// report. The cases run on one in.xml, written while all three cards could still be read.
TEST_F(OemReport, ACardThatCannotBeReachedIsInTheReportAsAnError)
{
    useIdenticalCards();
    decide({"upgrade", "upgrade", "upgrade"});
    host.set("/adapters/0/ports/0/disabled", "true");

    const Outcome discovery = run("-flashsupport -d new.bin");
    EXPECT_EQ(discovery.status, 191);
    // The card that cannot be reached moves behind the others, so the row of card 0 comes last
    // here and in the update's report.
    EXPECT_THAT(values(discovery.out, "device_sn"), ElementsAre("MVK7101T02", "MVK7102T03", "MVK7100T01"));
    EXPECT_THAT(values(discovery.out, "message"), Contains("Error. The first port of this adapter is not available"));
    EXPECT_TRUE(isWellFormed(discovery.out));

    const Outcome update = run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(update.status, 191);
    EXPECT_THAT(adaptersOf(update), ElementsAre(1, 2));
    const std::string report = readFile("out.xml");
    EXPECT_THAT(values(report, "device_sn"), ElementsAre("MVK7101T02", "MVK7102T03", "MVK7100T01"));
    EXPECT_THAT(values(report, "action"), ElementsAre("upgrade", "upgrade", "error"));
    EXPECT_EQ(values(report, "message").back(), "Error. The first port of this adapter is not available");
    EXPECT_TRUE(isWellFormed(report));

    // The port is enabled again so that the fault on card 2 stands alone. Its row then finds no
    // card, and the message does not claim that the card is absent, since one of the host's
    // adapters could not be read.
    host.set("/adapters/0/ports/0/disabled", "false");
    host.fail("cnaOpenAdapter", 14, {.adapter = 2});
    run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(values(readFile("out.xml"), "message").back(),
              "Error. Unable to find this adapter: an adapter of the host could not be read");

    // Without this the fault on card 2 would remain beside the new one on card 1.
    host.clearFaults();
    host.fail("cnaOpenAdapter", 14, {.adapter = 1});
    EXPECT_EQ(run("-flashsupport -u new.bin in.xml out.xml").status, 191);
    // Port numbers run on from card to card, so once card 1 cannot be read, the numbers of card 2
    // are unknown and it is an error too, while card 0 in front of them is updated normally.
    EXPECT_THAT(values(readFile("out.xml"), "message"),
                ElementsAre("", "Error. Unable to find this adapter: an adapter of the host could not be read",
                            "Error. The ports of this adapter have no number: an adapter before it could not be read"));
    EXPECT_THAT(values(run("-flashsupport -d new.bin").out, "message"),
                ElementsAre(testing::_, "Error. The adapter could not be read",
                            "Error. The ports of this adapter have no number: an adapter before it could not be read"));
}

// The update itself succeeds with status 0. Only the activation is held back, and the report asks
// for a reboot instead.
TEST_F(OemReport, AnUpdateWhoseResetCouldNotBeAskedForSaysSo)
{
    useIdenticalCards();
    decide({"upgrade", "skip", "skip"});
    host.fail("cnaIsChipResetSupported", 14);
    const Outcome update = run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(update.status, 0);
    EXPECT_THAT(update.calls, Contains(StartsWith("cnaLoadFlashImageV3 adapter=0 reset=0 ")));
    const std::string report = readFile("out.xml");
    EXPECT_EQ(values(report, "activate_now").front(), "false");
    EXPECT_EQ(values(report, "message").front(),
              "Not activated: unable to tell whether the card can be reset. Reboot to activate");

    // When only the report's own question fails, the update that follows keeps to what the report said.
    for (const char* function : {"cnaIsChipResetSupported", "cnaGetAdapterBootInfo"}) {
        SCOPED_TRACE(function);
        host.clearFaults();
        // Only the first call fails, so a later question would be answered. The update must not
        // act on that better answer: it would reset a card whose report says that it was not
        // activated.
        host.fail(function, 14, {.calls = {1}});
        const Outcome first = run("-flashsupport -u new.bin in.xml out.xml");
        EXPECT_EQ(first.status, 0);
        EXPECT_THAT(first.calls, Contains(StartsWith("cnaLoadFlashImageV3 adapter=0 reset=0 ")));
        EXPECT_THAT(first.calls, Not(Contains(StartsWith("cnaChipReset"))));
        const std::string written = readFile("out.xml");
        EXPECT_EQ(values(written, "activate_now").front(), "false");
        EXPECT_EQ(values(written, "activate_requires_reboot").front(), "true");
        EXPECT_EQ(values(written, "message").front(),
                  "Not activated: unable to tell whether the card can be reset. Reboot to activate");
    }
}

// The message names the step that failed, and for the image check it also gives the library's
// status in words.
TEST_F(OemReport, AnErrorSaysWhatFailed)
{
    host.fail("cnaValidateFlashImage", 14, {.adapter = 0});
    const Outcome invalid = run("-flashsupport -d new.bin");
    EXPECT_EQ(invalid.status, 191);
    EXPECT_EQ(values(invalid.out, "action").front(), "error");
    EXPECT_EQ(values(invalid.out, "message").front(),
              "Error. Unable to validate the image for this adapter (System error)");

    host.clearFaults();
    host.fail("cnaGetFlashImageVersion", 14);
    EXPECT_EQ(values(run("-flashsupport -d new.bin").out, "message").front(),
              "Error. Unable to read the version of the image");

    // The missing image, or a folder in its place, is reported before anything else is looked at:
    // in.xml does not exist in this test, yet the message is about the image. No report may be
    // left behind either.
    for (const char* line : {"-flashsupport -d nothere.img report.xml", "-flashsupport -u nothere.img in.xml out.xml",
                             "-flashsupport -d .", "-flashsupport -u . in.xml", "-updtdiscover . report.xml"}) {
        const Outcome missing = run(line);
        EXPECT_EQ(missing.status, 110) << line;
        EXPECT_EQ(missing.out, "") << line;
        EXPECT_THAT(missing.err, HasSubstr("Error: Unable to find/read file: ")) << line;
        EXPECT_FALSE(std::filesystem::exists(path("report.xml"))) << line;
    }
}

// A query that fails, or that answers success and fills nothing in, leaves its value unknown: written as such, named in
// the card's message, never a plausible value, and never the action.
TEST_F(OemReport, WhatTheLibraryCannotTellIsUnknown)
{
    struct Case {
        const char* function;
        const char* element;
        const char* written;
        const char* named;
    };
    // Each row names the function that fails, the element that depends on it, the text expected
    // there and a part of the message. For the two questions about the reset the cautious answer
    // is written: no activation now, and a reboot required.
    for (const Case& each : std::initializer_list<Case>{
             {"cnaIsChipResetSupported", "activate_now", "false", "whether the card can be reset"},
             {"cnaGetAdapterBootInfo", "activate_requires_reboot", "true", "whether the card can be reset"},
             {"cnaGetIfResources", "busnumber", "unknown", "the PCI location"},
             {"cnaGetInterface", "port_id", "unknown", "the name of a port"},
             {"cnaValidateFlashImage", "action", "error", "Unable to validate the image"},
         }) {
        // Left as they went to the library, only the interface record is unread; the others are answers of zeros.
        const bool marked = std::string_view{each.function} == "cnaGetInterface";
        for (const VrelStatus status : marked ? std::vector<VrelStatus>{14u, 0u} : std::vector<VrelStatus>{14u}) {
            SCOPED_TRACE(std::string{each.function} + " answering " + std::to_string(status));
            host.clearFaults();
            host.fail(each.function, status, {.adapter = 0});
            const Outcome discovery = run("-flashsupport -d new.bin");
            EXPECT_EQ(discovery.status, 191);
            EXPECT_EQ(values(discovery.out, each.element).front(), each.written);
            EXPECT_THAT(values(discovery.out, "message").front(), HasSubstr(each.named));
            // The fault is limited to card 0, so the last card must come out without a message.
            EXPECT_THAT(values(discovery.out, "message").back(), IsEmpty());
            EXPECT_TRUE(isWellFormed(discovery.out));
        }
    }
}

// The card that an update cannot place is left alone, as the report could not tell which card it was. A function whose
// place is unknown after the update fails the report, and the update stands.
TEST_F(OemReport, AnUpdateLeavesAloneACardThatItCannotPlace)
{
    // An error status and a success that fills nothing in have to lead to the same result.
    for (const VrelStatus status : {14u, 0u}) {
        SCOPED_TRACE(status);
        host.clearFaults();
        useIdenticalCards();
        decide({"skip", "Upgrade", "skip"});
        // The first query for this card comes before the flashing, so the card is not touched and
        // its row turns from Upgrade into error.
        host.fail("cnaGetIfResources", status, {.adapter = 1, .calls = {1}});
        const Outcome leftAlone = run("-flashsupport -u new.bin in.xml out.xml");
        EXPECT_EQ(leftAlone.status, 191);
        EXPECT_THAT(adaptersOf(leftAlone), IsEmpty());
        const std::string report = readFile("out.xml");
        EXPECT_THAT(values(report, "action"), ElementsAre("skip", "error", "skip"));
        EXPECT_EQ(values(report, "message")[1], "Error. Unable to read the PCI location");

        host.clearFaults();
        // The first query now succeeds and the second, made after the update, fails. The same
        // in.xml still marks card 1, which is therefore flashed, and only its report carries the
        // error.
        host.fail("cnaGetIfResources", status, {.adapter = 1, .calls = {2}});
        const Outcome updated = run("-flashsupport -u new.bin in.xml out.xml");
        EXPECT_EQ(updated.status, 191);
        EXPECT_THAT(adaptersOf(updated), ElementsAre(1));
        EXPECT_THAT(values(readFile("out.xml"), "message")[1], HasSubstr("Unable to read the PCI function of a port"));
    }
}

// The serial number already contains an escape sequence as plain text, so it has to be escaped
// once more when written and decoded exactly once when read. Otherwise card 0 would not find its
// row and would not be flashed. The description holds a device tag, which must not count as one of
// the tags of the report.
TEST_F(OemReport, MarkupInAnAdaptersTextsSurvivesTheRoundTrip)
{
    host.set("/adapters",
             R"([{"serial": "A&amp;<\"1", "model": "<b>\"", "ports": [{"description": "<device> & co"}]}])");
    decide({});
    EXPECT_TRUE(isWellFormed(readFile("in.xml")));
    EXPECT_THAT(adaptersOf(run("-flashsupport -u new.bin in.xml out.xml")), ElementsAre(0));
    EXPECT_TRUE(isWellFormed(readFile("out.xml")));
}

// The commands run in one session, so an option or file name kept from one of them would show in
// the next.
TEST_F(OemReport, NothingCarriesOverToTheNextCall)
{
    decide({});
    const Outcome outcome = session([this] {
        EXPECT_EQ(command("-flashsupport -nu new.bin in.xml first.xml"), 0);
        EXPECT_EQ(command("-flashsupport -i 1 -noa new.bin"), 0);
        // This is refused because no adapter is named; the choice of adapter 1 in the command
        // before must not be reused.
        EXPECT_EQ(command("-flashsupport -a new.bin"), 100);
        EXPECT_EQ(command("-d new.bin second.xml"), 0);
        // No firmware version has been stored for card 0 up to here, so the commands above have
        // flashed nothing to it.
        EXPECT_EQ(host.get("/adapters/0/versions/flash"), "null");

        // Both report files are overwritten with a marker. The next commands name no report file,
        // and if one still wrote to a file named earlier, the marker would be gone.
        writeFile("first.xml", "kept");
        writeFile("second.xml", "kept");
        EXPECT_EQ(command("-flashsupport -u new.bin in.xml"), 0);
        EXPECT_EQ(command("-flashsupport -d new.bin"), 0);
        EXPECT_EQ(command("-d new.bin"), 0);
    });
    EXPECT_THAT(adaptersOf(outcome), ElementsAre(0));
    // The two discoveries print one report each. The update without a report file prints none, or
    // there would be three.
    EXPECT_EQ(occurrences(outcome.out, "</rz_rom_discovery>"), 2);
    EXPECT_EQ(readFile("first.xml") + readFile("second.xml"), "keptkept");
}

} // namespace
