/*
 * Prints what is known of the host, the program and the network interfaces, and writes the
 * interface table to the trace as well. The three menu displays hand their status to
 * pauseAfterOutput as their last step. Both interface tables build their shared middle columns
 * with commonColumns, so a change of width there must be matched in both headings. The console
 * table reads the cached interfaces, while the trace table takes the list that its caller passes.
 */
#include "vantrel/display/hostInformation.h"

#include "core/modes.h"
#include "core/ossimpl.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/display/displayText.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/program.h"
#include "vantrel/teaming/interfaceCache.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxHostValueLength = 127;

bool libraryRefusesNullArguments()
{
    InterfaceRecord* list = nullptr;
    std::uint32_t count = 0;
    // Each call leaves out one of the two arguments. The second is made only when the first was
    // refused as expected.
    return cnaGetInterfaces(nullptr, &count) == CNA_STATUS_INVALID_PARAM &&
           cnaGetInterfaces(&list, nullptr) == CNA_STATUS_INVALID_PARAM;
}

std::string_view flag(std::uint8_t value)
{
    // Both words are five characters wide, the leading blank of " true" included, so the columns
    // stay aligned even where a format gives no width.
    return value != 0 ? " true" : "false";
}

// The columns from IfIndex to IsCNA, which both tables of interfaces have.
std::string commonColumns(const InterfaceRecord& record)
{
    const auto& mac = record.MacAddr.bytes;
    // Each of the six address bytes takes two hex digits with a leading zero, so 0x0a shows as 0a
    // and the column keeps its 17 characters.
    return formatText("%7d %6d %2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x %5s  %7d %5s", record.IfIndex, record.IfType, mac[0],
                      mac[1], mac[2], mac[3], mac[4], mac[5], interfaceStatusText(record), record.PortNdx,
                      flag(record.IsCNA));
}

void printInterface(const InterfaceRecord& record)
{
    // The description comes last because its length varies and would shift any column after it.
    print("%s  %5s  %5s  %5s  %5s \"%10s\" \"%10s\" %s\n", commonColumns(record), flag(record.IsMorvek),
          flag(record.IsTeam), flag(record.IsVLAN), flag(record.IsSlave), record.Name, "", record.Description);
}

// Fails unless the library refuses a null argument for a list as it must; otherwise its lists cannot be trusted.
Status nicadapter_displayInterfaceTable()
{
    if (!libraryRefusesNullArguments()) {
        print("negative test error - CNA_STATUS_INVALID_PARAM was expected");
        return kFailed;
    }
    print("Using local vantrel interfaces\n");
    print("IfIndex IfType MacAddr           Status PortNdx IsCNA IsMorvek IsTeam IsVLAN IsSlave Name Description\n");
    print(
        "------- ------ ----------------- ------ ------- ----- -------- ------ ------ -------      ------------------------------\n");
    for (const InterfaceRecord& record : cachedInterfaces())
        printInterface(record);
    return CLI_ERR_NONE;
}

} // namespace

Status MAIN_DisplayGeneralSystemInformation()
{
    // Twelve is the length of the longest label here, "Host Version".
    constexpr FieldPrinter field{.labelWidth = 12};
    const HostInfoRecord host = OSSGetHostInfo();

    print("\n");
    field("Host Name", cutText(host.hostName, kMaxHostValueLength));
    field("Host Version", cutText(host.hostVersion, kMaxHostValueLength));
    field("Host Type", cutText(host.hostType, kMaxHostValueLength));
    field("User Type",
          OSSIsUserAdmin() ? "Privileged; Adapter setup allowed" : "Non Privileged; Adapter setup not allowed");
    print("\n");
    return pauseAfterOutput(CLI_ERR_NONE);
}

Status MAIN_DisplayProgramVersion()
{
    print("%s\n", kProgramTitle);
    print(library_mode_flag ? Format{"vrel version : %s\n"} : Format{"Program Version : %s\n"},
          app_getProgramVersion());
    trace("Call KZGetVersioniSCSI ret=0x%x (rc=0x%x)\n", 0, 1);
    std::string libraryVersion;
    // A failed read costs only the library's version line: the legal notice still follows, and the
    // status goes back to the caller.
    const LibraryStatus status = cnainterface_getnetPMXAPIVersion(libraryVersion);
    if (status == CLI_ERR_NONE)
        print("netPMXAPI : %s\n", libraryVersion);
    else
        printWarning("Unable to read the version of netPMXAPI: %s\n", status.reason());
    print("%s\n", kLegalNotice);
    return pauseAfterOutput(status);
}

Status nicadapter_viewInterfaces()
{
    print("wip=%s\n", nutils_get_working_dir());

    // This one line goes to standard output whatever the routing.
    const std::string folder = get_vantrel_path();
    std::fputs(formatText("cli path: %s\n", folder.empty() ? "." : folder).c_str(), stdout);

    print("======== Interfaces =========== \n");
    const Status shown = nicadapter_displayInterfaceTable();
    // Where the adapters could not be counted, the load read no interface.
    return pauseAfterOutput(firstFailure(reportUncountedAdapters(), shown));
}

void traceInterfaceTable(std::span<const InterfaceRecord> interfaces)
{
    trace(
        "Description                              IfIndex IfType MacAddr           Status PortNdx IsCNA IsMorvek IsTeam IsVLAN IsSlave Name \n");
    // The description leads here, so it is padded or cut to exactly 40 characters to keep the
    // columns after it in place.
    for (const InterfaceRecord& record : interfaces)
        trace("%-40.40s %s %5s    %5s  %5s  %5s \"%10s\" \"%10s\"\n", record.Description, commonColumns(record),
              flag(record.IsMorvek), flag(record.IsTeam), flag(record.IsVLAN), flag(record.IsSlave), record.Name, "");
}

std::string_view interfaceStatusText(const InterfaceRecord& record)
{
    // The blanks pad each word to the width of "ERROR", which stands for a link status other than
    // up or down.
    constexpr CodeText kStates[] = {{CNA_LINK_UP, "Up   "}, {CNA_LINK_DOWN, "Down "}};
    return textOfCode(kStates, record.Status, "ERROR");
}
