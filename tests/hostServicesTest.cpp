// Files, child processes and console input, each test in a folder of its own.
#include "core/console.h"
#include "os/files.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/installLog.h"
#include "vantrel/support/prompts.h"

#include <gmock/gmock.h>

#include <cstdint>

#include <cstdlib>
#include <filesystem>

namespace {

class HostServices : public testing::Test {
protected:
    void SetUp() override
    {
        // A shell would make something else of this name.
        folder = testing::TempDir() + "vrel $HOME `id` \"%PATH%\" XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        log = path("tool.log");
    }

    void TearDown() override
    {
        unsetenv("VANTREL_INSTALL_DIR");
        std::filesystem::remove_all(folder);
    }

    std::string path(std::string_view name) const { return os::joinPath(folder, name); }

    void type(std::string_view input) const
    {
        ASSERT_TRUE(os::replaceFile(path("input"), input));
        ASSERT_NE(std::freopen(path("input").c_str(), "r", stdin), nullptr);
    }

    std::string folder;
    std::string log;
};

TEST_F(HostServices, AToolGetsItsArgumentsAndFolderAndReplacesTheLog)
{
    ASSERT_TRUE(os::replaceFile(log, std::string(5000, 'x')));
    const ExecutionResult result = executeCommand(
        {.program = "/bin/sh",
         .arguments = {"-c", R"(ls; printf '[%s]' "$@"; echo no >&2; exit 3)", "sh", "a b", "", "$(id);"},
         .workingDirectory = folder},
        log);
    EXPECT_EQ(result.status, 0u);
    EXPECT_EQ(result.exitCode, 3u);
    EXPECT_EQ(os::readFile(log, SIZE_MAX), "tool.log\n[a b][][$(id);]");
}

TEST_F(HostServices, OutputLargerThanThePipeIsKept)
{
    ASSERT_EQ(executeCommand({"/bin/sh", {"-c", "head -c 200000 /dev/zero"}}, log).status, 0u);
    EXPECT_EQ(os::readFile(log, SIZE_MAX).value().size(), 200000u);
}

TEST_F(HostServices, AToolThatCannotRunChangesNothing)
{
    ASSERT_TRUE(os::replaceFile(log, "earlier"));
    EXPECT_EQ(executeCommand({path("missing.exe")}, log).status, 14u);
    EXPECT_EQ(executeCommand({"/bin/sh", {"-c", ":"}, path("missing")}, log).status, 14u);
    EXPECT_EQ(os::readFile(log, SIZE_MAX), "earlier");

    EXPECT_EQ(executeCommand({"/bin/sh", {"-c", ": > ran"}, folder}, path("missing/tool.log")).status, 14u);
    EXPECT_FALSE(os::pathExists(path("ran")));
}

TEST(ChildCommandLine, IsQuotedForWindows)
{
    EXPECT_EQ(os::commandLine({R"(C:\My Tools\t.exe)", {"-i", "", R"(a\b)", R"(C:\a b\)", R"(x\"y)"}}),
              R"("C:\My Tools\t.exe" -i "" a\b "C:\a b\\" "x\\\"y")");
}

TEST_F(HostServices, TheInstallLogGetsDateAndTimeWhateverTheFolderIsCalled)
{
    setenv("VANTREL_INSTALL_DIR", folder.c_str(), 1);
    appendToInstallLog("first\n");
    log_install_date_time();
    EXPECT_THAT(os::readFile(path("mvvt_driverinstall.log"), SIZE_MAX).value_or(""),
                testing::MatchesRegex("first\n... [0-9/]{10}\n[0-9:]{5} [AP]M\n"));
}

TEST_F(HostServices, FileFailuresAreReported)
{
    EXPECT_FALSE(os::readFile(folder, SIZE_MAX));
    EXPECT_FALSE(os::appendToFile("/dev/full", "x"));
    EXPECT_FALSE(os::removeFile(folder));
    EXPECT_TRUE(os::removeFile(path("missing")));

    std::filesystem::create_directory(path("taken"));
    EXPECT_FALSE(os::replaceFile(path("taken"), "x"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder}, {}), 1);
}

TEST_F(HostServices, TheRestOfALongLineIsNotTheNextAnswer)
{
    type("abcdef\r\n\r\nlast");
    EXPECT_EQ(readConsoleLine(3), "abc");
    EXPECT_EQ(readConsoleLine(3), "");
    EXPECT_EQ(readConsoleLine(9), "last");
    EXPECT_EQ(readConsoleLine(9), std::nullopt);
}

TEST_F(HostServices, QuestionsDifferInDefaultAndCancel)
{
    using enum Answer;
    const std::array questions{nutils_ProceedQuestion, nutils_ProceedQuestion_with_Cancel,
                               nutils_ProceedQuestion_NO_default, nutils_ProceedQuestion_NO_default_with_Cancel};
    const std::pair<const char*, std::array<Answer, 4>> cases[] = {
        {"", {Yes, Yes, No, No}},         {"\n", {Yes, Yes, No, No}},        {"YeS\r\n", {Yes, Yes, Yes, Yes}},
        {"n\n", {No, No, No, No}},        {"c\n", {No, Cancel, No, Cancel}}, {"cancelled\n", {No, Cancel, No, Cancel}},
        {" yes\n", {No, Cancel, No, No}},
    };
    for (const auto& [input, answers] : cases) {
        for (std::size_t index = 0; index < questions.size(); ++index) {
            type(input);
            EXPECT_EQ(questions[index]("Go on?"), answers[index]) << '"' << input << "\", question " << index;
        }
    }
}

} // namespace
