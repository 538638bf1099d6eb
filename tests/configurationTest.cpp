// The configuration file and what it steers: tracing, the feature masks and the feature switches.
#include "support/vrelTest.h"

#include "core/appConfig.h"
#include "vantrel/adapter/installedDrivers.h"
#include "vantrel/adapter/nicCard.h"

#include <filesystem>

namespace {

using testing::ContainsRegex;

TEST(ConfigurationText, IsReadLineByLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {" level\t= 300 # comment\r\n", "level>300;"},
        {"# level = 300\n=1\nno sign\n", ""},
        {"a=b=c\nempty=", "a>c;empty>;"},
        {std::string(253, ' ') + "a=b=c\n", "a>;b>c;"}, // a long line is cut into lines of 255
    };
    for (const auto& [text, expected] : cases) {
        std::string pairs;
        for (const cfgn_name_value& pair : cfgn_parse_config_text(text))
            pairs += pair.name + ">" + pair.value + ";";
        EXPECT_EQ(pairs, expected) << text;
    }
}

class Configuration : public VrelTest {
protected:
    void traceToFile() const
    {
        configure("van.trel.trace.level = 400\nvan.trel.trace.output.console = false\nvan.trel.trace.output.file = 1");
    }
};

TEST_F(Configuration, IsSoughtInTheWorkingDirectoryFirstAndAnnouncedOnce)
{
    writeFile("other/vantrel.cfg", "");
    environment["VANTREL_INSTALL_DIR"] = path("other");
    EXPECT_THAT(run("-v").out, StartsWith("Using config file: " + path("other/vantrel.cfg") + "\nBrenvalta"));

    configure("");
    EXPECT_THAT(run("-v").out, StartsWith("Using config file: " + path("vantrel.cfg") + "\nBrenvalta"));
}

TEST_F(Configuration, StoresWhatItCanOfABadValueAndTracesIt)
{
    configure("van.trel.trace.level = 700x\nvan.trel.clear.screen = yes\nVAN.TREL.TRACE.LEVEL = 0\n"
              "net.pmx.trace.output.file.maxsize = 0\nvan.trel.trace.param.npar.mask.1.bit.05 = ALL-1");

    const std::string trace = run("-v").out;
    for (const char* line :
         {"van_trel_trace_level = 700 (active=1)", "van_trel_clear_screen = false (active=1)",
          "net_pmx_trace_output_file_maxsize = 2147000000 (active=1)",
          "van_trel_trace_param_npar_mask_1_bit_5 =  (active=0)", "Suspected value for tag: \"van.trel.clear.screen\"",
          "Suspected value for tag: \"VAN.TREL.TRACE.LEVEL\""})
        EXPECT_THAT(trace, HasSubstr(line));
}

TEST_F(Configuration, TraceFileGetsDatedLinesAndTheConsoleOnlyUserOutput)
{
    traceToFile();
    const Outcome outcome = run("-v");
    EXPECT_THAT(outcome.out, Not(HasSubstr("Debug:")));
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_THAT(readFile("vantrel.trace.txt"),
                ContainsRegex("\n../../....-..:..:..> Info: vrel version : 2.3.00.12\n"));
}

TEST_F(Configuration, TraceFileRotatesIntoOneArchive)
{
    traceToFile();
    std::filesystem::create_directory(path("logs"));
    configure("van.trel.trace.output.file.maxsize = 1000\nvan.trel.trace.output.file.dir = logs\n"
              "van.trel.trace.output.file.filename = t.txt\nvan.trel.trace.output.file.archive.filename.extension =");
    run("-pinfo");

    EXPECT_LT(readFile("logs/t.txt").size(), 1000u);
    EXPECT_THAT(readFile("logs/t.txt.archive"), SizeIs(testing::AllOf(testing::Ge(1000u), testing::Lt(1300u))));
}

