// Every command that changes something, with each of its calls to the adapter library failing in turn.
// The fixture itself fails a run that crashes, hangs or leaks.
#include "support/vrelTest.h"

#include <filesystem>

namespace {

struct Change {
    const char* line;
    const char* success; // part of what it prints when it has worked
    std::vector<const char*> before = {};
    const char* input = "";
};

void PrintTo(const Change& change, std::ostream* stream)
{
    *stream << change.line;
}

constexpr const char* kTeam = "-teamnew 1 1,2 blue";
constexpr const char* kVlanOnTeam = "-vlanadd 7 10";

const Change kChanges[] = {
    {"-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable off Port_PXE_Enable on", "Successfully saved"},
    {"-n 1 ALIAS lab PHYMACALIAS rack", "Successfully"},
    {"-nh 1 CNA_Alias left", "Successfully"},
    {"-rd 1", "Successfully restored", {"-n 1 Frame_Size 9000"}},
    {"-offdcbx 7", "Successful DCBX"},
    {"-sreset 1", "Successfully reset"},
    {"-team_allowCNAsIn8023adTeam on", "Successfully"},
    {kTeam, "Successfully created"},
    {"-team_setname 1 red", "Successfully", {kTeam}},
    {"-teamdel ALL", "Successfully", {kTeam}},
    {kVlanOnTeam, "Successfully", {kTeam}},
    {"-vlanadd 7 20", "Successfully", {kTeam, kVlanOnTeam}},
    {"-vlandel 1 10", "Successfully", {kTeam, kVlanOnTeam, "-vlanadd 7 20"}},
};

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts)
{
    return std::ranges::any_of(starts, [text](std::string_view start) { return text.starts_with(start); });
}

bool changesTheHost(std::string_view function)
{
    return !startsWithAny(function, {"cnaSetAPIFeatures", "cnaSetCache", "cnaSetEventLog", "cnaDeleteCache"}) &&
           startsWithAny(function, {"cnaSet", "cnaSRIOVSet", "cnaActivate", "cnaCreate", "cnaDelete", "cnaAdd",
                                    "cnaRemove", "cnaLoadFlash", "cnaChipReset", "cnaUpdate", "cnaReplace",
                                    "cnaIsolate", "cnaRestore", "cnaSave"});
}

// When one of these fails, what it should have released stays behind, whatever the caller does.
bool releases(std::string_view function)
{
    return startsWithAny(function, {"cnaFreeMem", "cnaDestroyPortTest", "cnaUnRegisterForEvent"});
}

struct NumberedCall {
    std::string function;
    int number; // among the process's calls of that function
};

// The calls that the command makes beyond those of the start-up and the clean-up.
std::vector<NumberedCall> ownCalls(const std::vector<std::string>& calls, const std::vector<std::string>& idle)
{
    const auto first = std::ranges::mismatch(calls, idle).in1;
    const auto last =
        std::mismatch(calls.rbegin(), std::reverse_iterator{first}, idle.rbegin(), idle.rend()).first.base();

    std::map<std::string, int> counts;
    std::vector<NumberedCall> own;
    for (auto call = calls.begin(); call != last; ++call) {
        const std::string function = call->substr(0, call->find(' '));
        if (const int number = ++counts[function]; call >= first && !releases(function))
            own.push_back({function, number});
    }
    return own;
}

class FaultSweep : public VrelTest, public testing::WithParamInterface<Change> {
protected:
    void SetUp() override
    {
        for (const char* line : GetParam().before)
            ASSERT_EQ(run(line).status, 0u) << line;
        hostBefore_ = hostState();
        std::filesystem::copy(path(), path() + ".before", std::filesystem::copy_options::recursive);
    }

    void startOver() const
    {
        host.set("", hostBefore_);
        std::filesystem::remove_all(path());
        std::filesystem::copy(path() + ".before", path(), std::filesystem::copy_options::recursive);
    }

    std::string hostState() const
    {
        host.clearFaults();
        return host.get("");
    }

    Outcome change() const { return run(GetParam().line, GetParam().input); }

    std::string hostBefore_;
};

TEST_P(FaultSweep, NeverCallsAFailureASuccess)
{
    const std::vector<std::string> idle = run("-test0").calls;
    const Outcome good = change();
    ASSERT_EQ(good.status, 0u) << good.out << good.err;
    ASSERT_THAT(good.out, HasSubstr(GetParam().success));
    const std::string changedHost = hostState();

    const std::vector<NumberedCall> calls = ownCalls(good.calls, idle);
    RecordProperty("faults", static_cast<int>(calls.size()));
    for (const auto& [function, number] : calls) {
        SCOPED_TRACE(function + ", call " + std::to_string(number));
        startOver();
        host.fail(function, CLI_ERR_PMX_SYSTEM_ERROR, {.calls = {number}});
        const Outcome outcome = change();

        if (changesTheHost(function)) {
            EXPECT_NE(outcome.status, 0u) << outcome.out << outcome.err;
            EXPECT_LT(occurrences(outcome.out, GetParam().success), occurrences(good.out, GetParam().success))
                << outcome.out;
        } else if (outcome.status == 0) {
            // A failed query may be passed over, as long as the result is the same.
            EXPECT_EQ(hostState(), changedHost) << outcome.out << outcome.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(kChanges));

} // namespace
