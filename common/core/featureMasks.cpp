#include "core/featureMasks.h"

#include "core/appConfig.h"
#include "core/scoped.h"

#include <algorithm>
#include <bitset>

namespace {

// The keys leave room for several masks a family, but only the first exists.
constexpr int kMaskNumber = 1;

struct MaskFamily {
    std::string_view messageWord;
    std::string_view defaultPattern; // bit 31 first: '1' sets, '0' clears, 'u' leaves
};

// In the order of MaskType.
constexpr std::array<MaskFamily, kMaskFamilies.size()> kFamilies{{
    {"MVTools", "uuuuuuuuuuuuuuuuuuuuuuuuuuu10u00"},
    {"NPAR", "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuu00"},
    {"ntePMXAPI", "uuuuuuuuuuuuuuuuuuuuuuuuu00100uu"},
    {"vantrel", "uuuuuuuuuuuuuuuuuuuuuuuuu0000000"},
}};

struct System {
    MaskSystem code;
    std::string_view prefix;
    std::string_view description;
};

constexpr std::array<System, 7> kSystems{{
    {MaskSystem::WindowsX86, "W86", "Windows x86"},
    {MaskSystem::WindowsX64, "W64", "Windows x64"},
    {MaskSystem::SolarisX86, "S86", "Solaris x86"},
    {MaskSystem::SolarisSparc, "SSP", "Solaris Sparc"},
    {MaskSystem::LinuxX86, "L86", "Linux x86"},
    {MaskSystem::LinuxX64, "L64", "Linux x64"},
    {MaskSystem::Esx, "VM", "ESX"},
}};

constexpr std::string_view kEverySystem = "ALL";
constexpr std::array<std::string_view, 3> kSuffixes{"-1", "-0", "-U"};

enum class Decision { Leave = -1, Clear = 0, Set = 1 };

MaskSystem evaluatedSystem = MaskSystem::WindowsX64;

std::size_t indexOf(MaskType type)
{
    return static_cast<std::size_t>(type) - 1;
}

std::string cfgn_getOSDescription(const System& system)
{
    if (system.code == MaskSystem::Esx)
        return std::string{system.description};
    return formatText("%s (%d)", system.description, system.code);
}

std::string cfgn_mask_to_bitstring(std::uint32_t mask)
{
    return std::bitset<kMaskBits>{mask}.to_string();
}

std::string makeToken(std::string_view prefix, std::string_view suffix)
{
    return std::string{prefix}.append(suffix);
}

Decision cfgn_get_BIT_SuppressionCode_impl(std::string_view token, int bit)
{
    const System& system = *std::ranges::find(kSystems, cfgn_getOS(), &System::code);
    const std::string description = cfgn_getOSDescription(system);
    trace("OS = %d\n", system.code);
    trace("%s\n", description);

    const auto says = [&](std::string_view suffix) {
        return equalsIgnoreCase(token, makeToken(kEverySystem, suffix)) ||
               equalsIgnoreCase(token, makeToken(system.prefix, suffix));
    };
    const Decision decision = says("-1") ? Decision::Set : says("-0") ? Decision::Clear : Decision::Leave;
    trace("mask=%d bit=%d OS=%s token=%s set_to=%d\n", kMaskNumber, bit, description, token, decision);
    return decision;
}

// The first token that decides anything wins.
Decision cfgn_get_BIT_SuppressionCode(std::string_view text, int bit)
{
    for (const std::string_view token : splitTokens(text, " "))
        if (const Decision decision = cfgn_get_BIT_SuppressionCode_impl(token, bit); decision != Decision::Leave)
            return decision;
    return Decision::Leave;
}

std::uint32_t superimpose(std::uint32_t mask, std::string_view pattern)
{
    std::bitset<kMaskBits> bits{mask};
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != 'u')
            bits[kMaskBits - 1 - i] = pattern[i] == '1';
    return static_cast<std::uint32_t>(bits.to_ulong());
}

std::uint32_t cfgn_set_mask_impl(std::uint32_t before, std::string_view pattern, MaskType type)
{
    const std::uint32_t after = superimpose(before, pattern);
    const std::string message = formatText(
        "Superimposing for bitmaks=0x%08x; with \"%s\"; after setting: mask=0x%08x (%s)  mask_type: %d mask_num: %d\n",
        before, pattern, after, cfgn_mask_to_bitstring(after), type, kMaskNumber);
    if (cfgn_display_extra_messages_for_mask_setting())
        print("%s", message);
    trace("%s", message);
    return after;
}

std::uint32_t cfgn_superimpose_mask_defaults(std::uint32_t mask, MaskType type)
{
    if (cfgn_no_config_file)
        return cfgn_set_mask_impl(mask, kFamilies.at(indexOf(type)).defaultPattern, type);
    trace("No CLI default will be used for mask_type: %d mask_num: $d ; vantrel.cfg will be used\n", type);
    return mask;
}

