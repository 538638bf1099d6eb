/*
 * Runs the -statport, -sreset and -sunreset commands and their menu counterparts against a
 * simulated host, and checks the text, the status and the baseline files. A reset saves a port's
 * current counters in two files, one per record; a display subtracts them from what the host
 * reports now; an undo deletes them. The files outlive a run, so the tests chain several runs and
 * their order matters: a counter or fault changed on the host affects only the runs after it.
 */
#include "support/vrelTest.h"

#include "os/host.h"
#include "vantrel/display/statistics.h"

#include <filesystem>

namespace {

// The largest unsigned 64-bit value. In a counter it means that there is no reading, not a huge
// count.
constexpr const char* kNotProvided = "18446744073709551615";
constexpr const char* kCannotUndo = "Error: Unable to undo reset statistics for the current port.\n";

// A port of the demo host shows this many lines of each record.
constexpr int kXgmacLines = 95;
constexpr int kNicLines = 23;

class Statistics : public VrelTest {
protected:
    // The instance counts from 0 while the commands count ports from 1, so -sreset 4 writes
    // baseline('x', 3) and baseline('n', 3). The letter picks the record: x for the XGMAC
    // counters, n for the NIC counters.
    static std::string baseline(char letter, int instance = 0)
    {
        return "vnatrel-stats-tmp." + std::to_string(instance) + '.' + letter + '.' + os::userName() + ".bin";
    }

    // Pads the name to the display's column of 24. A longer name would be cut by resize, so pass
    // at most 24 characters.
    static std::string line(std::string name, std::uint64_t value)
    {
        name.resize(24, ' ');
        return name + ": " + std::to_string(value) + '\n';
    }

    // Counts lines whose whole value is 0. The colon and space in the pattern keep values such as
    // 10 or 4400 from matching.
    static int zeros(const Outcome& outcome) { return occurrences(outcome.out, ": 0\n"); }

