#include "vantrel/support/versions.h"

#include "core/appTrace.h"
#include "core/text.h"

#include <array>

namespace {

constexpr std::size_t kLongestVersionText = 63;

} // namespace

std::optional<DriverVersion> nutils_parse_dotted_version(std::string_view text)
{
    if (text.empty())
        return std::nullopt;

    DriverVersion version;
    const std::array parts{&version.f1, &version.f2, &version.f3, &version.f4};
    for (const std::string_view token : splitTokens(text, ".")) {
        const std::int32_t value = toNumber(token);
        if (value < 0 || version.num_parts == parts.size())
            return std::nullopt;
        *parts[version.num_parts++] = static_cast<std::uint32_t>(value);
    }
    return version;
}

std::string nutils_format_str_x_yy_xxx(std::string_view text)
{
    if (const auto version = nutils_parse_dotted_version(text))
        return formatText("%d.%02d.%02d", version->f1, version->f2, version->f3);
    return cutText(text, kLongestVersionText);
}

std::string nutils_get_trimmed_fw_version(std::string_view text)
{
    std::string trimmed = nutils_format_str_x_yy_xxx(text);
    trace("Trimming  fw version %s TO %s \n", text, trimmed);
    return trimmed;
}