std::uint32_t cfgn_update_mask(std::uint32_t before, MaskType type, bool display)
{
    std::string operations(kMaskBits, 'u');
    for (int bit = 0; bit < kMaskBits; ++bit) {
        const TextSetting& setting = cfgn_trace_struct.maskBits.at(indexOf(type))[bit];
        if (const Decision decision = cfgn_get_BIT_SuppressionCode(setting.value, bit); decision != Decision::Leave)
            operations[kMaskBits - 1 - bit] = decision == Decision::Set ? '1' : '0';
    }

    const std::uint32_t after = superimpose(before, operations);
    trace(
        "MASK: before setting=0x%08x; setting operations(%s); after setting: mask=0x%08x mask_type: %d mask_num: %d\n",
        before, operations, after, type, kMaskNumber);
    if (display && cfgn_display_extra_messages_for_mask_setting())
        print(
            "MASK: before setting=0x%08x; setting operations(%s); after setting: mask=0x%08x  mask_type: %d mask_num: %d\n",
            before, operations, after, type, kMaskNumber);
    return after;
}

std::vector<std::string_view> tokenPrefixes()
{
    std::vector<std::string_view> prefixes{kEverySystem};
    for (const System& system : kSystems)
        prefixes.push_back(system.prefix);
    return prefixes;
}

bool cfgn_is_token_valid(std::string_view token)
{
    for (const std::string_view prefix : tokenPrefixes())
        for (const std::string_view suffix : kSuffixes)
            if (equalsIgnoreCase(token, makeToken(prefix, suffix)))
                return true;
    return false;
}

// Unlike the evaluation, this respects letter case.
bool cfgn_contains_token(std::string_view text, std::string_view token)
{
    return text.find(token) != std::string_view::npos;
}

void cfgn_validate_repeated_tokens(std::string_view text, std::string_view key)
{
    constexpr std::pair<std::size_t, std::size_t> kSuffixPairs[] = {{0, 1}, {0, 2}, {1, 2}};

    for (const std::string_view prefix : tokenPrefixes()) {
        for (const auto& [first, second] : kSuffixPairs) {
            const std::string one = makeToken(prefix, kSuffixes[first]);
            const std::string other = makeToken(prefix, kSuffixes[second]);
            if (!cfgn_contains_token(text, one) || !cfgn_contains_token(text, other))
                continue;
            for (const TraceLevel level : {TraceLevel::User, TraceLevel::Debug})
                printAt(level, "Warning: Tokens: %s and %s are exclusive for tag: \"%s\"\n", one, other, key);
        }
    }
}

void cfgn_validate_bitmasks_generic(std::size_t family)
{
    for (int bit = 0; bit < kMaskBits; ++bit) {
        const TextSetting& setting = cfgn_trace_struct.maskBits[family][bit];
        if (!setting.active)
            continue;
        const std::string key = cfgn_get_tag_name(family, bit);
        for (const std::string_view token : splitTokens(setting.value, " ")) {
            if (cfgn_is_token_valid(token))
                continue;
            print("Warning: Invalid token: \"%s\" following \"%s\"\n", token, key);
            trace("Warning: Invalid token: \"%s\" following tag: \"%s\"\n", token, key);
        }
        cfgn_validate_repeated_tokens(setting.value, key);
    }
}

// Leaves in the trace what the same file would mean on each system.
void cfgn_validate_exception_check_1_for_each_OS()
{
    for (const System& system : kSystems) {
        const ScopedValue simulated{evaluatedSystem, system.code};
        cfgn_update_mask(0, MaskType::MvTools, false);
        cfgn_update_mask(0, MaskType::Npar, false);
    }
}

} // namespace

MaskSystem cfgn_getOS()
{
    traceEntry();
    return evaluatedSystem;
}

bool cfgn_display_extra_messages_for_mask_setting()
{
    return isOn(GenericFlag::ShowMaskMessages);
}

std::uint32_t cfgn_configure_mask(std::uint32_t current, MaskType type)
{
    const std::uint32_t mask = cfgn_update_mask(cfgn_superimpose_mask_defaults(current, type), type, true);

    const std::string message =
        formatText("Got %s bitmask1: 0x%08x; now setting bitmask1 to: 0x%08x (%s)\n",
                   kFamilies.at(indexOf(type)).messageWord, current, mask, cfgn_mask_to_bitstring(mask));
    if (cfgn_display_extra_messages_for_mask_setting())
        print("\n%s\n", message);
    trace("%s", message);
    return mask;
}

void cfgn_vantrel_feature_set()
{
    traceEntry();
    // A trace file that does not open has reported itself, and is no reason to lose the configured bits.
    apptrace_reset();
    vantrel_bitmask1 = cfgn_configure_mask(0, MaskType::Vantrel);
}

void cfgn_validate_bitmasks()
{
    for (std::size_t family = 0; family < kMaskFamilies.size(); ++family)
        cfgn_validate_bitmasks_generic(family);
    cfgn_validate_exception_check_1_for_each_OS();
    cfgn_validate_exception_check_1_for_each_OS();
}
