// One typed text, read as every kind of address, list and version.
#include "fuzzTarget.h"

#include "vantrel/support/addressText.h"
#include "vantrel/support/ipv6addr.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/support/versions.h"

#include <algorithm>

namespace {

void readMacAddress(std::string_view text)
{
    const std::optional<CNA_MACADDR> address = nicadapter_StrToMACADDR(text);
    if (address && !isZeroMac(*address))
        require(sameMac(*address, nicadapter_StrToMACADDR(nicadapter_MACADDRToStr(*address)).value()));
}

void readIpAddress(std::string_view text)
{
    IpAddress address{};
    if (cfi_IPaddStrToUint(text, address, IpProtocol::Any) != CLI_ERR_NONE)
        return;
    const Ipv6ParseResult again = cfi_parse_ipv6_str(cfi_ipv6_to_str(address.bytes));
    require(again.valid() && std::ranges::equal(again.address, address.bytes));
}

void readLists(std::string_view text)
{
    const IntTokenList list = nutils_intlist_parse(text);
    if (nutils_intlist_is_valid_vlan_ids(list))
        require(std::ranges::min(list) >= 0 && std::ranges::max(list) <= kHighestVlanId);
    nutils_intlist_parse_hex(text);
    nutils_parse_number_pair(text);
}

} // namespace

void fuzzOne(std::string_view input)
{
    readMacAddress(input);
    readIpAddress(input);
    readLists(input);
    nutils_format_str_x_yy_xxx(input);
}
