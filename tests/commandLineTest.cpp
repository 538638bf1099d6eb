#include "support/vrelTest.h"

#include "vantrel/display/portInformation.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace {

using CommandLine = VrelTest;

TEST_F(CommandLine, AnswersWithTheStatusOfWhatWentWrong)
{
    const struct {
        const char* line;
        VrelStatus status;
        const char* error;
    } cases[] = {
        {"-pinfo 0", 103, "vantrel: CNA instance specified is invalid or no CNAs. (status 103)\n"},
        {"-pinfo 9", 103, ""},
        {"-pinfo 4294967297", 103, ""},
        {"-pinfo x", 113, ""},
        {"-pinfo 1 2", 100, ""},
        {"-nosuch", 100, "Error: error searching for cmd -nosuch\nError: Error on cfi_cmdline\n"},
        {"-x -i", 100, "error searching for cmd -x"},
        {"pinfo 1", 100, "Error on cfi_cmdline"},
        {"-PA", 0, "Error on cfi_cmdline"},
        {"-FWFILE", 100, "error searching for param"},
        {"-FWFILE missing.img -v", 100, "error searching for param"},
        {"-I 40 -i", 100, "error searching for param"},
        {"-C x -v", 100, "error searching for param"},
        {"-U on -v", 100, "error searching for param"},
        {"-SAVEHOST x -v", 100, "error searching for param"},
        {"-i -I 3", 100, ""},
        {"-dumpcore", 190, ""},
    };
    for (const auto& [line, status, error] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, status) << line;
        EXPECT_THAT(outcome.err, HasSubstr(error)) << line;
        EXPECT_THAT(outcome.out, IsEmpty()) << line;
    }
}

// A failure names the file or the word that it refuses, and keeps its status.
TEST_F(CommandLine, FailureNamesWhatItRefuses)
{
    std::filesystem::create_directory(path("folder.img"));
    const struct {
        const char* line;
        VrelStatus status;
        const char* says;
    } cases[] = {
        {"-validateflash 1 nothere.img", 1, "Error: Unable to open file: nothere.img\n"},
        {"-validateflash 1 folder.img", 1, "Error: Unable to read file: folder.img: it is no regular file"},
        {"-flashsupport -s nothere.img", 1, "Error: Unable to open file: nothere.img\n"},
        {"-flashsupport -s folder.img", 1, "Error: Unable to read file: folder.img: it is no regular file"},
        {"-kvutool mode=inventory mac=zz", 1, "Error: The mac value zz is no MAC address\n"},
        {"-updimages 1 nothere.img", 110, "Error: Unable to find file: nothere.img\n"},
        {"-offline_flash 1 nothere.img", 110, "Error: Unable to find file: nothere.img\n"},
        {"-flashsupport -d nothere.img", 110, "nothere.img"},
        {"-flashsupport -i 1 -a nothere.img", 100, "nothere.img"},
    };
    for (const auto& [line, status, says] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, status) << line;
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(says)) << line;
    }
}

// A command whose output could not be written has failed, and says so where it can; a reader that went away is no
// failure of the command.
TEST_F(CommandLine, FailsWhenItsOutputIsLost)
{
    std::filesystem::copy_file(VREL_SOURCE_DIR "/sim/samples/k5k.img", path("k5k.img"));
    const Outcome full = session([] {
        ASSERT_NE(std::freopen("/dev/full", "w", stdout), nullptr);
        EXPECT_EQ(command("-i"), 1u);
        EXPECT_EQ(command("-v"), 1u);
        EXPECT_EQ(command("-updtdiscover k5k.img"), 110u);
    });
    EXPECT_EQ(occurrences(full.err, "Error: Unable to write standard output\n"), 3);

    const Outcome closed = session([] {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        close(ends[0]);
        ASSERT_EQ(dup2(ends[1], STDOUT_FILENO), STDOUT_FILENO);
        std::signal(SIGPIPE, SIG_IGN);
        EXPECT_EQ(command("-i"), 0u);
    });
    EXPECT_THAT(closed.err, Not(HasSubstr("Unable to write")));

    EXPECT_EQ(session([] { EXPECT_EQ(command("-i"), 0u); }).err, "");
}

