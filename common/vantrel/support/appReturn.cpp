#include "vantrel/support/appReturn.h"

#include "core/core.h"
#include "core/modes.h"
#include "netpmxapi/base.h"
#include "vantrel/support/upcalls.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr Status kEndOfTable = 0xFFFFFFFF;

struct StatusSum {
    Status total = CLI_ERR_NONE;
    std::vector<Status> failures;
    std::string unit;
};

StatusSum lastSum;

// "2 ports failed (statuses 29 and 104)"
std::string describeSum()
{
    std::string statuses;
    for (std::size_t index = 0; index < lastSum.failures.size(); ++index) {
        const bool last = index + 1 == lastSum.failures.size();
        statuses += formatText("%s%lld", index == 0 ? "" : last ? " and " : ", ", lastSum.failures[index]);
    }
    return formatText("%lld %s failed (statuses %s)", lastSum.failures.size(), lastSum.unit, statuses);
}
constexpr std::size_t kRowsPerPage = 20;
constexpr std::size_t kRuleLength = 78;

constexpr Status kKeptStatuses[] = {
    CLI_ERR_NONE,
    CLI_ERR_PMX_BUFFER_TOO_SMALL,
    CLI_ERR_PMX_NO_OS_SUPPORT,
    CLI_ERR_PMX_NOT_AVAILABLE,
    CLI_ERR_PMX_FLASH_READ_FAILED,
    CNA_STATUS_FLASH_WRITE_FAILED,
    CLI_ERR_PMX_NOT_SUPPORTED,
    CLI_ERR_PMX_IMAGE_MISMATCH,
    CLI_ERR_PMX_IMAGE_CORRUPT,
    CLI_ERR_PMX_CANNOT_GET_SFP_DATA,
    CLI_ERR_PMX_TIMEOUT,
    CLI_ERR_PMX_CHIP_RESET_ERROR,
    CLI_ERR_PMX_FLASHLOAD_ERROR,
    CLI_ERR_PMX_REBOOT_REQUIRED,
    CLI_ERR_PMX_MVVTAPI_INVALID_PRIMARY_ERROR,
};

struct FlashFailure {
    Status status;
    std::string_view detail;
    std::string_view message = "Unable to complete flash update. Incorrect flash image for this adapter.";
    std::string_view reason = {}; // a line before the message, where the message alone would mislead
};

constexpr std::string_view kBadSignature = "Unable to complete flash update. Incorrect Signature.";

