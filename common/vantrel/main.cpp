#include "vantrel/main.h"

#include "core/appConfig.h"
#include "core/featureMasks.h"
#include "core/modes.h"
#include "core/ossimpl.h"
#include "core/scoped.h"
#include "os/files.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/legacyPorts.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portModel.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/flash/kvu/xmlTool.h"
#include "vantrel/mainConfig.h"
#include "vantrel/sriov/nparCache.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/installLog.h"
#include "vantrel/support/program.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/parameterUtility.h"
#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/savedStateView.h"
#include "vantrel/teaming/teamTable.h"

#include <cstdio>

namespace {

constexpr Format kUnloadFailed = "Unloading adapters failed with rc=%lld\n";

bool firstLoad = true;

void readConfiguration(const StartOptions& options, bool announce = false)
{
    if (options.readConfiguration)
        main_load_configuration(announce);
}

void resetTrace(TraceLevel failureLevel)
{
    if (apptrace_reset() != CLI_ERR_NONE)
        printAt(failureLevel, "Error while general initialization of trace\n");
}

void main_initialize(const StartOptions& options)
{
    cfgn_set_defaults();
    cnainterface_setEventLogFilter(kEventLogOff);
    resetTrace(TraceLevel::Error);
    readConfiguration(options);

    const Status status = cnainterface_loadLibrary();
    vtdriver_show_VTDriverProperties(false);
    xmltool_load_config_file(false);
    TEAMS_readAllowCNAsIn802_3Teams();
    if (status != CLI_ERR_NONE)
        trace("Problem with initialization of netPMXAPI lib. rc=%d (0x%x)\n", status, status);
}

// The adapter library needs the driver-parameter utility. When it finds none, ours goes beside the host program.
void main_preinstall_files()
{
    if (std::string path; cnainterface_getDriverUtilPath(path) == CLI_ERR_NONE)
        return;
    trace("Error finding file CNA_MVNIC_FILE");
    trace("IsWow64()=%lld\n", 1);

    const std::string source = os::joinPath(get_vantrel_path(), "VlanTeaming\\5_64", "mvnic.exe");
    const std::string target = os::joinPath(get_vantrel_path(), "mvnic.exe");
    if (os::pathExists(target))
        return;

    log_install_date_time();
    trace("Installing mvnic ... ");
    trace("About to execute: %s\n", formatText("copy \"%s\" \"%s\"", source, target));
    const bool copied = os::copyFile(source, target);
    if (!copied)
        trace("sysRet=%lld\n", 1);

    const std::string outcome =
        formatText(copied ? Format{"Successfully copied file %s to %s\n"} : Format{"Unable to copy file %s to %s\n"},
                   source, target);
    appendToInstallLog(outcome);
    trace("%s", outcome);
    trace("Done.\n");
    log_install_date_time();
}

void closeTrace()
{
    CNA_cleanup();
    apptrace_close_file();
    std::fflush(stdout);
}

void releaseCaches()
{
    trace("Before calling cnaDeleteCacheData\n");
    cnaDeleteCacheData();
    trace("After calling cnaDeleteCacheData\n");
    trace("Before calling cnaDeleteCacheHandles\n");
    cnaDeleteCacheHandles();
    trace("After calling cnaDeleteCacheHandles\n");
    vtcfg_free_vtinfo_storage();
}

void final_cleanup(Status status)
{
    closeTrace();
    const TracedCall call;
    trace("\n");
    trace("*** VANTREL RUN END ***\n");
    if (nicadapter_unloadAdapters() != CLI_ERR_NONE)
        printError(kUnloadFailed, status);
    releaseCaches();
}

// A tool mode answers with a report that has an entry for every card that the library counts. A load that failed
// after counting them, such as one that could not read the host's interfaces, leaves them unread: the report then
// lists each of them as an adapter that could not be read and fails, which tells an update manager more than a load
// that ends the run before the report.
Status goOnToTheReport(Status loaded)
{
    if (loaded == CLI_ERR_NONE || !(xmltools_silent_mode || rztool_silent_mode) || pglob.padapters.empty())
        return loaded;
    trace("The load failed with rc=%lld; its %lld adapters are reported as unread\n", loaded, pglob.padapters.size());
    // What a failed load read of the ports is not to be relied on.
    for (AdapterRecord& adapter : pglob.padapters)
        adapter.pportentry.clear();
    pglob.activePorts.clear();
    return CLI_ERR_NONE;
}

} // namespace

// The order matters: each step relies on the configuration, the trace file or the library that an earlier one set up.
Status main_start(const StartOptions& options)
{
    if (options.kvuToolMode)
        xmltools_silent_mode = true;
    cnainterface_init();
    readConfiguration(options);
    resetTrace(TraceLevel::Debug);
    if (options.stopAfterConfiguration)
        return CLI_ERR_NONE;

    main_initialize(options);
    trace("\n");
    trace("*** VREL RUN START 0 ***\n");
    trace("Program Version : %s\n", app_getProgramVersion());

    OSSInitHostInfo();
    readConfiguration(options, true);
    resetTrace(TraceLevel::Debug);

    interactive_mode = !options.commandLineMode;
    if (options.commandLineMode)
        cfi_initAllCmdTbl();

    teaming_markStale();
    // At start-up a driver that cannot be read is only not warned of; each team command asks again.
    vtdriver_warn_if_not_installed(true);
    const Status status = TEAMS_reload_teams(false);
    library_mode_flag = true;
    if (status != CLI_ERR_NONE)
        return status;

    if (isGeneralMode()) {
        main_preinstall_files();
        vtdriver_update_mvnic_if_newer();
    }
    nicsriov_BuildAdapterNPARInformation();
    library_initialized = true;
    return CLI_ERR_NONE;
}

Status main_load_adapters(bool verbose)
{
    // A reload routes the output back to the console, for the load and for what follows.
    apptrace_set_output_buffer({});
    apptrace_state.silent = false;
    const ScopedValue muted{apptrace_muted, !verbose};
    Status loaded = CLI_ERR_NONE;
    if (std::exchange(firstLoad, false)) {
        print("Loading CNA Data ...%41s\n", "");
        loaded = goOnToTheReport(nicadapter_loadAdapters());
    } else {
        loaded = goOnToTheReport(nicadapter_reloadAdapters());
    }
    // A load that went through answers what it left unread, as every command that needs it does.
    return loaded != CLI_ERR_NONE ? loaded : unreadPortsStatus();
}

Status main_reread_configuration(const StartOptions& options)
{
    cnainterface_init();
    readConfiguration(options);
    const Status status = apptrace_reset();
    if (status != CLI_ERR_NONE)
        trace("Error while general initialization of trace for NPAR sake\n");
    if (cfgn_display_extra_messages_for_mask_setting())
        print("Seting NPAR bitmasks in vrel_NparSetBitmaskOFVREL - END\n");
    return status;
}

Status main_stop()
{
    closeTrace();
    trace("\n");
    trace("*** VREL RUN END ***\n");

    const Status status = nicadapter_unloadAdapters();
    if (status != CLI_ERR_NONE)
        trace(kUnloadFailed, status);
    releaseCaches();
    std::fflush(stdout);
    std::fflush(stderr);

    cnainterface_freeLibrary();
    final_cleanup(status);
    return status;
}
