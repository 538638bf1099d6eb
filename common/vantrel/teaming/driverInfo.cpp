#include "vantrel/teaming/driverInfo.h"

#include "core/appConfig.h"
#include "core/featureMasks.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/display/portList.h"
#include "vantrel/support/hostFacts.h"

#include <utility>

namespace {

constexpr Format kNotAvailableTrace = "Functionality related to Vlan/Teaming is not available.\n";

bool askedBefore = false;
Status lastQueryStatus = CLI_ERR_NONE;

// All zero, which reads as "not loaded", when the query fails.
VTDriverInfo readSilently(bool refresh)
{
    VTDriverInfo info{};
    lastQueryStatus = cnainterface_getVTDriverInfo(info, refresh);
    return lastQueryStatus == CLI_ERR_NONE ? info : VTDriverInfo{};
}

std::optional<VTDriverInfo> readAndShow(bool refresh, std::string_view heading, TraceLevel level)
{
    VTDriverInfo info{};
    lastQueryStatus = cnainterface_getVTDriverInfo(info, refresh);
    if (lastQueryStatus != CLI_ERR_NONE) {
        printError("cnaGetVTDriverInfo( CACHED ) failed with error %d\n", lastQueryStatus);
        return std::nullopt;
    }
    printAt(level, "%s\n", heading);
    printAt(level, "  Brannot VT Driver Loaded: %s\n", info.DriverLoaded != 0 ? " true" : "false");
    printAt(level, "  Brannot VT DriverVersion: %s\n", info.DriverVersion);
    printAt(level, "  Brannot VT DriverFileName: %s\n", info.DriverFileName);
    printAt(level, "  Brannot VT DriverDate: %s\n", info.DriverDate);
    printAt(level, "  Brannot VT DriverPath: %s\n", info.DriverPath);
    printAt(level, "  K5+ VT Driver Loaded: %s\n", info.IMDriverLoaded != 0 ? " true" : "false");
    printAt(level, "  K5+ VT DriverVersion: %s\n", info.IMDriverVersion);
    printAt(level, "  K5+ VT DriverFileName: %s\n", info.IMDriverFileName);
    printAt(level, "  K5+ VT DriverDate: %s\n", info.IMDriverDate);
    return info;
}

std::array<std::int32_t, 4> partsOf(const DriverVersion& version)
{
    return {static_cast<std::int32_t>(version.f1), static_cast<std::int32_t>(version.f2),
            static_cast<std::int32_t>(version.f3), static_cast<std::int32_t>(version.f4)};
}

void noteOnCurrentAdapter(std::string_view version, std::string_view fileName)
{
    if (const std::optional<Port> port = currentPort()) {
        copyText(port->adapter.adapter.VTDriverVersion, version);
        copyText(port->adapter.adapter.VTDriverName, fileName);
    }
}

std::optional<DriverVersion> installedVersion(bool loaded, std::string_view versionText, std::string_view fileName)
{
    const std::optional<DriverVersion> version = nutils_parse_dotted_version(versionText);
    if (!loaded || !version || partsOf(*version) == partsOf({}))
        return std::nullopt;
    noteOnCurrentAdapter(versionText, fileName);
    return version;
}

// That system has teaming of its own.
bool isLeftToWindows()
{
    return nutils_isWindows2012() && !hasFeature(FeatureBit::TeamingOnWindows2012);
}

void vtdriver_print_not_installed_banner()
{
    if (library_mode_flag)
        printWarning("\n\t This action cannot be performed when VLAN & Teaming driver is not installed.\n");
    else
        printWarning(
            "\n\t This action cannot be performed when VLAN & Teaming driver is not installed.\n"
            "\t To install the driver use the interactive command: \"Install/Update VLAN/Teaming driver, All adapters\"\n"
            "\t under the menu \"Host Level Info & Operations\";\n"
            "\t or use non-interactive \"-update_vtdriver\".\n\n");
}

void vtdriver_print_IM_not_installed_banner()
{
    if (!isLeftToWindows())
        printWarning(
            "\n\t The VLAN/Teaming portion of the NIC driver is not installed for this adapter.\n"
            "\t Please re-install the NIC driver for this adapter\n"
            "\t and make sure to also select the option to install the \"IM Driver\" (VLAN/Teaming driver).\n\n");
}

} // namespace

bool vtdriver_isVTDriverInstalled(bool refresh)
{
    const bool firstCall = !std::exchange(askedBefore, true);
    return readSilently(refresh || firstCall).DriverLoaded != 0;
}

Answered<bool> vtdriver_queryVTDriverInstalled(bool refresh)
{
    const bool firstCall = !std::exchange(askedBefore, true);
    VTDriverInfo info{};
    const LibraryStatus status = cnainterface_getVTDriverInfo(info, refresh || firstCall);
    lastQueryStatus = status;
    if (status != CLI_ERR_NONE && !isNotSupported(status))
        return status;
    return status == CLI_ERR_NONE && info.DriverLoaded != 0;
}

bool vtdriver_IM_isVTDriverLoaded()
{
    const std::optional<VTDriverInfo> info = readAndShow(true, "Cached VTDriverProperties", TraceLevel::Debug);
    return info && info->IMDriverLoaded != 0;
}

