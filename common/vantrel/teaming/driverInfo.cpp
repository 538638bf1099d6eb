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

Answered<VTDriverInfo> readDriverInfo(bool refresh)
{
    VTDriverInfo info{};
    if (const LibraryStatus status = cnainterface_getVTDriverInfo(info, refresh); status != CLI_ERR_NONE)
        return status;
    return info;
}

// A library without the query has neither driver: that is an answer.
Answered<VTDriverInfo> noDriverWhereUnsupported(const Answered<VTDriverInfo>& info)
{
    if (!info && isNotSupported(info.failure()))
        return VTDriverInfo{};
    return info;
}

Answered<VTDriverInfo> readAndShow(bool refresh, std::string_view heading, TraceLevel level)
{
    const Answered<VTDriverInfo> answer = readDriverInfo(refresh);
    if (!answer) {
        printError("cnaGetVTDriverInfo( CACHED ) failed with error %d\n", static_cast<Status>(answer.failure()));
        return answer;
    }
    const VTDriverInfo& info = *answer;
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
    return answer;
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

Answered<bool> vtdriver_isVTDriverInstalled(bool refresh)
{
    const bool firstCall = !std::exchange(askedBefore, true);
    const Answered<VTDriverInfo> info = noDriverWhereUnsupported(readDriverInfo(refresh || firstCall));
    if (!info)
        return info.failure();
    return (*info).DriverLoaded != 0;
}

Answered<bool> vtdriver_IM_isVTDriverLoaded()
{
    const Answered<VTDriverInfo> info =
        noDriverWhereUnsupported(readAndShow(true, "Cached VTDriverProperties", TraceLevel::Debug));
    if (!info)
        return info.failure();
    return (*info).IMDriverLoaded != 0;
}

Answered<std::optional<DriverVersion>> vtdriver_get_installed_vtdriver_version()
{
    const Answered<VTDriverInfo> answer = noDriverWhereUnsupported(readDriverInfo(true));
    noteOnCurrentAdapter("", "");
    if (!answer)
        return answer.failure();
    const VTDriverInfo& info = *answer;
    return installedVersion(info.DriverLoaded != 0, textOf(info.DriverVersion), textOf(info.DriverFileName));
}

Answered<std::optional<DriverVersion>> vtdriver_IM_get_installed_vtdriver_version()
{
    const Answered<VTDriverInfo> answer = noDriverWhereUnsupported(readDriverInfo(true));
    if (!answer)
        return answer.failure();
    const VTDriverInfo& info = *answer;
    return installedVersion(info.IMDriverLoaded != 0, textOf(info.IMDriverVersion), textOf(info.IMDriverFileName));
}

LibraryStatus vtdriver_report_unanswered(const LibraryStatus& failure)
{
    printError("Unable to determine whether the VLAN/Teaming driver is installed.\n");
    return failure;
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
    const Answered<bool> secondFamily = vtdriver_IM_isVTDriverLoaded();
    if (!secondFamily.answered())
        return vtdriver_report_unanswered(secondFamily.failure());
    if (*secondFamily)
        return CLI_ERR_NONE;

    if (dsp_get_Brannot_ports_count() > 0) {
        const Answered<bool> firstFamily = vtdriver_isVTDriverInstalled(false);
        if (!firstFamily.answered())
            return vtdriver_report_unanswered(firstFamily.failure());
        if (*firstFamily)
            return CLI_ERR_NONE;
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
    const Answered<bool> secondFamily = vtdriver_IM_isVTDriverLoaded();
    if (!secondFamily.answered())
        return vtdriver_report_unanswered(secondFamily.failure());
    if (*secondFamily)
        return CLI_ERR_NONE;
    const Answered<std::optional<DriverVersion>> firstFamily = vtdriver_get_installed_vtdriver_version();
    if (!firstFamily.answered())
        return vtdriver_report_unanswered(firstFamily.failure());
    if (*firstFamily)
        return CLI_ERR_NONE;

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
        const Answered<bool> secondFamily = vtdriver_IM_isVTDriverLoaded();
        // Without an answer the second family may be loaded, which forbids every change of the first.
        if (!secondFamily.answered())
            return vtdriver_report_unanswered(secondFamily.failure());
        if (!*secondFamily)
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
    const LibraryStatus cached = readAndShow(false, "Cached VTDriverProperties", level).failure();
    const LibraryStatus fresh = readAndShow(true, "NONCached VTDriverProperties", level).failure();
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
