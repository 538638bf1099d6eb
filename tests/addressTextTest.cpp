#include "vantrel/support/addressText.h"
#include "vantrel/support/ipv6addr.h"

#include <gmock/gmock.h>

namespace {

using testing::Each;

TEST(Ipv6Text, ValidTextsComeBackInTheirShortForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"::", "::"},
        {"2001:DB8:0:0:0:0:0:0001", "2001:db8::1"},
        {"1:0:0:1:0:0:1:1", "1::1:0:0:1:1"},
        {"1:0:1:0:0:1:1:1", "1:0:1::1:1:1"},
        {"1:2:3:0:5:6:7:8", "1:2:3::5:6:7:8"},
        {"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7::"},
        {":1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8"},
        {"fe80::1/64", "fe80::1"},
        {"1:2:3:4:5:6:7:8/64", "1:2:3:4:5:6:7:8"},
        {"::ffff:192.0.2.1", "::ffff:c000:201"},
        {"1:2:3:4:5:6:192.0.2.1/96", "1:2:3:4:5:6:c000:201"},
    };
    for (const auto& [text, shortForm] : cases) {
        const Ipv6ParseResult result = cfi_parse_ipv6_str(text);
        EXPECT_EQ(result.code, 0u) << text << ": " << result.message;
        EXPECT_EQ(cfi_ipv6_to_str(result.address), shortForm) << text;
    }
}

TEST(Ipv6Text, InvalidTextsNameTheRuleTheyBreak)
{
    const std::pair<std::string, unsigned> cases[] = {
        {"", 1},
        {std::string(128, '1'), 1},
        {"fe80::g", 2},
        {"1:2:3:4:5:6:7:8:9:a", 4},
        {":", 5},
        {"1::2::3", 6},
        {"::1.2.3", 7},
        {"1.2.3.4::1", 8},
        {"::1/1.2.3.4", 8},
        {"1.2.3.4", 15},
        {"1:2:3:4:5:6:7", 15},
        {"1:2:3:4:1.2.3.4", 15},
        // More groups than the address holds, or fewer once the prefix length is set aside.
        {"1:2:3:4:5:6:7:8:9::", 15},
        {"::1:2:3:4:5:6:7:8:9", 15},
        {"1:2:3:4:5:6:7:8:9/", 15},
        {"1:2:3:4::5:6:7:8", 15},
        {"::1:2:3:4:5:6:1.2.3.4", 15},
        {"1:2:3:4:5:6:7/8:9", 15},
        {"1:2/::", 15},
        {"12345::1", 101},
        {"::1.2.3.a", 101},
        {"::1.2.3.256", 102},
    };
    for (const auto& [text, code] : cases) {
        const Ipv6ParseResult result = cfi_parse_ipv6_str(text);
        EXPECT_EQ(result.code, code) << text;
        EXPECT_NE(result.message, "") << text;
    }

    // A count that is refused is not what the message says it expects.
    const std::pair<const char*, const char*> messages[] = {
        {"1:2:3:4::5:6:7:8", "Suspected number of tokens 8 for IPv6 address string; Expecting 0-7 with ::"},
        {"1:2:3:4:5:6:7", "Suspected number of tokens 7 for IPv6 address string; Expecting 8"},
        {"1:2:3:4:5:6:7/8:9", "Suspected number of tokens 7 for IPv6 address string; Expecting 8"},
    };
    for (const auto& [text, message] : messages)
        EXPECT_EQ(cfi_parse_ipv6_str(text).message, message) << text;
}

TEST(IpText, DottedTextsAreRefusedWithoutStoringAnything)
{
    const std::pair<const char*, Status> cases[] = {
        {"", 136},
        {"192.168.1", 136},
        {"192.168.1.", 100},
        {"192.168.1.x", 100},
        {"192.168.1.256", 136},
        {"192.168.1.4294967297", 136},
        {"1.2.3.4.5", 136},
        {"1.2.3.4.", 136},
        {"a.b.c.d", 136},
        {"1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.18.19.20.21.22.23.24.25.26", 136},
    };
    for (const auto& [text, status] : cases) {
        IpAddress address{};
        EXPECT_EQ(cfi_IPaddStrToUint(text, address, IpProtocol::V4), status) << text;
        EXPECT_THAT(address.bytes, Each(0)) << text;
        EXPECT_EQ(address.kind, 0) << text;
    }
}

TEST(IpText, EitherProtocolIsRecognised)
{
    IpAddress address{};
    IpProtocol found{};
    EXPECT_EQ(nicadapter_IPaddToStr(address), "Not Available");

    ASSERT_EQ(cfi_IPaddStrToUintWithProtType("fe80::1", address, IpProtocol::Any, found), 0u);
    EXPECT_EQ(found, IpProtocol::V6);
    address.kind = CNA_IP_V6;
    EXPECT_EQ(nicadapter_IPaddToStr(address), "fe80::1");

    ASSERT_EQ(cfi_IPaddStrToUintWithProtType("192.0.2.255", address, IpProtocol::Any, found), 0u);
    EXPECT_EQ(found, IpProtocol::V4);
    EXPECT_EQ(address.bytes[15], 0);
    address.kind = CNA_IP_V4;
    EXPECT_EQ(nicadapter_IPaddToStr(address), "192.0.2.255");

    ASSERT_EQ(cfi_IPaddStrToUint("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16", address, IpProtocol::V4), 0u);
    EXPECT_EQ(address.bytes[15], 16);

    EXPECT_EQ(cfi_IPaddStrToUintWithProtType("192.0.2.1", address, IpProtocol::V6, found), 136u);
    EXPECT_EQ(found, IpProtocol::Any);
}

TEST(MacText, EveryNotationIsRead)
{
    const std::pair<const char*, const char*> cases[] = {
        {"02:1A:2b:3c:4D:5e", "02:1a:2b:3c:4d:5e"},
        {"02-1a-2b-3c-4d-5e", "02:1a:2b:3c:4d:5e"},
        {" 02 1a 2b 3c 4d 5e\r\n", "02:1a:2b:3c:4d:5e"},
        {"021a2b3c4d5e", "02:1a:2b:3c:4d:5e"},
        {"abcd", "00:00:00:00:ab:cd"},
        {"abc", "00:00:00:00:00:bc"},
        {"00", "None"},
        {"a", "refused"},
        {"02:1a-2b:3c:4d:5e", "refused"},
        {"02:1a:2b:3c:4d:5g", "refused"},
        {"021a2b3c4d5e6", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto address = nicadapter_StrToMACADDR(text);
        EXPECT_EQ(address ? nicadapter_MACADDRToStr(*address) : "refused", expected) << text;
    }
    EXPECT_EQ(nicadapter_checkMACStr("02:1a-2b:3c:4d:5e"), 0u);
}

} // namespace