TEST_F(Configuration, TraceFileIsNotRotatedWhenTheArchiveNameDoesNotFit)
{
    const auto rotatesWithNameOf = [this](std::size_t length) {
        const std::string name(length - path("").size() - std::string_view{"/.archive"}.size(), 'n');
        configure("van.trel.trace.output.file.filename=" + name.substr(60) +
                  "\nvan.trel.trace.output.file.dir=" + path(name.substr(0, 59)));
        std::filesystem::create_directory(path(name.substr(0, 59)));
        const bool refused = run("-v").err.find("Suspected file name: ") != std::string::npos;
        EXPECT_NE(exists(name.substr(0, 59) + "/" + name.substr(60) + ".archive"), refused);
        return !refused;
    };
    traceToFile();
    configure("van.trel.trace.output.file.maxsize = 1000");
    EXPECT_TRUE(rotatesWithNameOf(260));
    EXPECT_FALSE(rotatesWithNameOf(261));
}

TEST_F(Configuration, LevelsAndRoutingFollowTheKeys)
{
    configure("van.trel.trace.level = 400\nvan.trel.trace.output.setlevelonly = 1");
    Outcome outcome = run("-nosuch");
    EXPECT_THAT(outcome.out, HasSubstr("Debug: *** VREL RUN END ***\n"));
    EXPECT_THAT(outcome.err, Not(HasSubstr("Error:")));

    writeFile("vantrel.cfg", "van.trel.trace.output.buffered = 1\nvan.trel.trace.output.src.line.and.file = 1");
    EXPECT_THAT(run("-nosuch").out,
                ContainsRegex("Error: error searching for cmd -nosuch \\([0-9]+ parseArgs.cpp\\)\n"));
}

TEST_F(Configuration, ATraceFileThatDoesNotOpenCostsNeitherMaskNorAdapters)
{
    traceToFile();
    configure("van.trel.trace.output.file.dir = missing");
    enableFeatureBit(27);

    const Outcome outcome = session([] {
        const InitRecord record = initRecord();
        EXPECT_EQ(vrel_ReLoadAdapters(&record), 0u);
        EXPECT_EQ(vrel_SetPortInstance(7), 0u);
        EXPECT_TRUE(vrel_getVantrelBitmask1BitValue(27));
        EXPECT_EQ(vrel_NparSetBitmaskOFVREL(&record), 1u);
    });
    EXPECT_THAT(outcome.err, HasSubstr("Error: Unable to open file: missing/vantrel.trace.txt\n"));
}

TEST_F(Configuration, TheFirstDecidingTokenSetsABit)
{
    const char* const bits[] = {"W86-1 W64-0 ALL-1", "w64-1", "ALL-U  W64-1", "L64-1", "ALL-2", "W64-1 W64-0"};
    for (std::size_t bit = 0; bit < std::size(bits); ++bit)
        configure("van.trel.trace.param.vantrel.mask.1.bit." + std::to_string(bit) + " = " + bits[bit]);

    const Outcome outcome = session([this] {
        std::uint32_t mask = 0;
        vrel_getVantreCfgMask(&mask);
        EXPECT_EQ(mask, 0b100110u);
        EXPECT_FALSE(vrel_getVantrelBitmask1BitValue(33));

        enableFeatureBit(31);
        const InitRecord record = initRecord();
        EXPECT_EQ(vrel_NparSetBitmaskOFVREL(&record), 0u);
        EXPECT_TRUE(vrel_getVantrelBitmask1BitValue(31));
    });
    EXPECT_THAT(outcome.out, HasSubstr("Warning: Invalid token: \"ALL-2\" following "
                                       "\"van.trel.trace.param.vantrel.mask.1.bit.4\"\n"
                                       "Warning: Tokens: W64-1 and W64-0 are exclusive for tag: "
                                       "\"van.trel.trace.param.vantrel.mask.1.bit.5\"\n"));
    EXPECT_EQ(occurrences(outcome.out, "Warning:"), 2);
}