    // Of the first port.
    void setCounters(const std::string& key, const std::string& json) const
    {
        // The key "traffic" scales the counters together, while "nic" takes an object that
        // overrides single NIC counters by index.
        host.set("/adapters/0/ports/0/counters/" + key, json);
    }
};

TEST_F(Statistics, CountFromTheResetUntilItIsUndone)
{
    const Outcome raw = run("-statport 1");
    EXPECT_EQ(occurrences(raw.out, "\n"), kXgmacLines + kNicLines);
    EXPECT_THAT(raw.out, StartsWith(line("txBroadcastPkts", 4400) + line("txMulticastPkts", 3300)));
    EXPECT_THAT(raw.out, HasSubstr(line("txDmaMapError", 114400) + line("rxBytes", 70400)));

    EXPECT_EQ(run("-sreset 1").out, "Successfully reset statistics.\n");
    EXPECT_EQ(zeros(run("-statport 1")), kXgmacLines + kNicLines);
    EXPECT_EQ(zeros(run("-statport 2")), 0);

    // One unit of traffic more than at the reset leaves just the increment: rxBytes goes from 64 *
    // 1100 = 70400 to 64 * 1101 = 70464 and shows 64.
    setCounters("traffic", "1101");
    EXPECT_THAT(run("-statport 1").out, HasSubstr(line("txDmaMapError", 104) + line("rxBytes", 64)));

    // Back to the starting traffic, so that the display after the undo can be compared with the
    // raw text taken first.
    setCounters("traffic", "1100");
    EXPECT_EQ(run("-sunreset 1").status, 0u);
    EXPECT_EQ(run("-statport 1").out, raw.out);
    // No baseline is left by now, and undoing again still succeeds.
    EXPECT_EQ(run("-sunreset 1").status, 0u);
}

TEST_F(Statistics, CoverAllPorts)
{
    EXPECT_EQ(occurrences(run("-sreset").out, "Port statistics reset for 8. CNA Port Index\n"), 2);
    const Outcome shown = run("-statport");
    EXPECT_EQ(zeros(shown), 8 * (kXgmacLines + kNicLines));
    // The index runs on across the adapters: the third port overall is the first one of the second
    // adapter.
    EXPECT_THAT(shown.out, HasSubstr("Port statistics for CNA Port Index 3. (CNA:  2 Port:  3)\n"
                                     "Physical MAC : 02:4d:56:02:00:01   Active/LAA MAC : 02:4d:56:02:00:01\n"));

    EXPECT_EQ(occurrences(run("-sunreset").out, "Port statistics undo reset for"), 8);
    EXPECT_EQ(zeros(run("-statport")), 0);
}

TEST_F(Statistics, BaselineIsTheSignatureAndTheRecord)
{
    using namespace std::string_literals;
    ASSERT_EQ(run("-sreset 4").status, 0u);
    EXPECT_THAT(readFile(baseline('x', 3)), SizeIs(992));
    EXPECT_THAT(readFile(baseline('n', 3)), SizeIs(1120));
    // The s suffix makes a std::string of the full 40 bytes; a plain literal would be compared
    // only up to its first zero byte. The signature takes 32 of them, and the rest is the start of
    // the counters.
    EXPECT_EQ(
        readFile(baseline('n', 3)).substr(0, 40),
        "\xF9\xDF\xBC\x1A\x02\x4D\x56\x02\0\x02\0\0\3\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\5\0\0\0\x98\x08\0\0\0\0\0\0"s);
}

TEST_F(Statistics, UnusableBaselineIsDeleted)
{
    const std::string raw = run("-statport 1").out;
    // Resets every port, because the cases below borrow the baseline of the second port as well as
    // the NIC baseline of the first.
    run("-sreset");
    const std::string good = readFile(baseline('x'));
    std::string otherAdapter = good;
    // Byte 9 lies within the 32-byte signature, so the counters stay intact and only the signature
    // differs.
    otherAdapter[9] = 0x7F;
    // A rejected baseline must act like none at all. The last two cases have the right length, 992
    // = 32 + 960, so they can fail only by content; the very last keeps a valid signature, and its
    // counters are far above the current ones.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut", good.substr(0, good.size() - 1)},
        {"other port", readFile(baseline('x', 1))},
        {"other type", readFile(baseline('n'))},
        {"other adapter", otherAdapter},
        {"garbage", std::string(992, 'g')},
        {"garbage counters", good.substr(0, 32) + std::string(960, 'g')},
    };
    // Clears the NIC baseline too; otherwise its lines would show differences and never match the
    // raw text.
    run("-sunreset");
    for (const auto& [what, bytes] : cases) {
        writeFile(baseline('x'), bytes);
        EXPECT_EQ(run("-statport 1").out, raw) << what;
        EXPECT_FALSE(exists(baseline('x'))) << what;
    }

    // Bytes after the record are ignored. Only the 95 MAC lines drop to zero, as no NIC baseline
    // exists here.
    writeFile(baseline('x'), good + "surplus");
    EXPECT_EQ(zeros(run("-statport 1")), kXgmacLines);
}

TEST_F(Statistics, BaselineGoesWhenATestedCounterFallsBelowIt)
{
    run("-sreset 1");
    // These two counters may fall below the baseline without costing it: every line still reads 0,
    // with no wrapped-around difference.
    setCounters("nic", R"({"29": 0, "57": 0})");
    EXPECT_EQ(zeros(run("-statport 1")), kXgmacLines + kNicLines);

    // This counter is tested, so its fall discards the NIC baseline and the 23 NIC lines show raw
    // values again. The MAC baseline stays, which leaves 95 zeros.
    setCounters("nic", R"({"20": 0})");
    EXPECT_EQ(zeros(run("-statport 1")), kXgmacLines);
    EXPECT_FALSE(exists(baseline('n')));
}

