// The XML reports hold whatever texts an adapter or an edited update input gives them, and still parse.
#include "support/toolModeTest.h"

#include "vantrel/flash/reportOutput.h"

#include <regex>

namespace {

// The value of the first element of that name.
std::string firstValue(const std::string& report, const std::string& element)
{
    // The value is returned as it stands in the report, still escaped. An absent element and an
    // empty value both give an empty string.
    std::smatch match;
    return std::regex_search(report, match, std::regex{"<" + element + " value=\"([^\"]*)\""}) ? match[1].str() : "";
}

// Counts repetitions, not bytes: eight "é" are 16 bytes of UTF-8.
std::string repeated(std::string_view text, int times)
{
    std::string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

TEST(XmlText, CutsBetweenCharactersAndReplacesWhatXmlCannotHold)
{
    const struct {
        std::string text;
        // A limit in bytes. Of eight "é", a limit of 11 leaves five, which are 10 bytes, because
        // the sixth would end at byte 12.
        std::size_t longest;
        // Cutting only shortens: control characters and broken bytes stay, and escapeXml is what
        // replaces them.
        std::string cut;
        std::string escaped; // of the whole text
    } cases[] = {
        {"plain", 3, "pla", "plain"},
        {repeated("é", 8), 11, repeated("é", 5), repeated("é", 8)},
        // A fixed field that cut its last character: that character is dropped.
        {"ab\xE2\x82", 10, "ab", "ab"},
        {"\xF0\x9F\x98\x80!", 4, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80!"},
        {"a\x01"
         "b\x7F",
         10,
         "a\x01"
         "b\x7F",
         "a?b\x7F"},
        {"x\xFFy\xC0\xAFz\xED\xA0\x80", 20, "x\xFFy\xC0\xAFz\xED\xA0\x80", "x?y??z???"},
        {"\xEF\xBF\xBE-", 20, "\xEF\xBF\xBE-", "?-"},
        {"<a & \"b\">", 20, "<a & \"b\">", "&lt;a &amp; &quot;b&quot;&gt;"},
        {"1\t2\n3\r", 20, "1\t2\n3\r", "1&#9;2&#10;3&#13;"},
        {"a--b---", 20, "a--b---", "a-&#45;b-&#45;&#45;"},
    };
    for (const auto& [text, longest, cut, escaped] : cases) {
        EXPECT_EQ(cutXmlText(text, longest), cut) << text;
        // Each byte that is not valid UTF-8 becomes its own question mark, so ED A0 80 gives
        // three. EF BF BE is one valid character that XML excludes and gives one. A hyphen after a
        // hyphen is escaped, since XML comments may not contain two in a row.
        EXPECT_EQ(escapeXml(text), escaped) << text;
        // The way back gives the text with its replacements, not the original bytes, so it is
        // compared with xmlCharacters.
        EXPECT_EQ(unescapeXml(escapeXml(text)), xmlCharacters(text)) << text;
    }
}

class ReportTexts : public ToolModeTest {
protected:
    ReportTexts()
    {
        writeFile("kvutool.cfg", "7a31 7a31 4710 0a01 = 2.11.0\n7a31 7a31 4810 0a01 = 2.11.0\n");
        host.set("/adapters", R"([
            {"model": "MV\u00014712", "serial": "S\u0002N-\u00fc\u00fc", "versions": {"boardConfig": "1.\u00052"},
             "ports": [{"description": ")" +
                                  repeated("é", 200) + R"("}, {"description": "a--b\u001b[2J"}]},
            {"model": ")" + repeated("ü", 40) +
                                  R"("}, {}])");
    }
};

TEST_F(ReportTexts, EveryReportParses)
{
    const std::vector<std::string> discoveries = {"-flashsupport -d new.bin",
                                                  "-d new.bin",
                                                  "-updtdiscover new.bin",
                                                  "-flashsupport -d new.bin k5.xml -k5",
                                                  "-kvutool mode=inventory output=stdout comment=1 -all",
                                                  "-kvutool mode=update fwup=new.bin output=stdout comment=1"};
    for (const std::string& line : discoveries) {
        const Outcome outcome = run(line);
        // The -k5 line writes its report to the named file, the other lines to standard output.
        const std::string report = line.ends_with("-k5") ? readFile("k5.xml") : outcome.out;
        EXPECT_THAT(report, StartsWith("<?xml")) << line;
        EXPECT_TRUE(isWellFormed(report)) << line << "\n" << report;
    }

    const std::string discovery = run("-flashsupport -d new.bin").out;
    EXPECT_EQ(firstValue(discovery, "nictype"), "MV?4712");
    EXPECT_EQ(firstValue(discovery, "device_sn"), "S?N-üü");
    EXPECT_EQ(firstValue(discovery, "firmware_id"), "c1.?2-f7.03.04");
    // 127 characters are 254 bytes; one more would make 256.
    EXPECT_EQ(firstValue(discovery, "product_id"), repeated("é", 127));
    EXPECT_THAT(discovery, HasSubstr("<product_id value=\"a-&#45;b?[2J\" />"));
    // The field holds 31 bytes: 15 whole characters and the first byte of the 16th.
    EXPECT_THAT(discovery, HasSubstr("<nictype value=\"" + repeated("ü", 15) + "\"  />"));
    EXPECT_THAT(run("-kvutool mode=inventory output=stdout").out,
                HasSubstr("display=\"Morvek " + repeated("ü", 15) + " Adapter\""));
}

// The update input's texts go back into the update's report, and a card is known again by what its report said of it.
TEST_F(ReportTexts, AnEditedInputGivesAReportThatParses)
{
    for (const std::string form : {"", " -k5"}) {
        SCOPED_TRACE(form);
        ASSERT_EQ(run("-flashsupport -d new.bin in.xml" + form).status, 0);
        // All actions are first set to skip, then the first alone to upgrade, so just one card is
        // updated whatever the discovery proposed.
        const std::regex action{"<action value=\"[a-z]*\""};
        std::string input = std::regex_replace(readFile("in.xml"), action, "<action value=\"skip\"");
        input = std::regex_replace(input, action, "<action value=\"upgrade\"", std::regex_constants::format_first_only);
        input = std::regex_replace(input, std::regex{"activate_requires_reboot value=\"[a-z]*\""},
                                   "activate_requires_reboot value=\"" + repeated("é", 8) + "\"");
        // A device that matches no card, with an overlong id and control characters; its texts
        // still go into the report.
        const std::string untaken = "\t\t<device>\n\t\t\t<device_id value=\"" + repeated("ü", 70) +
                                    "\"  />\n\t\t\t<device_sn value=\"x\x02y\"  />\n\t\t\t<activate_now value=\"a\x01"
                                    "b\"  />\n\t\t\t<fw_item>\n\t\t\t\t<action value=\"skip\" />\n\t\t\t</fw_item>\n"
                                    "\t\t</device>\n";
        // The place before the closing tag must exist: a search without a result would make insert
        // throw.
        input.insert(input.find("\t</devices>"), untaken);
        writeFile("in.xml", input);

        const Outcome outcome = run("-flashsupport -u new.bin in.xml out.xml" + form);
        EXPECT_EQ(outcome.status, 191);
        EXPECT_THAT(adaptersOf(outcome), ElementsAre(0));
        const std::string report = readFile("out.xml");
        EXPECT_TRUE(isWellFormed(report)) << report;
        // 63 of the 70 characters remain, 126 bytes; the next would make 128.
        EXPECT_THAT(report, HasSubstr("<device_id value=\"" + repeated("ü", 63) + "\"  />"));
        if (form.empty()) {
            EXPECT_EQ(firstValue(report, "activate_requires_reboot"), repeated("é", 5));
            EXPECT_THAT(report, HasSubstr("<device_sn value=\"x?y\"  />"));
        }
    }
}

} // namespace