TEST_F(Configuration, LibraryMasksGetTheirDefaultsOnlyWithoutAFile)
{
    const auto loadCalls = [this] {
        std::vector<std::string> calls = run("-v").calls;
        std::erase_if(calls, [](const std::string& call) {
            return call.find("SetAPIFeatures") == std::string::npos && call != "cnaLoadLibrary";
        });
        return calls;
    };
    host.set("/features", R"({"mvTools": 15, "npar": 7, "general": 0})");
    EXPECT_THAT(loadCalls(),
                ElementsAre("cnaMVToolsSetAPIFeatures mask=0x00000014", "cnaNparSetAPIFeatures mask=0x00000004",
                            "cnaLoadLibrary", "cnaSetAPIFeatures mask=0x00000010"));

    configure("van.trel.trace.param.npar.mask.1.bit.1 = ALL-0");
    EXPECT_THAT(loadCalls(),
                ElementsAre("cnaMVToolsSetAPIFeatures mask=0x0000000f", "cnaNparSetAPIFeatures mask=0x00000005",
                            "cnaLoadLibrary", "cnaSetAPIFeatures mask=0x00000000"));
}

TEST_F(Configuration, SteersTheLibraryLog)
{
    EXPECT_THAT(run("-v").callsTo("cnaSetEventLog"), ElementsAre("cnaSetEventLogFilter level=5"));

    configure("net.pmx.trace.level = 3");
    const std::vector<std::string> calls = run("-v").callsTo("cnaSetEventLog");
    EXPECT_THAT(std::vector(calls.end() - 2, calls.end()),
                ElementsAre("cnaSetEventLogFilter level=0", "cnaSetEventLogFile path=" + path("pmx.trace")));
}

TEST_F(Configuration, LoopbackSwitchesApplyToTheirFamily)
{
    // A letter for each of K5K, Tamsa, Rovin and Brannot: which kinds are off. Capitals are the diagnostic tool's view.
    const std::pair<const char*, const char*> cases[] = {
        {"generic.params.31 = L", "---b/----"},   {"generic.params.31 = L,W", "-i-b/IIII"},
        {"generic.params.21 = 0x2", "e--b/EEEE"}, {"generic.params.21 = 2", "---b/----"},
        {"generic.params.33 = w", "i--b/I---"},   {"param.vantrel.mask.1.bit.1 = ALL-1", "--eb/EEEE"},
    };
    host.set("/adapters/0/subsystemId", "2881");
    for (const auto& [setting, expected] : cases) {
        writeFile("vantrel.cfg", std::string{"van.trel.trace."} + setting);
        const Outcome outcome = session([] {
            std::string general;
            std::string tool;
            for (const int instance : {0, 2, 4, 6}) {
                vrel_SetPortInstance(instance);
                general +=
                    "-ieb"[CNA_is_internal_loopback_suppressed(false) + 2 * CNA_is_external_loopback_suppressed(false)];
                tool += "-IEB"[CNA_is_internal_loopback_suppressed_mvdiag(false) +
                               2 * CNA_is_external_loopback_suppressed_mvdiag(false)];
            }
            std::printf("%s/%s", general.c_str(), tool.c_str());
        });
        EXPECT_THAT(outcome.out, EndsWith(expected)) << setting;
    }
}

TEST_F(Configuration, TeamingIsSwitchedOffForTheOldDriverOnlyWhileItIsInstalled)
{
    configure("van.trel.trace.generic.params.29 = 01");
    session([] { EXPECT_FALSE(CNA_disabled_vlans()); });

    host.set("/drivers/nic/windows5x", "true");
    session([] {
        EXPECT_TRUE(CNA_disabled_vlans());
        bool found = false;
        EXPECT_EQ(nicadapter_isMorvekDriverInstalled(CNA_DRIVER_FCOE, found), 0u);
        EXPECT_TRUE(found);
        EXPECT_EQ(nicadapter_isMorvekDriverInstalled(CNA_DRIVER_ISCSI, found), 0u);
        EXPECT_FALSE(found);
    });
}

} // namespace