std::optional<DriverVersion> vtdriver_get_installed_vtdriver_version()
{
    const VTDriverInfo info = readSilently(true);
    noteOnCurrentAdapter("", "");
    return installedVersion(info.DriverLoaded != 0, textOf(info.DriverVersion), textOf(info.DriverFileName));
}

std::optional<DriverVersion> vtdriver_IM_get_installed_vtdriver_version()
{
    const VTDriverInfo info = readSilently(true);
    return installedVersion(info.IMDriverLoaded != 0, textOf(info.IMDriverVersion), textOf(info.IMDriverFileName));
}

Status requireAnsweredDriverQuery()
{
    if (lastQueryStatus == CLI_ERR_NONE || lastQueryStatus == CLI_ERR_PMX_NOT_SUPPORTED)
        return CLI_ERR_NONE;
    printError("Unable to determine whether the VLAN/Teaming driver is installed.\n");
    return lastQueryStatus;
}

Status vtdriver_checkVLANTeamingAvailable(bool verbose)
{
    if (isLeftToWindows()) {
        trace(kNotAvailableTrace);
        return CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED;
    }
    if (CNA_disabled_vlans()) {
        trace(kNotAvailableTrace);
        pauseAfterOutput();
        return CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED;
    }
    if (isOn(GenericFlag::TeamingWithoutDriver))
        return CLI_ERR_NONE;
    if (vtdriver_IM_isVTDriverLoaded())
        return CLI_ERR_NONE;
    if (const Status answered = requireAnsweredDriverQuery(); answered != CLI_ERR_NONE)
        return answered;

    if (dsp_get_Brannot_ports_count() > 0) {
        if (vtdriver_isVTDriverInstalled(false))
            return CLI_ERR_NONE;
        if (const Status answered = requireAnsweredDriverQuery(); answered != CLI_ERR_NONE)
            return answered;
        if (verbose)
            vtdriver_print_not_installed_banner();
    }
    if (verbose)
        vtdriver_print_IM_not_installed_banner();
    return CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED;
}

bool vtdriver_isVLANTeamingAvailable(bool verbose)
{
    return vtdriver_checkVLANTeamingAvailable(verbose) == CLI_ERR_NONE;
}

Status vtdriver_warn_if_not_installed(bool verbose)
{
    if (!hasCurrentPort()) {
        trace("Unable to validate vt driver installation since no CNAs are detected.\n");
        return CLI_ERR_NONE;
    }
    if (vtdriver_IM_isVTDriverLoaded())
        return CLI_ERR_NONE;
    if (const Status answered = requireAnsweredDriverQuery(); answered != CLI_ERR_NONE)
        return answered;
    if (vtdriver_get_installed_vtdriver_version())
        return CLI_ERR_NONE;
    if (const Status answered = requireAnsweredDriverQuery(); answered != CLI_ERR_NONE)
        return answered;

    if (dsp_get_K5K_ports_count() > 0 && verbose)
        vtdriver_print_IM_not_installed_banner();
    if (dsp_get_Brannot_ports_count() == 0)
        return CLI_ERR_NONE;

    const TraceLevel level = verbose ? TraceLevel::Error : TraceLevel::Debug;
    printAt(level, "Teaming/VLAN driver must be installed to perform this operation. Verify installation. \n");
    printAt(level, "The error may also occur when no port is detected or all of the ports are disabled.\n");
    return CLI_ERR_NONE;
}

Status vtdriver_check_first_family_allowed()
{
    if (dsp_get_Brannot_ports_count() > 0) {
        const bool secondFamilyLoaded = vtdriver_IM_isVTDriverLoaded();
        // Without an answer the second family may be loaded, which forbids every change of the first.
        if (const Status answered = requireAnsweredDriverQuery(); answered != CLI_ERR_NONE)
            return answered;
        if (!secondFamilyLoaded)
            return CLI_ERR_NONE;
    }
    printWarning(
        "\n\t The VLAN/Teaming operations are not permitted when Brannot adapter is not installed.\n"
        "\t The operations are not permitted when K5K driver is installed even when Brannot adapters are present.\n\n");
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_show_VTDriverProperties(bool verbose)
{
    const TraceLevel level = verbose ? TraceLevel::User : TraceLevel::Debug;
    const Status cached = readAndShow(false, "Cached VTDriverProperties", level) ? CLI_ERR_NONE : lastQueryStatus;
    const Status fresh = readAndShow(true, "NONCached VTDriverProperties", level) ? CLI_ERR_NONE : lastQueryStatus;
    return firstFailure(cached, fresh);
}

int vtdriver_compare_versions(const DriverVersion& left, const DriverVersion& right)
{
    trace("Comparing versions %x.%x.%x.%x and %x.%x.%x.%x\n", left.f1, left.f2, left.f3, left.f4, right.f1, right.f2,
          right.f3, right.f4);
    if (partsOf(left) == partsOf(right))
        return 0;
    return partsOf(left) > partsOf(right) ? 1 : -1;
}

std::string vtdriver_version_to_text(const DriverVersion& version)
{
    return formatText("%02lld.%02lld.%02lld.%02lld\n", version.f1, version.f2, version.f3, version.f4);
}
