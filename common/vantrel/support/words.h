// Tests on what the user typed: numbers, names and the keywords of the command language.
#pragma once

#include "core/status.h"
#include "core/text.h"

#include <string_view>

// Digits and white space, with at least one digit. The list form also allows commas.
bool nutils_is_decimal_string(std::string_view text);
bool nutils_is_decimal_list_string(std::string_view text);

// The number at the start of the text is one that toNumber answers without saturating.
bool fitsNumber(std::string_view text);

// Empty, or nothing but blanks and line ends. A tab is not blank here.
bool nutils_is_blank_string(std::string_view text);

// Letters, digits, blanks, "-" and "_"; the empty text passes.
bool nutils_is_valid_name_string(std::string_view text);

// kFailed unless the trimmed text is letters and digits, with "-" allowed between them.
Status nutils_check_name_chars(std::string_view text);

// Called with a text, it tells whether that is exactly its word, in any letter case.
struct Keyword {
    std::string_view word;

    bool operator()(std::string_view text) const { return equalsIgnoreCase(text, word); }
};

constexpr Keyword nutils_is_on{"on"};
constexpr Keyword nutils_is_off{"off"};
constexpr Keyword nutils_is_rxtx{"rxtx"};
constexpr Keyword nutils_is_rx{"rx"};
constexpr Keyword nutils_is_tx{"tx"};

// The SR-IOV command language.
constexpr Keyword nutils_is_all{"all"};
constexpr Keyword nutils_is_allall{"allall"};
constexpr Keyword nutils_is_port{"port"};
constexpr Keyword nutils_is_ports{"ports"};
constexpr Keyword nutils_is_info{"info"};
constexpr Keyword nutils_is_status{"status"};
constexpr Keyword nutils_is_ranges{"ranges"};
constexpr Keyword nutils_is_pfinfo{"pfinfo"};
constexpr Keyword nutils_is_pfstatus{"pfstatus"};
constexpr Keyword nutils_is_vfinfo{"vfinfo"};
constexpr Keyword nutils_is_vfstatus{"vfstatus"};
constexpr Keyword nutils_is_vflist{"vflist"};
constexpr Keyword nutils_is_vfset_mac{"vfset_mac"};
constexpr Keyword nutils_is_vfset_spoof{"vfset_spoof"};
constexpr Keyword nutils_is_vfset_vlanid{"vfset_vlanid"};
constexpr Keyword nutils_is_vfset_bandwidth{"vfset_bandwidth"};
constexpr Keyword nutils_is_vpinfo{"vpinfo"};
constexpr Keyword nutils_is_vpstatus{"vpstatus"};
constexpr Keyword nutils_is_vplist{"vplist"};
constexpr Keyword nutils_is_vmqinfo{"vmqinfo"};
constexpr Keyword nutils_is_vmqstatus{"vmqstatus"};
constexpr Keyword nutils_is_vmqlist{"vmqlist"};
