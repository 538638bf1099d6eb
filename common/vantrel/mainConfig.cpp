#include "vantrel/mainConfig.h"

#include "core/appConfig.h"
#include "core/featureMasks.h"
#include "core/modes.h"
#include "core/ossimpl.h"
#include "os/files.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/support/hostFacts.h"

namespace {

constexpr unsigned kEventLogEverything = 0;

constexpr std::string_view APP_CONFIG_NAME_DEFAULT = "vantrel.cfg";
constexpr std::string_view RZTOOL_APP_CONFIG_NAME_DEFAULT = "vodezav.cfg";
constexpr std::string_view MVDIAG_APP_CONFIG_NAME_DEFAULT = "vantrel_mvdiag.cfg";

struct ConfigChoice {
    std::string_view fileName;
    std::string_view mode;
    std::string_view constant;
};

ConfigChoice chooseFile()
{
    if (xmltools_silent_mode)
        return {APP_CONFIG_NAME_DEFAULT, "xmltools mode", "APP_CONFIG_NAME_DEFAULT"};
    if (isQuietOemMode())
        return {RZTOOL_APP_CONFIG_NAME_DEFAULT, "rztool mode", "RZTOOL_APP_CONFIG_NAME_DEFAULT"};
    if (mvdiag_mode_flag)
        return {MVDIAG_APP_CONFIG_NAME_DEFAULT, "mvdiag mode", "MVDIAG_APP_CONFIG_NAME_DEFAULT"};
    return {APP_CONFIG_NAME_DEFAULT, "general mode", "APP_CONFIG_NAME_DEFAULT"};
}

// Where the file would be when it is nowhere.
std::string locateFile(const std::string& installation)
{
    const ConfigChoice choice = chooseFile();
    const std::string folder = installation.empty() ? "." : installation;
    std::string path = OSSLocateFile(folder, choice.fileName).value_or(os::joinPath(folder, choice.fileName));
    trace(" setting the vantrel.cfg file for %s get_vantrel_path()=%s\n %s=%s\n dtConfigFileName=%s\n", choice.mode,
          installation, choice.constant, choice.fileName, path);
    return path;
}

std::string libraryLogPath()
{
    const ConfigRecord& cfg = cfgn_trace_struct;
    if (cfg.net_pmx_trace_output_console.value)
        return "stderr";
    return os::joinPath(cfgn_output_directory(cfg.net_pmx_trace_output_file_dir),
                        formatText("%s.%s", cfg.net_pmx_trace_output_file_filename.value,
                                   cfg.net_pmx_trace_output_file_filename_extension.value));
}

void cfgn_set_trace_values_for_pmx()
{
    cnainterface_setEventLogFilter(kEventLogOff);
    const bool logging = cfgn_trace_struct.net_pmx_trace_level.value != 0;
    cnainterface_setEventLogFilter(logging ? kEventLogEverything : kEventLogOff);
    if (logging)
        cnainterface_setEventLogFile(libraryLogPath());
}

void applyFile(const std::string& path, std::span<const cfgn_name_value> pairs, bool announce)
{
    trace(" %s file opened = 1 \n", path);
    cfgn_apply_name_value_list(pairs);
    cfgn_set_trace_values_for_pmx();
    trace(" cfgn_set_trace_values_for_pmx called to set the log values for netpmxapi\n");

    printAt(announce ? TraceLevel::User : TraceLevel::Debug, "Using config file: %s\n", path);
    if (announce)
        cfgn_validate_bitmasks();
}

} // namespace

void main_load_configuration(bool announce)
{
    const std::string installation = get_vantrel_path();
    trace("Installation dir : %s\n", installation);
    trace("Working dir      : %s\n", nutils_get_working_dir());

    const std::string path = locateFile(installation);
    // Every pass reads the file; the one that announces it says why it was refused.
    const auto pairs = cfgn_read_config_file(path, announce);
    trace(" return value from cfgn_read_config_file rc = %d \n", pairs ? CLI_ERR_NONE : CLI_ERR_CLI_INV);

    // Set before the file is applied: that may load the adapter library, whose masks depend on it.
    cfgn_no_config_file = !pairs;
    if (pairs)
        applyFile(path, *pairs, announce);
    else
        trace("Unable to open %s\n", path);

    trace("%s\n", CNA_is_chip_reset_suppressed() ? " *** Chip reset suppressed via vantrel.cfg file."
                                                 : " *** Chip reset NOT suppressed via vantrel.cfg file.");
}
