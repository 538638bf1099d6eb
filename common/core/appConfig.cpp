// The configuration keys: their defaults, how a value is stored, and the dump of the record.
#include "core/appConfig.h"

#include "core/ossimpl.h"
#include "os/files.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kMaxTextLength = 260;

using SettingRef = std::variant<FlagSetting*, NumberSetting*, TextSetting*>;

struct GeneralKey {
    std::string_view name;
    SettingRef setting;
    std::string_view defaultValue; // as a file would give it
};

constexpr ConfigRecord& cfg = cfgn_trace_struct;

// In the order of the dump.
constexpr GeneralKey kGeneralKeys[] = {
    {"van.trel.clear.screen", &cfg.van_trel_clear_screen, "1"},
    {"van.trel.trace.level", &cfg.van_trel_trace_level, "100"},
    {"van.trel.trace.output.setlevelonly", &cfg.van_trel_trace_output_setlevelonly, "0"},
    {"van.trel.trace.output.buffered", &cfg.van_trel_trace_output_buffered, "0"},
    {"van.trel.trace.output.console", &cfg.van_trel_trace_output_console, "1"},
    {"van.trel.menu.output.console", &cfg.van_trel_menu_output_console, "1"},
    {"van.trel.result.output.console", &cfg.van_trel_result_output_console, "1"},
    {"van.trel.trace.output.console.datetimeprefix", &cfg.van_trel_trace_output_console_datetimeprefix, "0"},
    {"van.trel.trace.output.file", &cfg.van_trel_trace_output_file, "0"},
    {"van.trel.trace.output.file.datetimeprefix", &cfg.van_trel_trace_output_file_datetimeprefix, "1"},
    {"van.trel.trace.output.file.filename", &cfg.van_trel_trace_output_file_filename, kDefaultTraceFileName},
    {"van.trel.trace.output.file.dir", &cfg.van_trel_trace_output_file_dir, "."},
    {"van.trel.trace.output.file.archive.filename.extension",
     &cfg.van_trel_trace_output_file_archive_filename_extension, kDefaultArchiveExtension},
    {"van.trel.trace.output.file.maxsize", &cfg.van_trel_trace_output_file_maxsize, "0"},
    {"net.pmx.trace.level", &cfg.net_pmx_trace_level, "0"},
    {"net.pmx.trace.output.file", &cfg.net_pmx_trace_output_file, "0"},
    {"net.pmx.trace.output.setlevelonly", &cfg.net_pmx_trace_output_setlevelonly, "0"},
    {"net.pmx.trace.output.buffered", &cfg.net_pmx_trace_output_buffered, "0"},
    {"net.pmx.trace.output.console", &cfg.net_pmx_trace_output_console, "0"},
    {"van.trel.trace.output.src.line.and.file", &cfg.van_trel_trace_output_src_line_and_file, "0"},
    {"net.pmx.trace.output.file.dir", &cfg.net_pmx_trace_output_file_dir, "."},
    {"net.pmx.trace.output.file.maxsize", &cfg.net_pmx_trace_output_file_maxsize, "0"},
    {"net.pmx.trace.output.file.filename.extension", &cfg.net_pmx_trace_output_file_filename_extension, "trace"},
    {"net.pmx.trace.output.file.filename", &cfg.net_pmx_trace_output_file_filename, "pmx"},
    {"net.pmx.trace.output.file.archive.filename.extension", &cfg.net_pmx_trace_output_file_archive_filename_extension,
     kDefaultArchiveExtension},
    {"van.trel.trace.output.dump.mem.fw", &cfg.van_trel_trace_output_dump_mem_fw, "1"},
    {"van.trel.trace.output.dump.mem.ddb", &cfg.van_trel_trace_output_dump_mem_ddb, "1"},
    {"van.trel.trace.output.dump.mem.portal", &cfg.van_trel_trace_output_dump_mem_portal, "1"},
    {"van.trel.trace.output.dump.mem.node", &cfg.van_trel_trace_output_dump_mem_node, "1"},
    {"van.trel.trace.output.dump.mem.chip", &cfg.van_trel_trace_output_dump_mem_chip, "1"},
    {"van.trel.trace.output.dump.mem.params", &cfg.van_trel_trace_output_dump_mem_params, "1"},
    {"van.trel.trace.output.dump.mem.portentry", &cfg.van_trel_trace_output_dump_mem_portentry, "1"},
    {"van.trel.trace.output.dump.mem.fw.cmp.inst", &cfg.van_trel_trace_output_dump_mem_fw_cmp_inst, "0"},
};

// Accepted in a file and checked like a flag, but kept nowhere.
constexpr std::string_view kBootCodeDumpKey = "van.trel.trace.output.dump.mem.bootcode";

struct NumberedKey {
    std::string name;
    SettingRef setting;
};

// The generic parameters and the mask bits, in the order of the dump.
std::vector<NumberedKey> numberedKeys()
{
    const auto genericKey = [](std::size_t number) { return formatText("van.trel.trace.generic.params.%02d", number); };

    std::vector<NumberedKey> keys;
    for (std::size_t i = 0; i < cfg.genericFlags.size(); ++i)
        keys.push_back({genericKey(i), &cfg.genericFlags[i]});
    for (std::size_t i = 0; i < cfg.genericTexts.size(); ++i)
        keys.push_back({genericKey(kFirstGenericText + i), &cfg.genericTexts[i]});
    for (std::size_t family = 0; family < kMaskFamilies.size(); ++family)
        for (int bit = 0; bit < kMaskBits; ++bit)
            keys.push_back({cfgn_get_tag_name(family, bit), &cfg.maskBits[family][bit]});
    return keys;
}