// However a command names a port that could not be read, it is refused alike, and nothing is written.
TEST_F(CommandLine, RefusesAPortThatCouldNotBeReadWithOneStatus)
{
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 1, .port = 1});
    writeFile("flash.img", "not an image");
    for (const char* line : {"-beacon 4 on", "-beacon 4", "-beacon_status 4", "-ping 4 10.0.0.1",
                             "-updimages 4 flash.img", "-updimages 4 reset flash.img", "-offline_flash 4 flash.img",
                             "-I 3 -pinfo", "-I 3 -beacon on", "-flashsupport -i 4 -a flash.img", "-netutils -i 4 -w1",
                             "-flashsupport -i 02:4d:56:02:00:02 -p1", "-lcd 3"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 104u) << line;
        EXPECT_THAT(outcome.err, HasSubstr("Error: 4. CNA Port could not be read.\n")) << line;
        EXPECT_THAT(outcome.err, Not(HasSubstr("cfi_cmdline"))) << line;
        for (const char* write :
             {"cnaSetPortBeaconStatus", "cnaLoadFlashImageV3", "cnaSetWOLConfig", "cnaSetPXEEnabled"})
            EXPECT_THAT(outcome.callsTo(write), IsEmpty()) << line;
    }
    session([] {
        std::uint32_t handle = 0;
        EXPECT_EQ(vrel_getNicPortHandle(3, &handle), 104u);
        EXPECT_EQ(vrel_getNicPortHandle(8, &handle), 113u);
        EXPECT_EQ(dsp_display_port_information_by_instance(3), 104u);
    });
}

// The statuses of the ports add up to a number that callers rely on, and that another status has too.
TEST_F(CommandLine, DescribesASumOfStatusesAsOne)
{
    host.set("/adapters", "[{}]");
    const Outcome reset = run("-resetdcbx");
    EXPECT_EQ(reset.status, 58u);
    EXPECT_THAT(reset.err, EndsWith("vantrel: 2 ports failed (statuses 29 and 29) (status 58)\n"));

    host.use("demo");
    host.fail("cnaGetCNAParamSupportInfo", 14, {.adapter = 1});
    const Outcome settings = run("-iset");
    EXPECT_EQ(settings.status, 204u);
    EXPECT_THAT(settings.err, EndsWith("vantrel: 2 ports failed (statuses 102 and 102) (status 204)\n"));

    // A single failure keeps its own text.
    host.clearFaults();
    host.fail("cnaGetCNAParamSupportInfo", 14, {.adapter = 1, .port = 0});
    EXPECT_THAT(run("-iset").err, EndsWith("(status 102)\n"));
}

