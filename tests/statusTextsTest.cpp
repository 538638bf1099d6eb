// The texts that scripts read: status descriptions, the listings and the help.
#include "core/appConfig.h"
#include "core/coreErr.h"
#include "core/modes.h"
#include "core/scoped.h"
#include "netpmxapi/netpmxapi.h"
#include "vantrel/commands/help.h"
#include "vantrel/commands/returnCodeText.h"
#include "vantrel/support/appReturn.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class StatusTexts : public testing::Test {
    void SetUp() override { cfgn_set_defaults(); }

    const ScopedValue<ConfigRecord> configuration_{cfgn_trace_struct, {}};
};

template <typename Action>
std::string outputOf(Action action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

std::string errorsOf(Status status)
{
    testing::internal::CaptureStderr();
    Core_PrintReturnCodeMessage(status);
    return testing::internal::GetCapturedStderr();
}

TEST_F(StatusTexts, DescribeEveryRangeOfCodes)
{
    const std::pair<int, std::string> cases[] = {
        {0, "Success"},
        {1, "Error encountered."},
        {2, cnaGetStatusDescription(2)},
        {103, "CNA instance specified is invalid or no CNAs."},
        {182, "File not found."},
        {502, "Invalid function call parameter."},
        {-1, ""},
        {-5, "Unknown"},
        {27, cnaGetStatusDescription(27)},
        {54, cnaGetStatusDescription(54)},
        {300, "Unknown"},
        {9999, "None of the VLAN ids is on the port or team; nothing was removed."},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(describeStatus(static_cast<Status>(code)), text) << code;
    EXPECT_EQ(cliret_getDescription(502), "Unknown");
}

// A script that meets a status of the adapter library that the mapping lets through finds it named and listed.
TEST_F(StatusTexts, EveryStatusThatTheMappingKeepsIsNamedAndListed)
{
    const std::string listing = outputOf(listAllStatuses);
    for (Status status = 1; status < CLI_ERR_CLI_INV; ++status) {
        if (cliret_PMXErr2CLIErr(status) != status)
            continue;
        EXPECT_EQ(describeStatus(status), cnaGetStatusDescription(status)) << status;
        EXPECT_NE(describeStatus(status), "") << status;
        EXPECT_NE(listing.find(formatText(" %4d ", status)), std::string::npos) << status;
    }
    EXPECT_NE(listing.find(" 9999 CLI_ERR_CLI_NO_SUCH_VLAN"), std::string::npos);
}

TEST_F(StatusTexts, MappingKeepsOnlyTheStatusesThatCallersTellApart)
{
    for (const Status kept : {0u, 2u, 19u, 27u, 29u, 50u, 52u, 68u, 76u})
        EXPECT_EQ(cliret_PMXErr2CLIErr(kept), kept);
    for (const Status other : {1u, 5u, 13u, 47u, 51u, 69u, 100u})
        EXPECT_EQ(cliret_PMXErr2CLIErr(other), CLI_ERR_CLI_PMXFAIL) << other;
}

TEST_F(StatusTexts, ErrorReportNamesTheStatus)
{
    EXPECT_EQ(errorsOf(0), "");
    EXPECT_EQ(errorsOf(1), "Error: Error encountered.\nError: rc=115 (0x73)\n");
    EXPECT_EQ(errorsOf(99),
              "Error: The error that occurred does not have a message in the catalog.\nError: rc=99 (0x63)\n");
}

TEST_F(StatusTexts, FlashFailureIsExplainedExceptInAQuietMode)
{
    const auto explain = [](Status library, Status mapped) {
        return outputOf([&] { EXPECT_EQ(cliret_getNICFlashUpdateStatusDescription(library), mapped); });
    };
    EXPECT_EQ(explain(47, 102), "Unable to complete flash update. Corrupted VPD.\n");
    EXPECT_EQ(explain(32, 32), "Unable to complete flash update. Incorrect flash image for this adapter.\n");
    EXPECT_EQ(explain(33, 33),
              "The image file is damaged.\nUnable to complete flash update. Incorrect flash image for this adapter.\n");
    EXPECT_EQ(explain(12, 102), "");

    const ScopedValue quiet{xmltools_silent_mode, true};
    EXPECT_EQ(explain(32, 32), "");
}

TEST_F(StatusTexts, ListingHasEachStatusOnceAndEachTableUnderItsOwnHeader)
{
    const std::string listing = outputOf(listAllStatuses);
    // The program's table with its header and the rule under success; the further statuses and the interface's
    // without success, each after a blank line, its title and a header.
    EXPECT_EQ(std::ranges::count(listing, '\n'), (150 + 4) + (19 + 5) + (8 + 5));
    EXPECT_EQ(listing.find("CLI_ERR_NONE"), listing.rfind("CLI_ERR_NONE"));
    std::size_t headers = 0;
    for (std::size_t at = listing.find("Code  Name"); at != std::string::npos; at = listing.find("Code  Name", at + 1))
        ++headers;
    EXPECT_EQ(headers, 3u);
    EXPECT_NE(listing.find("\nStatuses of the exported interface:\n"), std::string::npos);
    EXPECT_NE(listing.find("    1 CLI_ERR_PMX_INVALID_PARAM" + std::string(36, ' ') + "Error encountered.\n"),
              std::string::npos);
    EXPECT_NE(listing.find("  100 CLI_ERR_CLI_INV" + std::string(46, ' ') + "A parameter was invalid."),
              std::string::npos);
}

TEST_F(StatusTexts, CommandsListOnlyStatusesThatExist)
{
    for (const std::string& line : returnCodeLines()) {
        if (trim(line).starts_with("CLI_")) {
            EXPECT_EQ(std::ranges::count(cliret_table, trim(line), &StatusCodeRow::name), 1) << line;
        }
    }
}

TEST_F(StatusTexts, HelpInAHostProgramBlanksTheFirstProgramName)
{
    const auto printed = [] { return outputOf([] { cfi_printHelpLine("by vantrel. 100% vantrel"); }); };
    const ScopedValue standAlone{library_mode_flag, false};
    EXPECT_EQ(printed(), "by vantrel. 100% vantrel\n");

    library_mode_flag = true;
    EXPECT_EQ(printed(), "by        . 100% vantrel\n");

    const std::string help = outputOf(cfi_printHelp);
    EXPECT_EQ(help.find("vantrel"), std::string::npos);
    EXPECT_TRUE(help.ends_with("*** The End ***\n\n"));
}

} // namespace