TEST_F(Statistics, CounterThatIsNotProvidedShowsAsZeroOrNotAtAll)
{
    run("-sreset 1");
    setCounters("nic", std::string{R"({"61": )"} + kNotProvided + R"(, "63": )" + kNotProvided + '}');
    // The display must be the same with the baseline saved before the counters vanished, with one
    // saved while they are missing, and with none.
    for (const char* before : {"-v", "-sreset 1", "-sunreset 1"}) {
        run(before);
        const std::string out = run("-statport 1").out;
        EXPECT_THAT(out, HasSubstr(line("rxBytes", 0) + "rxBytesBcast")) << before;
        // One of the two missing counters is printed as 0 and the other loses its line: 95 + 23 -
        // 1 = 117.
        EXPECT_EQ(occurrences(out, "\n"), kXgmacLines + kNicLines - 1) << before;
        EXPECT_EQ(occurrences(out, "rxLroBytes"), 1) << before;
    }
}

TEST_F(Statistics, FailedReadFailsAndKeepsTheBaseline)
{
    const struct {
        const char* function;
        char letter;
        int linesOfTheOtherRecord;
        const char* unread;
    } cases[] = {{"cnaGetXGMACStatistics", 'x', kNicLines, "MAC"}, {"cnaGetNICStatistics", 'n', kXgmacLines, "NIC"}};
    run("-sreset 1");
    for (const auto& [function, letter, lines, unread] : cases) {
        SCOPED_TRACE(function);
        const std::string saved = readFile(baseline(letter));
        // Only the first port fails, so a run over all ports prints the warning once.
        host.fail(function, 14, {.adapter = 0, .port = 0});

        const std::string warning = "Warning: Unable to read the " + std::string{unread} + " counters: ";
        const Outcome shown = run("-statport 1");
        EXPECT_EQ(shown.status, 1u);
        // The other record is still printed in full, plus one line for the warning: 23 + 1 when
        // the MAC read fails, 95 + 1 when the NIC read does.
        EXPECT_EQ(occurrences(shown.out, "\n"), lines + 1);
        EXPECT_THAT(shown.out, HasSubstr(warning));
        const Outcome all = run("-statport");
        EXPECT_EQ(all.status, 187u);
        EXPECT_EQ(occurrences(all.out, warning), 1);
        EXPECT_THAT(run("-sreset 1").out, StartsWith(warning));
        EXPECT_THAT(run("-sreset 1").out, EndsWith("\nFailed to reset statistics.\n"));
        EXPECT_EQ(run("-sreset").status, 1u);
        const Outcome menu = session([] {
            EXPECT_EQ(vrel_DisplayEthernetPortStatisticsInteractive(0), 1u);
            EXPECT_EQ(vrel_ResetEthernetStatisticsCountersInteractive(0), 1u);
        });
        EXPECT_THAT(menu.out, Not(HasSubstr("are reset")));
        EXPECT_EQ(readFile(baseline(letter)), saved);
        host.clearFaults();
    }
}

// A record that could not be read is no reading: it neither moves nor deletes a baseline.
TEST_F(Statistics, UnreadRecordIsNoBaseline)
{
    const std::pair<const char*, char> cases[] = {{"cnaGetXGMACStatistics", 'x'}, {"cnaGetNICStatistics", 'n'}};
    run("-sreset 1");
    // Moves the counters away from the saved ones, so that a baseline written by mistake would
    // differ from the saved bytes.
    setCounters("traffic", "5000");
    for (const auto& [function, letter] : cases) {
        SCOPED_TRACE(function);
        const std::string saved = readFile(baseline(letter));
        host.clearFaults();
        host.fail(function, 14, {.adapter = 0, .port = 0});
        const Outcome one = run("-sreset 1");
        EXPECT_EQ(one.status, 1u);
        EXPECT_THAT(one.out, EndsWith("Failed to reset statistics.\n"));
        const Outcome all = run("-sreset");
        EXPECT_EQ(all.status, 1u);
        EXPECT_THAT(all.out, Not(HasSubstr("Successfully reset")));
        const Outcome shown = run("-statport 1");
        EXPECT_EQ(shown.status, 1u);
        EXPECT_THAT(shown.out, HasSubstr(" counters: "));
        EXPECT_EQ(readFile(baseline(letter)), saved);
    }
}

