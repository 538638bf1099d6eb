#include "vantrel/flash/miniDump.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "os/files.h"
#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/prompts.h"

namespace {

constexpr std::uint64_t kMaxDumpSize = 1'000'000'000;

void tracePhysicalMac(const Port& port)
{
    trace("Physical MAC    : %-19s", nicadapter_MACADDRToStr(port.record.port.PhysicalMacAddr));
}

void reportOutcome(TraceLevel level, Status status, const std::string& path)
{
    if (status == CLI_ERR_NONE)
        printAt(level, "Successfully created FW minidump file: %s\n", path);
    else if (status == CLI_ERR_PMX_NOT_AVAILABLE)
        printAt(level, "FW Mini Dump is not available for this port/adapter.\n");
    else
        printAt(level, "Failed to create FW minidump file: %s\n", path);
}

Status dumpFromPort(const Port& port, const std::string& path, bool force)
{
    tracePhysicalMac(port);
    trace("*** Attempting to get core dump from port instnace current_idx=%d.\n", port.instance);
    std::uint64_t dumpSize = kMaxDumpSize;
    std::uint64_t dumpType = force ? CNA_DUMP_FORCED : CNA_DUMP_EXISTING;
    std::uint64_t reserved = 0;
    const std::optional<os::FileStamp> before = os::regularFileStamp(path);
    Status status = cnainterface_getetFirmwareDump(port.handle(), path, &dumpSize, &dumpType, &reserved);
    trace("FW Mini Dump size = %lld.\n", dumpSize);
    // The library writes the file itself. A success that left none, or left an older file as it was, gave no dump.
    const std::optional<os::FileStamp> after = os::regularFileStamp(path);
    if (status == CLI_ERR_NONE && (!after || after == before))
        status = kFailed;
    reportOutcome(TraceLevel::Debug, status, path);
    return status;
}

// The dump is the card's, so it may come through any of its ports. A port that failed before another gave the dump is
// named, so that the dump is not taken for that port's.
Status dumpFromAdapter(std::uint32_t adapterIndex, const std::string& path, bool force)
{
    Status status = CLI_ERR_PMX_NOT_AVAILABLE;
    std::optional<std::pair<int, Status>> failure;
    for (const Port& port : allPorts()) {
        if (port.row.adapter_index != adapterIndex || status == CLI_ERR_NONE)
            continue;
        status = dumpFromPort(port, path, force);
        if (status != CLI_ERR_NONE && status != CLI_ERR_PMX_NOT_AVAILABLE && !failure)
            failure = {port.instance, status};
        if (status == CLI_ERR_NONE && failure)
            print("Could not take the FW minidump through %d. CNA Port Index (%s); it was taken through %d. CNA Port "
                  "Index.\n",
                  failure->first + 1, describeStatus(failure->second), port.instance + 1);
    }
    reportOutcome(TraceLevel::User, status, path);
    return status;
}

Status askAndDump(std::uint32_t adapterIndex)
{
    print("Enter file name for FW Mini Dump: ");
    const FileNameAnswer answer = menu_readFileName();
    if (answer.tooLong)
        return CLI_ERR_CLI_INVFILE;
    const std::optional<std::string>& path = answer.name;
    if (!path)
        return CLI_ERR_CLI_INV;
    if (path->empty())
        return CLI_ERR_NONE;
    if (getSuppressionCode_ForceMiniDump())
        return dumpFromAdapter(adapterIndex, *path, false);

    const Answer takeExisting = nutils_ProceedQuestion_with_Cancel(
        "Do you want to retrieve available FW Mini Dump (Type no to force the dump)?");
    if (takeExisting == Answer::Cancel)
        return CLI_ERR_NONE;
    return dumpFromAdapter(adapterIndex, *path, takeExisting == Answer::No);
}

} // namespace

Status image_get_fw_minidump_impl_v2(const std::optional<std::string>& path, int instance, bool force)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port) {
        trace("Unable to find adapter corresponding to given requested_idx=%d\n", instance);
        return CLI_ERR_CLI_NO_PORT;
    }
    tracePhysicalMac(*port);
    if (isInteractive())
        return askAndDump(port->row.adapter_index);
    return path ? dumpFromAdapter(port->row.adapter_index, *path, force) : CLI_ERR_CLI_INV;
}