TEST_F(CommandLine, TakesThePortFromAWordOnEitherSideOrFromTheOption)
{
    for (const char* line : {"-pinfo 3", "3 -pinfo", "-pinfo '3 '", "-I 2 -pinfo"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(occurrences(outcome.out, "HBA (NIC) Instance"), 1) << line;
        EXPECT_THAT(outcome.out, HasSubstr("HBA (NIC) Instance          : 3\n")) << line;
    }
}

TEST_F(CommandLine, KeepsTheSelectedPortButNotARefusedOne)
{
    const Outcome outcome = session([] {
        EXPECT_EQ(command("-pinfo 2"), 0u);
        EXPECT_EQ(command("-I abc -pinfo"), 100u);
        EXPECT_EQ(command("-I 40 -pinfo"), 100u);
        // The demo host has 8 ports, and the option and the legacy commands count them from 0.
        EXPECT_EQ(command("-I 8 -i"), 100u);
        EXPECT_EQ(command("-pinfo"), 0u);
        // The legacy slots go to 31 whatever the ports; one without a port is the slot of its command alone.
        const std::pair<const char*, VrelStatus> slots[] = {
            {"-lc 8", 0},       {"-lc 31", 0},       {"-lcd 8", 0},    {"-lb 8", 0},    {"-ch_obsolete 8", 0},
            {"-mytest 8", 113}, {"-modelip 8", 113}, {"-mytest", 113}, {"-lc 32", 100}, {"-lc x", 100},
        };
        for (const auto& [line, status] : slots)
            EXPECT_EQ(command(line), status) << line;
        EXPECT_EQ(command("-pinfo"), 0u);
        EXPECT_EQ(command("-lc 7"), 0u);
    });
    EXPECT_EQ(occurrences(outcome.out, "HBA (NIC) Instance          : 2\n"), 3);
    EXPECT_EQ(occurrences(outcome.out, "HBA (NIC) Instance"), 3);
}

TEST_F(CommandLine, RunsNothingWithMoreThan64Words)
{
    std::vector<std::string> words(65, "x");
    words.front() = "-cwd";
    EXPECT_THAT(runWords(words).out, HasSubstr("Working dir      : " + path()));

    words.emplace_back("x");
    const Outcome outcome = runWords(words);
    EXPECT_EQ(outcome.status, 100u);
    EXPECT_THAT(outcome.out, IsEmpty());
}

TEST_F(CommandLine, NeverCutsAFileName)
{
    const std::string longName = std::string(200, 'n');
    writeFile(longName, "");
    EXPECT_EQ(run("-FWFILE " + longName + " -v").status, 0u);
    EXPECT_EQ(run("-MINIDUMPFNAME " + std::string(261, 'n') + " -v").status, 100u);
}

TEST_F(CommandLine, PausesOnlyWhenAskedAndAllowed)
{
    constexpr const char* kPause = "Press the Enter key to continue.\n";
    EXPECT_THAT(run("-v").out, Not(HasSubstr(kPause)));
    EXPECT_THAT(run("-PA -v", "\n").out, EndsWith(kPause));

    const Outcome forbidden = session([] {
        vrel_SetPause(0);
        command("-PA -v");
    });
    EXPECT_THAT(forbidden.out, Not(HasSubstr(kPause)));
}

TEST_F(CommandLine, PrintsItsListings)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-h", "\n             -v                         // Display Program Version Information\n"},
        {"-?", "\n             -v                         // Display Program Version Information\n"},
        {"?", "\n             -v                         // Display Program Version Information\n"},
        {"-ei", "    -allowedvalues:\n       CLI_ERR_CLI_PMXFAIL\n"},
        {"-rc", "  206 CLI_ERR_CLI_FLASH_VALIDATION_ERROR"},
        {"-ic", "Current IC: 1\nIC: 1 -> CORE_WIN\n"},
        {"-ver", "Brenvalta CNA Networking CLI\nvrel version : 2.3.00.12\nnetPMXAPI : "},
        {"-g", "Host Type   : Microsoft Windows Server 2008 R2 "},
    };
    host.use("empty");
    for (const auto& [line, text] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_THAT(outcome.out, HasSubstr(text)) << line;
    }
}

// A refusal says what was wrong before the status names the kind of fault, which stays.
TEST_F(CommandLine, RefusalsNameWhatWasWrong)
{
    std::filesystem::create_directory(path("adir"));
    const struct {
        std::string line;
        VrelStatus status;
        std::string says;
    } cases[] = {
        {"-vlanadd 2 4095", 100, "Invalid VLAN ID: 4095. Expecting ids from 1 to 4094"},
        {"-vlanadd x 10", 100, "Invalid list indices: x."},
        {"-vlanadd 2 10,10", 100, "VLAN Id 10 is given more than once.\n"},
        {"-vlanadd 2 10,5000", 100, "VLAN Id must be in the (0..4094) range.\n"},
        {"-teamnew 1 7,8 " + std::string(128, 'n'), 100, "The team name is longer than 127 characters.\n"},
        {"-team_setname 1 " + std::string(128, 'n'), 100, "The team name is longer than 127 characters.\n"},
        {"-team_setname 1 a!b", 100, "The team name a!b may hold only letters, digits, \"-\" and \"_\".\n"},
        {"-vt_n 9 Failback_Mode 2", 103, "There is no team 9; -teamlist shows the teams.\n"},
        {"-vt_n x Failback_Mode 2", 113, "There is no team x; -teamlist shows the teams.\n"},
        {"-allowedvalues 3", 113, "Expecting a port index and a parameter name.\n"},
        {"-mvdiag -i nope -D", 100, "No port has the interface \"nope\"; -mvdiag -vi lists them.\n"},
        {"-ping 1 999.1.1.1", 100, "Unable to resolve \"999.1.1.1\""},
        {"-vtcfgview adir", 110, "Unable to find or read file: adir\n"},
    };
    for (const auto& [line, status, says] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, status) << line;
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(says)) << line;
    }
}

} // namespace