// A port that never carried a frame reads all zeros, and that is a reading like any other.
TEST_F(Statistics, ZeroCountersAreABaseline)
{
    setCounters("traffic", "0");
    const Outcome one = run("-sreset 1");
    EXPECT_EQ(one.status, 0u);
    EXPECT_EQ(one.out, "Successfully reset statistics.\n");
    // The file has its full size although every counter in it is 0.
    EXPECT_THAT(readFile(baseline('x')), SizeIs(992));
    EXPECT_EQ(run("-sreset").status, 0u);
    EXPECT_EQ(zeros(run("-statport 1")), kXgmacLines + kNicLines);
}

// The two baselines of a port always stem from the same moment.
TEST_F(Statistics, ResetSavesBothBaselinesOrNeither)
{
    run("-sreset");
    const std::string savedMac = readFile(baseline('x'));
    const std::string savedNic = readFile(baseline('n'));
    const std::string otherPort = readFile(baseline('n', 1));
    setCounters("traffic", "5000");
    host.set("/adapters/0/ports/1/counters/traffic", "5000");
    for (const char* function : {"cnaGetXGMACStatistics", "cnaGetNICStatistics"}) {
        SCOPED_TRACE(function);
        host.clearFaults();
        host.fail(function, 14, {.adapter = 0, .port = 0});
        EXPECT_EQ(run("-sreset 1").status, 1u);
        // The banner that reports the outcome of each port never says that a port which failed was reset.
        const Outcome all = run("-sreset");
        EXPECT_EQ(all.status, 1u);
        // A port that was reset is named twice in this wording, a failed one only once.
        EXPECT_EQ(occurrences(all.out, "Port statistics reset for 1. CNA Port Index\n"), 1);
        EXPECT_THAT(all.out,
                    HasSubstr("Port statistics not reset for 1. CNA Port Index\nWarning: Error encountered.\n"));
        EXPECT_EQ(occurrences(all.out, "Port statistics reset for 2. CNA Port Index\n"), 2);
        const Outcome menu = session([] { EXPECT_EQ(vrel_ResetEthernetStatisticsCountersInteractive(0), 1u); });
        EXPECT_THAT(menu.out, Not(HasSubstr("are reset")));
        EXPECT_EQ(readFile(baseline('x')), savedMac);
        EXPECT_EQ(readFile(baseline('n')), savedNic);
    }
    // The failure of the first port did not keep the second from getting a new baseline.
    EXPECT_NE(readFile(baseline('n', 1)), otherPort);
}

TEST_F(Statistics, UnsupportedRecordShowsZerosAndKeepsTheBaseline)
{
    run("-sreset 1");
    const std::string saved = readFile(baseline('x'));
    setCounters("traffic", "5000");
    // Unlike status 14 above, these two mean that the record is not supported: the commands
    // succeed, and the record shows zeros.
    for (const VrelStatus status : {29u, 3u}) {
        host.clearFaults();
        host.fail("cnaGetXGMACStatistics", status);
        const Outcome shown = run("-statport 1");
        EXPECT_EQ(shown.status, 0u);
        // At least 95, since NIC lines can read zero too once the reset of the first pass has
        // saved the raised counters.
        EXPECT_GE(zeros(shown), kXgmacLines);
        EXPECT_EQ(run("-sreset 1").status, 0u);
        EXPECT_EQ(readFile(baseline('x')), saved);
    }
}

TEST_F(Statistics, NameThatDoesNotFitIsNeverUsed)
{
    // Makes the full folder path 249 characters long: if path("x") has 20, the folder name gets
    // 230 and 19 + 230 = 249. The arithmetic is unsigned, so path("x") must not exceed 250.
    const std::string folder(249 - path("x").size() + 1, 'd');
    // Ten more characters give 259, which is where a baseline name cut to 259 characters would end
    // up. The file placed there must survive reset, undo and display.
    const std::string cutName = folder + "/vnatrel-s";
    std::filesystem::create_directory(path(folder));
    writeFile(cutName, "somebody's");
    environment["VANTREL_INSTALL_DIR"] = path(folder);

    EXPECT_EQ(run("-sreset 1").status, 1u);
    EXPECT_EQ(run("-sunreset 1").status, 1u);
    const Outcome shown = run("-statport 1");
    EXPECT_EQ(shown.status, 0u);
    EXPECT_THAT(shown.out, StartsWith(line("txBroadcastPkts", 4400)));
    EXPECT_EQ(readFile(cutName), "somebody's");
}