constexpr FlashFailure kFlashFailures[] = {
    {CNA_STATUS_MALLOC_ERROR,
     "iPMXAPI KZUpdateiSCSIFW returns Memory Allocation Error. returncode=CNA_STATUS_MALLOC_ERROR",
     "Unexpected MVFU error occurred. Please see trace message for more details."},
    {CNA_STATUS_IMAGE_MISMATCH,
     "The flash update image does not match the adapter. returncode=CNA_STATUS_IMAGE_MISMATCH"},
    {.status = CNA_STATUS_IMAGE_CORRUPT,
     .detail = "The flash update image is corrupt. returncode=CNA_STATUS_IMAGE_CORRUPT",
     .reason = "The image file is damaged."},
    {CNA_STATUS_VPD_PARSE_ERROR, "Corrupted VPD Error. returncode=CNA_STATUS_CORRUPTED_VPD",
     "Unable to complete flash update. Corrupted VPD."},
    {CNA_STATUS_ILT_SIGNATURE_MISMATCH, "Signature Mismatch Error. returncode=CNA_STATUS_ILT_SIGNATURE_MISMATCH",
     kBadSignature},
    {CNA_STATUS_FLASH_INVALID_DATA_SIGNATURE,
     "Flash Invalid Data Signature Error. returncode=CNA_STATUS_FLASH_INVALID_DATA_SIGNATURE", kBadSignature},
    {CNA_STATUS_VALIDATE_FLASH_IMAGE, "Validate Flash Image Error. returncode=CNA_STATUS_VALIDATE_FLASH_IMAGE"},
    {CNA_STATUS_ERROR_UPDATE_CORETUNE_REGION,
     "Update Region Error. returncode=CNA_STATUS_ERROR_UPDATE_CORETUNE_REGION"},
    {CNA_STATUS_UPDATED_NOT_ACTIVATED, "Update Not Activated Error. returncode=CNA_STATUS_UPDATED_NOT_ACTIVATED"},
    {CNA_STATUS_BLANK_VPD, "Blank VPD Error. returncode=CNA_STATUS_BLANK_VPD"},
    {CNA_STATUS_ERROR_RETRIEVE_VPD, "Retrieving VPD Error. returncode=CNA_STATUS_ERROR_RETRIEVE_VPD"},
    {CNA_STATUS_BAD_CHECKSUM_VPD, "Checksum VPD Error. returncode=CNA_STATUS_BAD_CHECKSUM_VPD"},
    {CNA_STATUS_ERROR_READ_FLT_IMAGE, "Reading Flash Image Error. returncode=CNA_STATUS_ERROR_READ_FLT_IMAGE"},
    {CNA_STATUS_ERROR_UPDATE_BOOT_CODE_REGION,
     "Update Boot Code Error. returncode=CNA_STATUS_ERROR_UPDATE_BOOT_CODE_REGION",
     "Unable to complete flash update. Error Update Boot Code."},
    {CNA_STATUS_ERROR_UPDATE_REGINIT_REGION,
     "Update REG Region Error. returncode=CNA_STATUS_ERROR_UPDATE_REGINIT_REGION"},
    {CNA_STATUS_ERROR_UPDATE_NIC_BOOT_CODE_REGION,
     "Update NIC Boot Code Region Error. returncode=CNA_STATUS_ERROR_UPDATE_NIC_BOOT_CODE_REGION"},
    {CNA_STATUS_ERROR_UPDATE_ISCSI_BOOT_CODE_REGION,
     "Update iSCSI Boot Code Region Error. returncode=CNA_STATUS_ERROR_UPDATE_ISCSI_BOOT_CODE_REGION"},
    {CNA_STATUS_ERROR_UPDATE_FCOE_BOOT_CODE_REGION,
     "Update FCoE Boot Code Region Error returncode=CNA_STATUS_ERROR_UPDATE_FCOE_BOOT_CODE_REGION"},
    {CNA_STATUS_ERROR_UPDATE_FIRMWARE_REGION,
     "Validate Flash Image Error. returncode=CNA_STATUS_ERROR_UPDATE_FIRMWARE_REGION"},
    {CNA_STATUS_CORRUPT_ILT, "Corrupt ILT Error returncode=CNA_STATUS_CORRUPT_ILT"},
    {CNA_STATUS_INCORRECT_CHIP_VERSION, "Incorrect Chip Revision Error. returncode=CNA_STATUS_INCORRECT_CHIP_VERSION",
     "Unable to complete flash update. Card version does not match."},
};

std::optional<std::string> findDescription(StatusTable table, Status status)
{
    const auto row = std::ranges::find(table, status, &StatusCodeRow::code);
    if (row == table.end())
        return std::nullopt;
    return cliret_getDescriptionByIndex(table, static_cast<std::size_t>(row - table.begin()));
}

void printRule()
{
    print("%s\n", std::string(kRuleLength, '-'));
}

Status listUnderTitle(std::string_view title, StatusTable table)
{
    print("\n%s\n", title);
    return cliret_listAllErrorReturns_Implementation(table, false);
}

} // namespace

std::string cliret_getDescriptionByIndex(StatusTable table, std::size_t index)
{
    if (index >= table.size())
        return {};
    const StatusCodeRow& row = table[index];
    if (row.kind == StatusKind::AdapterLibrary)
        return cnainterface_getNETPMXAPIErrorDescription(row.code);
    return std::string{row.message.substr(0, row.message.find('\n'))};
}

