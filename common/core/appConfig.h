// The configuration record and the reader of its "name = value" file.
#pragma once

#include "core/appTrace.h"

#include <array>
#include <optional>

constexpr std::string_view kDefaultTraceFileName = "vantrel.trace.txt";
constexpr std::string_view kDefaultArchiveExtension = "archive";

// As a maximum file size this means the same as 0: no limit.
constexpr std::int32_t kUnlimitedFileSize = 2147000000;

template <typename T>
struct Setting {
    T value{};
    bool active = false; // the key was met in a file
};

using FlagSetting = Setting<bool>;
using NumberSetting = Setting<std::int32_t>;
using TextSetting = Setting<std::string>;

// The generic parameters 00 to 10 that something reads.
enum class GenericFlag {
    TeamingWithoutDriver = 0,
    ShowNestedTeamingOutput = 1,
    IgnoreMtuMismatch = 2,
    ShowMaskMessages = 3,
    ShowPortFamilies = 10,
};

// The generic parameters 20 to 42 that something reads.
enum class GenericText {
    OemCode = 20,
    K5KLoopback = 21,
    ChipReset = 22,
    LowLevelRefresh = 23,
    Npar = 24,
    VlanTeaming = 25,
    FcoeLoopback = 27,
    ForceMiniDump = 28,
    VlanTeamingWithOldDriver = 29,
    Dcbx = 30,
    TamsaInternalLoopback = 31,
    TamsaExternalLoopback = 32,
    AbexQuarelInternalLoopback = 33,
    AbexQuarelExternalLoopback = 34,
    TamsaFlashUpdate = 35,
    IeeeDcbx = 36,
    FlashAttempts = 37,
    PontisSriov = 38,
    BrannotChipReset = 39,
};

constexpr int kFirstGenericText = 20;

// The words that name the four feature masks in the keys.
constexpr std::array<std::string_view, 4> kMaskFamilies{"mvtools", "npar", "netpmxapi", "vantrel"};
constexpr int kMaskBits = 32;

// A member is named after its key.
struct ConfigRecord {
    bool van_trel_cfg_active = false;

    FlagSetting van_trel_clear_screen;
    NumberSetting van_trel_trace_level;
    FlagSetting van_trel_trace_output_setlevelonly;
    FlagSetting van_trel_trace_output_buffered;
    FlagSetting van_trel_trace_output_console;
    FlagSetting van_trel_menu_output_console;
    FlagSetting van_trel_result_output_console;
    FlagSetting van_trel_trace_output_console_datetimeprefix;
    FlagSetting van_trel_trace_output_file;
    FlagSetting van_trel_trace_output_file_datetimeprefix;
    TextSetting van_trel_trace_output_file_filename; // the full path once a file has been applied
    TextSetting van_trel_trace_output_file_archive_filename_extension;
    NumberSetting van_trel_trace_output_file_maxsize;
    TextSetting van_trel_trace_output_file_dir;
    NumberSetting net_pmx_trace_level;
    FlagSetting net_pmx_trace_output_file;
    TextSetting net_pmx_trace_output_file_filename;
    TextSetting net_pmx_trace_output_file_filename_extension;
    TextSetting net_pmx_trace_output_file_archive_filename_extension;
    NumberSetting net_pmx_trace_output_file_maxsize;
    TextSetting net_pmx_trace_output_file_dir;
    FlagSetting net_pmx_trace_output_setlevelonly;
    FlagSetting net_pmx_trace_output_buffered;
    FlagSetting net_pmx_trace_output_console;
    FlagSetting van_trel_trace_output_src_line_and_file;
    FlagSetting van_trel_trace_output_dump_mem_fw;
    FlagSetting van_trel_trace_output_dump_mem_ddb;
    NumberSetting van_trel_trace_output_dump_mem_fw_cmp_inst;
    FlagSetting van_trel_trace_output_dump_mem_portal;
    FlagSetting van_trel_trace_output_dump_mem_node;
    FlagSetting van_trel_trace_output_dump_mem_chip;
    FlagSetting van_trel_trace_output_dump_mem_params;
    FlagSetting van_trel_trace_output_dump_mem_portentry;

    std::array<FlagSetting, 11> genericFlags; // van.trel.trace.generic.params.00 to 10
    std::array<TextSetting, 23> genericTexts; // van.trel.trace.generic.params.20 to 42
    std::array<std::array<TextSetting, kMaskBits>, kMaskFamilies.size()> maskBits;

    bool menu_item = false;         // a menu or a prompt is being printed
    bool tracePathComposed = false; // the trace file's name holds its folder already
};

inline ConfigRecord cfgn_trace_struct;

// The last reading pass found no file.
inline bool cfgn_no_config_file = false;

inline bool isOn(GenericFlag flag)
{
    const FlagSetting& setting = cfgn_trace_struct.genericFlags.at(static_cast<std::size_t>(flag));
    return setting.value && setting.active;
}

inline const TextSetting& genericText(GenericText parameter)
{
    return cfgn_trace_struct.genericTexts.at(static_cast<std::size_t>(parameter) - kFirstGenericText);
}

struct cfgn_name_value {
    std::string name;
    std::string value;
};

// The trimmed text before the first "=", and after the last one (nothing without a "=").
std::string_view cfgn_get_name_from_line(std::string_view line);
std::string_view cfgn_get_value_from_line(std::string_view line);

std::vector<cfgn_name_value> cfgn_parse_config_text(std::string_view text);
// Nothing for a file that is missing or refused; `tellTrouble` says why a refused one was.
std::optional<std::vector<cfgn_name_value>> cfgn_read_config_file(const std::string& path, bool tellTrouble);

void cfgn_set_defaults();
void cfgn_apply_name_value_list(std::span<const cfgn_name_value> pairs);
void cfgn_show_trace_struct(TraceLevel level);

// The key of one bit of a mask; `family` indexes kMaskFamilies.
std::string cfgn_get_tag_name(std::size_t family, int bit);

// The folder that a "dir" setting names: the working directory unless it gives another.
std::string cfgn_output_directory(const TextSetting& directory);