TEST_F(Statistics, BaselineThatCannotBeWrittenOrDeletedIsAFailure)
{
    for (const char letter : {'x', 'n'}) {
        SCOPED_TRACE(letter);
        // A directory under the baseline's name blocks both writing and deleting the file.
        std::filesystem::create_directory(path(baseline(letter)));
        EXPECT_EQ(run("-sreset 1").status, 1u);

        const Outcome undone = run("-sunreset 1");
        EXPECT_EQ(undone.status, 1u);
        EXPECT_THAT(undone.err, HasSubstr(kCannotUndo));
        // Whichever record is blocked, the other must not be left with a baseline.
        EXPECT_FALSE(exists(baseline(letter == 'x' ? 'n' : 'x')));
        EXPECT_EQ(run("-sunreset").status, 187u);

        const Outcome menu = session([] { EXPECT_EQ(vrel_UndoResetEthernetStatisticsCountersInteractive(0), 1u); });
        EXPECT_THAT(menu.out, Not(HasSubstr("UNDONE")));
        // Frees the name, so that the next pass blocks only its own letter.
        std::filesystem::remove(path(baseline(letter)));
    }
}

TEST_F(Statistics, NeedTheFcoeDriver)
{
    host.set("/drivers/fcoe/loaded", "false");
    const std::pair<const char*, VrelStatus> cases[] = {
        {"-statport 1", 186}, {"-sreset 1", 186}, {"-sunreset 1", 186},
        {"-statport", 187},   {"-sreset", 1},     {"-sunreset", 187},
    };
    for (const auto& [words, status] : cases) {
        const Outcome outcome = run(words);
        EXPECT_EQ(outcome.status, status) << words;
        // Joins both streams, so the message may arrive on either.
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr("FCoE driver is either unavailable or disabled.\n")) << words;
    }
    session([] {
        EXPECT_EQ(vrel_DisplayEthernetPortStatisticsInteractive(0), 186u);
        EXPECT_EQ(vrel_ResetEthernetStatisticsCountersInteractive(0), 186u);
        // Undo from the menu is the exception: it returns 0 even without the driver.
        EXPECT_EQ(vrel_UndoResetEthernetStatisticsCountersInteractive(0), 0u);
    });
}

TEST_F(Statistics, MenuActionsSayWhatTheyDid)
{
    const Outcome outcome = session([] {
        vrel_SetPause(0);
        EXPECT_EQ(vrel_ResetEthernetStatisticsCountersInteractive(2), 0u);
        EXPECT_EQ(vrel_DisplayEthernetPortStatisticsInteractive(2), 0u);
        EXPECT_EQ(vrel_UndoResetEthernetStatisticsCountersInteractive(2), 0u);
    });
    // The expected text spans the border between two actions, so stray output between them would
    // fail the test.
    EXPECT_THAT(outcome.out, HasSubstr("Ethernet Statistics for the current port are reset\n"
                                       "\nEthernet Port Statistics:\n\n" +
                                       line("txBroadcastPkts", 0)));
    EXPECT_THAT(outcome.out, EndsWith(line("txErrorCnt", 0) + "Statistics for the current port reset - UNDONE\n"));
}

TEST_F(Statistics, RecordsWithoutASourceShowZeros)
{
    const Outcome outcome = session([] {
        EXPECT_EQ(stats_display_port_statistics_via_external_file(0, StatsType::VirtualPort), 0u);
        EXPECT_EQ(stats_display_port_statistics_via_external_file(0, StatsType::TCPIP), 0u);
    });
    EXPECT_EQ(zeros(outcome), 4 + 56);
    // The last line of the first record meets the first line of the second. It is spelled out
    // because its column is wider than the 24 of line().
    EXPECT_THAT(outcome.out, HasSubstr("rxFrames                  : 0\n" + line("ipDefaultTTL", 0)));
}

} // namespace