std::string cliret_getDescription(Status status)
{
    if (const auto description = findDescription(cliret_table, status))
        return *description;
    return findDescription(further_status_table, status).value_or("Unknown");
}

std::string describeStatus(Status status)
{
    if (status == kEndOfTable)
        return {};
    if (lastSum.total == status && lastSum.failures.size() > 1)
        return describeSum();
    if (const auto description = findDescription(vrel_status_table, status))
        return *description;
    return cliret_getDescription(status);
}

Status cliret_listAllErrorReturns_Implementation(StatusTable table, bool withoutHeader)
{
    traceEntry();
    if (table.empty())
        return CLI_ERR_CLI_INV;

    if (!withoutHeader) {
        printRule();
        print("Code  %-60s %s\n", "Name", "Description");
        printRule();
    }
    for (std::size_t index = 0; index < table.size(); ++index) {
        const StatusCodeRow& row = table[index];
        print(" %4d %-60s %s\n", row.code, row.name, cliret_getDescriptionByIndex(table, index));
        if ((index + 1) % kRowsPerPage == 0 && isInteractive())
            Core_Pause();
        if (row.code == CLI_ERR_NONE && !withoutHeader)
            printRule();
    }
    return CLI_ERR_NONE;
}

Status listAllStatuses()
{
    cliret_listAllErrorReturns_Implementation(cliret_table, false);
    listUnderTitle("Further statuses of the adapter library and of the program:", further_status_table);
    // Success is listed once, in the first table.
    const StatusTable interface =
        vrel_status_table.front().code == CLI_ERR_NONE ? vrel_status_table.subspan(1) : vrel_status_table;
    return listUnderTitle("Statuses of the exported interface:", interface);
}

Status cliret_PMXErr2CLIErr(Status libraryStatus)
{
    traceEntry();
    const bool kept =
        std::ranges::count(kKeptStatuses, libraryStatus) != 0 ||
        (libraryStatus >= CNA_STATUS_ILT_SIGNATURE_MISMATCH && libraryStatus <= CNA_STATUS_INCORRECT_CHIP_VERSION);
    return kept ? libraryStatus : CLI_ERR_CLI_PMXFAIL;
}

TraceLevel flashMessageLevel()
{
    return isQuietToolMode() ? TraceLevel::Debug : TraceLevel::User;
}

Status cliret_getNICFlashUpdateStatusDescription(Status libraryStatus)
{
    traceEntry();
    const Status status = cliret_PMXErr2CLIErr(libraryStatus);

    const auto* failure = std::ranges::find(kFlashFailures, libraryStatus, &FlashFailure::status);
    const bool known = failure != std::end(kFlashFailures);
    trace("cliret_getNICFlashUpdateStatusDescription: %s\n", known ? failure->detail : "Unknown Error.");
    if (known && !failure->reason.empty())
        printAt(flashMessageLevel(), "%s\n", failure->reason);
    if (known)
        printAt(flashMessageLevel(), "%s\n", failure->message);
    return status;
}

void noteStatusSum(std::span<const Status> failures, std::string_view unit)
{
    lastSum = {};
    for (const Status failure : failures)
        lastSum.total += failure;
    lastSum.failures.assign(failures.begin(), failures.end());
    lastSum.unit = unit;
}

Status sumOfStatuses(std::span<const Status> parts, std::string_view unit)
{
    std::vector<Status> failures;
    std::ranges::copy_if(parts, std::back_inserter(failures), [](Status part) { return part != CLI_ERR_NONE; });
    // A single failure leaves a sum noted before, such as one among the parts, as it was.
    if (failures.size() > 1)
        noteStatusSum(failures, unit);
    Status total = CLI_ERR_NONE;
    for (const Status failure : failures)
        total += failure;
    return total;
}

void forgetStatusSum()
{
    lastSum = {};
}