std::optional<SettingRef> findSetting(std::string_view name, std::span<const NumberedKey> numbered)
{
    if (const auto key = std::ranges::find(kGeneralKeys, name, &GeneralKey::name); key != std::end(kGeneralKeys))
        return key->setting;
    if (const auto key = std::ranges::find(numbered, name, &NumberedKey::name); key != numbered.end())
        return key->setting;
    return std::nullopt;
}

// Each of these stores what it can make of the text, and answers whether the text was well formed.
bool parseInto(bool& value, std::string_view text)
{
    value = text == "1" || equalsIgnoreCase(text, "true");
    return value || text == "0" || equalsIgnoreCase(text, "false");
}

bool parseInto(std::int32_t& value, std::string_view text)
{
    value = toNumber(text);
    return consistsOf(text, kDigits);
}

bool parseInto(std::string& value, std::string_view text)
{
    value = cutText(text, kMaxTextLength);
    return !text.empty();
}

bool applyPair(const cfgn_name_value& pair, std::span<const NumberedKey> numbered)
{
    if (bool unused = false; pair.name == kBootCodeDumpKey)
        return parseInto(unused, pair.value);

    const std::optional<SettingRef> found = findSetting(pair.name, numbered);
    if (!found)
        return false;
    if (*found == SettingRef{&cfg.van_trel_trace_output_file_filename})
        cfg.tracePathComposed = false;

    const auto store = [&pair](auto* setting) {
        setting->active = true;
        return parseInto(setting->value, pair.value);
    };
    return std::visit(store, *found);
}

void composeTracePath()
{
    const std::string directory = cfgn_output_directory(cfg.van_trel_trace_output_file_dir);
    if (std::exchange(cfg.tracePathComposed, true))
        return;
    std::string& name = cfg.van_trel_trace_output_file_filename.value;
    name = cutText(os::joinPath(directory, name.empty() ? kDefaultTraceFileName : name), kMaxTextLength);
}

std::string memberName(std::string_view key)
{
    std::string name{key};
    std::ranges::replace(name, '.', '_');
    return name;
}

const char* flagText(const FlagSetting& setting)
{
    return setting.value ? "true" : "false";
}

void showSetting(TraceLevel level, std::string_view key, SettingRef setting)
{
    if (const auto* flag = std::get_if<FlagSetting*>(&setting))
        printAt(level, "%s = %s (active=%d)\n", memberName(key), flagText(**flag), (*flag)->active);
    else if (const auto* number = std::get_if<NumberSetting*>(&setting))
        printAt(level, "%s = %d (active=%d)\n", memberName(key), (*number)->value, (*number)->active);
    else if (const auto* text = std::get_if<TextSetting*>(&setting))
        printAt(level, "%s = %s (active=%d)\n", memberName(key), (*text)->value, (*text)->active);
}

} // namespace

std::string cfgn_get_tag_name(std::size_t family, int bit)
{
    return formatText("van.trel.trace.param.%s.mask.%d.bit.%d", kMaskFamilies.at(family), 1, bit);
}

std::string cfgn_output_directory(const TextSetting& directory)
{
    const std::string& name = directory.value;
    return name.empty() || name == "." || name == "\\." || name == "/." ? OSSGetWorkingDirectory() : name;
}

void cfgn_set_defaults()
{
    cfg = {};
    for (const GeneralKey& key : kGeneralKeys)
        std::visit([&key](auto* setting) { parseInto(setting->value, key.defaultValue); }, key.setting);
}

void cfgn_apply_name_value_list(std::span<const cfgn_name_value> pairs)
{
    cfg.van_trel_cfg_active = true;

    const std::vector<NumberedKey> numbered = numberedKeys();
    for (const cfgn_name_value& pair : pairs)
        if (!applyPair(pair, numbered))
            trace("Suspected value for tag: \"%s\"\n", pair.name);

    if (NumberSetting& maxSize = cfg.net_pmx_trace_output_file_maxsize; maxSize.active && maxSize.value == 0)
        maxSize.value = kUnlimitedFileSize;

    cfgn_show_trace_struct(TraceLevel::Dump);
    composeTracePath();
}

void cfgn_show_trace_struct(TraceLevel level)
{
    traceEntry();
    printAt(level, "%s = %d\n", "van_trel_cfg_active", cfg.van_trel_cfg_active);
    for (const GeneralKey& key : kGeneralKeys)
        showSetting(level, key.name, key.setting);
    printAt(level, "%s = %d\n", "menu_item", cfg.menu_item);

    for (const NumberedKey& key : numberedKeys()) {
        if (const auto* flag = std::get_if<FlagSetting*>(&key.setting))
            printAt(level, "%s = %s (int-val=%d) (active=%d)\n", memberName(key.name), flagText(**flag), (*flag)->value,
                    (*flag)->active);
        else
            showSetting(level, key.name, key.setting);
    }
}
