// The SR-IOV commands and their small language: a target, in most forms an item, and an action with its value.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/sriov/sriov.h"
#include "vantrel/sriov/sriovHelp.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/support/words.h"

#include <algorithm>

namespace {

SriovUserInput& input = sriov_user_input;

constexpr std::size_t kMaxWordLength = 31;
constexpr std::uint32_t kDefaultVfCount = 8;

constexpr Format kSuspectedWord = "Suspected value following -sriov switch: %s\n";

struct ActionWord {
    Keyword matches;
    SriovAction action;
    VfSetting setting = {};
};

constexpr ActionWord kPfActions[] = {
    {nutils_is_status, SriovAction::Overview}, {nutils_is_info, SriovAction::Overview},
    {nutils_is_pfstatus, SriovAction::PfInfo}, {nutils_is_pfinfo, SriovAction::PfInfo},
    {nutils_is_ranges, SriovAction::Ranges},
};

constexpr ActionWord kVfActions[] = {
    {nutils_is_vflist, SriovAction::VfList},
    {nutils_is_vfinfo, SriovAction::VfInfo},
    {nutils_is_vfstatus, SriovAction::VfInfo},
    {nutils_is_vfset_mac, SriovAction::VfSet, VfSetting::Mac},
    {nutils_is_vfset_spoof, SriovAction::VfSet, VfSetting::AntiSpoof},
    {nutils_is_vfset_vlanid, SriovAction::VfSet, VfSetting::VlanId},
    {nutils_is_vfset_bandwidth, SriovAction::VfSet, VfSetting::Bandwidth},
};

constexpr ActionWord kVpActions[] = {
    {nutils_is_vplist, SriovAction::VpList},
    {nutils_is_vpinfo, SriovAction::VpInfo},
    {nutils_is_vpstatus, SriovAction::VpInfo},
};

constexpr ActionWord kVmqActions[] = {
    {nutils_is_vmqinfo, SriovAction::QueueInfo},
    {nutils_is_vmqstatus, SriovAction::QueueInfo},
};

// A form that names virtual functions, virtual ports or queues.
struct ItemForm {
    std::span<const ActionWord> actions;
    int highestItem = INT32_MAX;
    Format suspectedItem;
    Format suspectedWord;
};

constexpr ItemForm kVfForm{.actions = kVfActions,
                           .highestItem = 63,
                           .suspectedItem = "Suspected vf_inst: %d\n",
                           .suspectedWord = "Suspected value following -vfsriov switch: %s\n"};
constexpr ItemForm kVpForm{.actions = kVpActions,
                           .suspectedItem = "Suspected vp_inst: %d\n",
                           .suspectedWord = "Suspected value following -vpsriov switch: %s\n"};
constexpr ItemForm kVmqForm{.actions = kVmqActions,
                            .suspectedItem = "Suspected vmq_inst: %d\n",
                            .suspectedWord = "Suspected value following -vmqsriov switch: %s\n"};

template <typename Value>
bool refuse(Format message, const Value& value)
{
    print(message, value);
    return false;
}

const ActionWord* findAction(std::span<const ActionWord> actions, std::string_view word)
{
    const auto row = std::ranges::find_if(actions, [&](const ActionWord& action) { return action.matches(word); });
    return row != actions.end() ? &*row : nullptr;
}

bool takeAction(std::span<const ActionWord> actions, std::string_view word)
{
    const ActionWord* const row = findAction(actions, word);
    if (row != nullptr) {
        input.action = row->action;
        input.set_code = row->setting;
    }
    return row != nullptr;
}

bool meansAll(std::string_view word)
{
    return nutils_is_all(word) || nutils_is_allall(word);
}

bool takeMac(std::string_view word, CNA_MACADDR& address)
{
    const std::optional<CNA_MACADDR> parsed = nicadapter_StrToMACADDR(word.substr(0, kMaxWordLength));
    address = parsed.value_or(CNA_MACADDR{});
    return parsed.has_value();
}

// "x1,x2", or one number that stands for both.
std::optional<std::pair<std::uint32_t, std::uint32_t>> parseOneOrTwoNumbers(std::string_view word)
{
    if (!nutils_is_decimal_string(word))
        return nutils_parse_number_pair(word);
    const auto number = static_cast<std::uint32_t>(toNumber(word));
    return std::pair{number, number};
}

// The order decides: a word of digits is a port index, and one of hexadecimal digits an address.
bool takeTarget(std::string_view word, bool serialAllowed)
{
    if (meansAll(word)) {
        input.allall = nutils_is_allall(word);
        return true;
    }
    if (nutils_is_decimal_string(word)) {
        input.target_kind = SriovTarget::PortIndex;
        input.cna_port_inst = toNumber(word);
        return input.cna_port_inst >= 1 || refuse("Suspected cna_port_inst: %d\n", input.cna_port_inst);
    }
    if (nicadapter_checkMACStr(word) == CLI_ERR_NONE) {
        input.target_kind = SriovTarget::Mac;
        return takeMac(word, input.mac);
    }
    if (!serialAllowed || nutils_check_name_chars(word) != CLI_ERR_NONE)
        return refuse(kSuspectedWord, word);
    input.target_kind = SriovTarget::Serial;
    input.serial = cutText(word, kMaxWordLength);
    return true;
}

bool takeCounts(std::string_view word)
{
    input.action = SriovAction::SetCounts;
    if (nutils_is_on(word))
        input.vf_counts = {kDefaultVfCount, kDefaultVfCount};
    else if (const auto counts = parseOneOrTwoNumbers(word))
        input.vf_counts = {counts->first, counts->second};
    else if (!nutils_is_off(word))
        return refuse(kSuspectedWord, word);
    return true;
}

bool takeItem(const ItemForm& form, std::string_view word)
{
    if (meansAll(word))
        return true;
    if (!nutils_is_decimal_string(word))
        return refuse(form.suspectedWord, word);
    const int number = toNumber(word);
    input.item = number;
    return (number >= 1 && number <= form.highestItem) || refuse(form.suspectedItem, number);
}

bool takeNumber(std::string_view word, std::uint32_t highest, std::uint32_t& value)
{
    const std::optional<std::uint32_t> number = parseVfNumber(word, highest);
    value = number.value_or(0);
    return number || refuse(kSuspectedWord, word);
}

bool takeVfValue(std::string_view word)
{
    VfValues& values = input.vfset;
    switch (input.set_code) {
    case VfSetting::Mac:
        if (!takeMac(word, values.mac))
            return refuse(kSuspectedWord, word);
        if (isGroupMac(values.mac))
            return refuse(kGroupMacRefused, word);
        // Functions that share a unicast address take each other's frames; the zero address only clears them.
        return isZeroMac(values.mac) || (input.item && input.target_kind != SriovTarget::All) ||
               refuse("%s would be the address of more than one virtual function; name one function of one port.\n",
                      word);
    case VfSetting::AntiSpoof:
        return takeNumber(word, 1, values.antiSpoof);
    case VfSetting::VlanId:
        return takeNumber(word, kMaxVfVlanId, values.vlanId);
    case VfSetting::Bandwidth:
        break;
    }
    const auto range = parseOneOrTwoNumbers(word);
    if (!range || range->first > range->second || range->second > kMaxVfBandwidth)
        return refuse(kSuspectedWord, word);
    values.minBandwidth = range->first;
    values.maxBandwidth = range->second;
    return true;
}

// The first three words of an item form.
bool takeItemWords(const ItemForm& form, Words words)
{
    return takeTarget(words[0], false) && takeItem(form, words[1]) &&
           (takeAction(form.actions, words[2]) || refuse(form.suspectedWord, words[2]));
}

bool cl2_validate_args_for_pfsriov(Words words)
{
    if ((words.size() != 2 && words.size() != 3) || !takeTarget(words[0], true) ||
        !(takeAction(kPfActions, words[1]) || takeCounts(words[1])))
        return false;
    input.list_ports = words.size() == 3;
    return !input.list_ports || nutils_is_ports(words[2]) || nutils_is_port(words[2]) ||
           refuse(kSuspectedWord, words[2]);
}

bool cl2_validate_args_for_vfsriov(Words words)
{
    if (words.size() != 3 && words.size() != 4)
        return refuse(kSuspectedWord, std::string_view{});
    if (!takeItemWords(kVfForm, words))
        return false;
    return input.action != SriovAction::VfSet || (words.size() == 4 && takeVfValue(words[3]));
}

bool cl2_validate_args_for_vpsriov(Words words)
{
    return words.size() == 3 && takeItemWords(kVpForm, words);
}

bool cl2_validate_args_for_vmqsriov(Words words)
{
    return words.size() == 3 && takeItemWords(kVmqForm, words);
}

// An action word, wherever it stands, chooses the form.
bool cl2_validate_args_for_sriov(Words words)
{
    const auto mentions = [&](std::span<const ActionWord> actions) {
        return std::ranges::any_of(words, [&](std::string_view word) { return findAction(actions, word) != nullptr; });
    };
    if (mentions(kVfActions))
        return cl2_validate_args_for_vfsriov(words);
    if (mentions(kVpActions))
        return cl2_validate_args_for_vpsriov(words);
    if (mentions(kVmqActions))
        return cl2_validate_args_for_vmqsriov(words);
    return cl2_validate_args_for_pfsriov(words);
}

// A form that sets counts or a setting of virtual functions, as the validators below tell them apart.
bool setsSomething(Words words)
{
    const auto mentions = [words](std::span<const ActionWord> actions, bool setsOnly) {
        return std::ranges::any_of(words, [&](std::string_view word) {
            const ActionWord* const action = findAction(actions, word);
            return action != nullptr && (!setsOnly || action->action == SriovAction::VfSet);
        });
    };
    if (mentions(kVfActions, true))
        return true;
    if (mentions(kVfActions, false) || mentions(kVpActions, false) || mentions(kVmqActions, false))
        return false;
    return words.size() >= 2 && findAction(kPfActions, words[1]) == nullptr;
}

template <bool (*Parse)(Words)>
Status parsedBy(Words words)
{
    input = {};
    if (words.empty())
        nicsriov_display_help();
    return !words.empty() && Parse(words) ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

constexpr CommandRow kCommands[] = {
    {.key = "-sriov",
     .name = "cl2_sriov",
     .params = parsedBy<cl2_validate_args_for_sriov>,
     .handler = nicsriov_get_user_input,
     .changes = setsSomething},
    {.key = "-vfsriov",
     .name = "cl2_vfsriov",
     .params = parsedBy<cl2_validate_args_for_vfsriov>,
     .handler = nicsriov_get_user_input,
     .changes = setsSomething},
    {.key = "-vpsriov",
     .name = "cl2_vpsriov",
     .params = parsedBy<cl2_validate_args_for_vpsriov>,
     .handler = nicsriov_get_user_input},
};

} // namespace

CommandTable sriovCommands()
{
    return kCommands;
}
