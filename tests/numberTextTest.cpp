/*
 * Feeds short texts to the helpers that read number lists, versions, hexadecimal numbers and
 * names, and numbers of seconds to the one that words durations, then compares the results. The
 * tests share no fixture and no state, so they can run in any order.
 */
#include "core/core.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/support/versions.h"
#include "vantrel/support/words.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NumberLists, AreSplitAtAnyDelimiter)
{
    // Empty items are dropped, but an item that is no number stays in the list as 0.
    EXPECT_THAT(nutils_intlist_parse("1,2;3 4,,x"), ElementsAre(1, 2, 3, 4, 0));
    // With the comma as the one delimiter, "1;2" is a single item and is read up to its first
    // non-digit.
    EXPECT_THAT(nutils_intlist_parse("1;2,3", ","), ElementsAre(1, 3));
    EXPECT_THAT(nutils_intlist_parse(" ,;"), IsEmpty());
    // 1ABCD keeps its low 16 bits, 0xabcd, while nine digits, too many for 32 bits, give 0.
    EXPECT_THAT(nutils_intlist_parse_hex("7a31\t1ABCD 123456789"), ElementsAre(0x7a31, 0xabcd, 0));
}

TEST(NumberLists, AnOverLongTextIsNotCutInsideANumber)
{
    // 252 blanks and 3 digits make 255 characters, which is still taken; one more gives an empty
    // list, not a 123 cut from 1234.
    const std::string longest = std::string(252, ' ') + "123";
    EXPECT_THAT(nutils_intlist_parse(longest), ElementsAre(123));
    EXPECT_THAT(nutils_intlist_parse(longest + "4"), IsEmpty());
    EXPECT_THAT(nutils_intlist_parse_hex(longest + "4"), IsEmpty());
}

TEST(NumberLists, VlanIdsAreDistinctAndInRange)
{
    EXPECT_TRUE(nutils_intlist_is_valid_vlan_ids(nutils_intlist_parse("4094,0")));
    // 4294967297 is 2^32 + 1 and must not wrap round to the valid id 1.
    for (const char* text : {"", "4095", "-1", "5,6,5", "4294967297"})
        EXPECT_FALSE(nutils_intlist_is_valid_vlan_ids(nutils_intlist_parse(text))) << text;
}

TEST(NumberLists, APairIsTwoNumbersAndOneComma)
{
    EXPECT_EQ(nutils_parse_number_pair(" 3,12\n"), std::pair(3u, 12u));
    for (const char* text : {"", "12,", ",12", "3,4,5", "3;4", "3, 4"})
        EXPECT_FALSE(nutils_parse_number_pair(text)) << text;
}

TEST(Versions, AreShortenedWhenTheyParse)
{
    // An empty text, five parts or a negative part come back unchanged. Otherwise missing parts
    // count as 0 and a fourth is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"4.8.14.0", "4.08.14"},    {"7", "7.00.00"}, {"x.y", "0.00.00"}, {"1.2.3\n", "1.02.03"},
        {"1.2.3.4.5", "1.2.3.4.5"}, {"1.-2", "1.-2"}, {"", ""},
    };
    for (const auto& [text, shortForm] : cases)
        EXPECT_EQ(nutils_format_str_x_yy_xxx(text), shortForm);

    const DriverVersion version = nutils_parse_dotted_version("4.8.14.9").value();
    EXPECT_EQ(version.f4, 9u);
    EXPECT_EQ(version.num_parts, 4u);
}

TEST(HexNumbers, TheRestrictedFormIsStrict)
{
    EXPECT_EQ(Core_ParseRestrictedHex("0X1f"), 31u);
    EXPECT_EQ(Core_ParseRestrictedHex("0xFFFFFFFF"), 0xFFFFFFFFu);
    for (const char* text : {"", "0x", "01F", "0x1g", "0x123456789"})
        EXPECT_FALSE(Core_ParseRestrictedHex(text)) << text;
    // The loose form gives the g its place as a zero digit: 1, 0, 2.
    EXPECT_EQ(Core_HexToUint("1g2"), 0x102u);
}

TEST(Durations, NameOnlyThePartsThatAreThere)
{
    EXPECT_EQ(Core_SecondsToText(59), "");
    EXPECT_EQ(Core_SecondsToText(3600), "1 hour");
    EXPECT_EQ(Core_SecondsToText(90061), "1 day 1 hour 1 minute 1 second");
    EXPECT_EQ(Core_SecondsToText(172805), "2 days 5 seconds");
}

TEST(Words, NamesAndNumbersAreToldFromOtherText)
{
    EXPECT_EQ(nutils_check_name_chars(" port-1 "), 0u);
    for (const char* text : {" ", "-port", "port-", "port_1", "port 1", "p\xF6rt"})
        EXPECT_NE(nutils_check_name_chars(text), 0u) << text;
    EXPECT_TRUE(nutils_is_decimal_list_string("1, 2"));
    EXPECT_FALSE(nutils_is_decimal_list_string(" ,"));
    EXPECT_FALSE(nutils_is_decimal_string("1,2"));
    EXPECT_TRUE(nutils_is_on("On"));
    EXPECT_FALSE(nutils_is_on("on "));
}

} // namespace
