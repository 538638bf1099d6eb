// What a failed driver run leaves on a host with two teams and VLANs of every kind, and in the table of killed runs on
// one with four teams of every type for the second family: the host is judged against the state before the run,
// field by field, after each call of each flow has failed in turn or been killed, and after the user's next step.
#include "support/teamingTest.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kFirstPackage = "VlanTeaming/6_64";

// Blue on ports 1 and 3 with a static address on its VLAN 10, green on ports 7 and 8 with DHCP on its VLAN 20, an
// untagged VLAN on port 2 and a VLAN on port 6.
// Written as the simulated library keeps a team, so that the host can be compared with it as it stands.
const std::string kTeams = R"([
 {"number": 1, "name": "blue", "mode": 1, "lacpActive": false, "failbackDelayMillis": 0,
  "networkAddress": "00:00:00:00:00:00", "members": [)" +
                           portInterface(1, 1) + "," + portInterface(2, 1) + R"(], "primary": )" + portInterface(2, 1) +
                           R"(,
  "properties": {"jumboPacket": 9014},
  "vlans": [{"id": 10, "name": "office",
             "ip": {"address": "192.168.10.5", "mask": "255.255.255.0", "gateway": "192.168.10.1",
                    "dnsServers": ["192.168.10.2"]}},
            {"id": 20, "name": "storage", "properties": {"jumboPacket": "9014"}}]},
 {"number": 2, "name": "green", "mode": 8, "lacpActive": false, "failbackDelayMillis": 30000, "primary": "",
  "networkAddress": "00:00:00:00:00:00", "members": [)" +
                           portInterface(4, 1) + "," + portInterface(4, 2) + R"(],
  "properties": {"rss": 0},
  "vlans": [{"id": 10, "name": "lab"}, {"id": 20, "name": "guests", "ip": {"dhcp": true}}]}
])";
// The second family's host adds a static team on ports 4 and 5, which needs 802.3ad over CNA ports, with an untagged
// VLAN of its own, and an active LACP team on a fifth adapter whose only VLAN has a static address.
const std::string kFourTeams = kTeams.substr(0, kTeams.rfind(']')) + R"(,
 {"number": 3, "name": "red", "mode": 7, "lacpActive": false, "failbackDelayMillis": 0, "primary": "",
  "networkAddress": "00:00:00:00:00:00", "members": [)" +
                               portInterface(2, 2) + "," + portInterface(3, 1) + R"(],
  "vlans": [{"id": 0, "name": "native", "tagged": false,
             "ip": {"address": "10.7.0.4", "mask": "255.255.0.0", "gateway": "10.7.0.1"}},
            {"id": 50, "name": "voice", "ip": {"dhcp": true}}]},
 {"number": 4, "name": "amber", "mode": 4, "lacpActive": true, "failbackDelayMillis": 0, "primary": "",
  "networkAddress": "00:00:00:00:00:00", "members": [)" +
                               portInterface(5, 1) + "," + portInterface(5, 2) + R"(],
  "vlans": [{"id": 60, "name": "lights", "ip": {"address": "10.6.0.9", "mask": "255.255.255.0"}}]}
])";
const std::string kPort2Vlans = R"([{"id": 30, "name": "backup"}, {"id": 0, "name": "native", "tagged": false}])";
const std::string kPort6Vlans = R"([{"id": 40, "name": "cameras"}])";

struct Flow {
    std::string name;
    std::string family; // its key in the simulated host
    VrelStatus (*action)();
    std::string input;
    std::string savedFile;
    std::string command = {}; // run in place of the action
    std::string retry = {};   // the next command of the user, where it is another
    bool fourTeams = false;   // on the host of four teams, else on that of two
};

const Flow kFlows[] = {
    {"SecondUpdate", "secondFamily", vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive, "n\ny\n",
     "vtstate.cfg"},
    {"SecondRemoval", "secondFamily", vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive, "y\n",
     "vtstate.upon.uninstall.cfg"},
    {"FirstUpdate", "firstFamily", [] { return vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(0); }, "n\ny\n",
     "vtstate.cfg"},
    {"FirstRemoval", "firstFamily", [] { return vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(0); }, "y\n",
     "vtstate.upon.uninstall.cfg"},
};

// Port 3 is a member of blue, and the first family does not survive a change of a member's frame size.
// The next change sets another size, so that it has something to change whether or not the killed one had set its.
const Flow kAddressChange{"AddressChange",        "firstFamily",         nullptr, "", "vtstate.cfg",
                          "-n 3 Frame_Size 9000", "-n 3 Frame_Size 4000"};

Flow onFourTeams(Flow flow)
{
    flow.fourTeams = true;
    return flow;
}

void PrintTo(const Flow& flow, std::ostream* out)
{
    *out << flow.name;
}

class DriverPutBack : public TeamingTest {
protected:
    DriverPutBack()
    {
        copyIn(kFirstPackage, kFirstPackage);
        copyIn("drivers/win2k8r2", "drivers/win2k8r2");
    }

    void copyIn(const std::string& built, const std::string& name) const
    {
        fs::create_directories(fs::path{path(name)}.parent_path());
        fs::copy(VREL_BIN_DIR "/" + built, path(name), fs::copy_options::recursive | fs::copy_options::skip_existing);
    }

    void setUpHost(const Flow& flow) const
    {
        host.use("demo");
        if (flow.family == "firstFamily") {
            host.set("/drivers/secondFamily/loaded", "false");
            host.set("/drivers/firstFamily/loaded", "true");
            for (const std::string file : {"mvvt.exe", "mvvtidmp.inf"})
                copyIn(kFirstPackage + "/" + file, file);
        }
        if (flow.fourTeams) {
            host.set("/adapters/4", R"({"family": "Brannot"})");
            host.set("/allow8023adOverCna", "true");
        }
        host.set("/teams", flow.fourTeams ? kFourTeams : kTeams);
        host.set("/adapters/0/ports/1/vlans", kPort2Vlans);
        host.set("/adapters/2/ports/1/vlans", kPort6Vlans);
        for (const std::string file : {"vtstate.cfg", "vtstate.upon.uninstall.cfg"}) {
            for (const std::string suffix : {"", ".draft", ".unrestored", ".unrestored.draft"})
                fs::remove(path(file + suffix));
        }
    }

    // How the family's stand-in installer behaves at the next install; empty for as it should.
    void setInstall(const Flow& flow, const std::string& conduct) const
    {
        host.set("/drivers/" + flow.family + "/install", "\"" + conduct + "\"");
    }

    // The teams and the VLANs of the ports, as the simulated host keeps them.
    json teaming() const
    {
        return {{"teams", json::parse(host.get("/teams"))},
                {"port2", json::parse(host.get("/adapters/0/ports/1/vlans"))},
                {"port6", json::parse(host.get("/adapters/2/ports/1/vlans"))}};
    }

    // Each call as its function and its number among the calls of that function.
    static std::vector<std::pair<std::string, int>> numbered(const std::vector<std::string>& calls)
    {
        std::map<std::string, int> seen;
        std::vector<std::pair<std::string, int>> points;
        for (const std::string& call : calls) {
            const std::string function = call.substr(0, call.find(' '));
            points.emplace_back(function, ++seen[function]);
        }
        return points;
    }

    // The status of the menu action goes into the outcome's.
    Outcome runFlow(const Flow& flow) const
    {
        if (!flow.command.empty())
            return run(flow.command);
        Outcome outcome = session([&] { std::printf("\nstatus %u\n", flow.action()); }, flow.input);
        const std::size_t at = outcome.out.rfind("\nstatus ");
        outcome.status = at == std::string::npos ? 0xFFFF : std::stoul(outcome.out.substr(at + 8));
        return outcome;
    }
};

// Each flow, killed at each of its calls in turn or failing twice, and then the user's next step: the host ends as it
// was, field by field, or the run names where what it took down waits, and a named step brings that back.
class KilledOrFailedTwice : public DriverPutBack, public testing::WithParamInterface<Flow> {
protected:
    static bool removes(const Flow& flow) { return flow.savedFile != "vtstate.cfg"; }

    // scripts/putback runs every case; the suite a fixed share, the same each time.
    static bool inShare(std::size_t index)
    {
        constexpr std::size_t kShare = 32;
        const char* const all = std::getenv("VREL_PUTBACK");
        return (all != nullptr && std::string_view{all} == "all") || index % kShare == 0;
    }

    // A change is a setting of each team that still stands, and then a restore.
    enum class NextStep { Retry, Restore, Change, Removal };

    // The steps in turn; after a removal, its retry is the removal.
    static NextStep nextStep(const Flow& flow, std::size_t index)
    {
        constexpr NextStep kSteps[] = {NextStep::Retry, NextStep::Restore, NextStep::Change, NextStep::Removal};
        return kSteps[index % (removes(flow) ? 3 : 4)];
    }

    static constexpr std::string_view kChangedSetting = "failbackDelayMillis";
    static constexpr int kChangedDelay = 77000;

    // Of each team on the host, by its name, the setting as it is.
    std::map<std::string, json> standingSettings() const
    {
        std::map<std::string, json> settings;
        for (const json& team : json::parse(host.get("/teams")))
            settings[team.value("name", "")] = team.value(kChangedSetting, json{});
        return settings;
    }

    // The user changes a setting of each team that stands, then restores: no change is undone, and where the host is
    // not as it was, what waits is named. Once the user has set them back, the host comes back whole.
    void changeThenRestore(const Flow& flow, const json& before) const
    {
        const std::map<std::string, json> was = standingSettings();
        const auto setEach = [&](const std::function<json(const std::string&)>& value) {
            const json teams = json::parse(host.get("/teams"));
            for (std::size_t index = 0; index < teams.size(); ++index) {
                if (const auto team = was.find(teams[index].value("name", "")); team != was.end())
                    host.set("/teams/" + std::to_string(index) + "/" + std::string{kChangedSetting},
                             value(team->first).dump());
            }
        };
        setEach([](const std::string&) { return json(kChangedDelay); });
        if (removes(flow))
            host.set("/drivers/" + flow.family + "/loaded", "true");
        const Outcome restore = run("-vtrestore " + flow.savedFile);
        for (const auto& [name, setting] : standingSettings()) {
            if (was.contains(name)) {
                EXPECT_EQ(setting, kChangedDelay) << name << restore.out << restore.err;
            }
        }
        setEach([&](const std::string& name) { return was.at(name); });
        if (teaming() != before && restore.status != CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED) {
            EXPECT_THAT(restore.err + restore.out, AllOf(HasSubstr("They wait in "), HasSubstr(flow.savedFile + ".")))
                << restore.out << restore.err;
        }
        recover(flow, before, NextStep::Restore);
    }

    static const Flow& removalOf(const Flow& flow) { return flow.family == "secondFamily" ? kFlows[1] : kFlows[3]; }

    // The user's next steps, until the host is whole again: the retry, a restore first, or a removal of the driver.
    // After a removal, the restore of its file once a driver is back. A restore that leaves something out names
    // where it waits; one that finds nothing to restore on a whole host, or no driver, leaves the retry to come.
    void recover(const Flow& flow, const json& before, NextStep step) const
    {
        if (step == NextStep::Change)
            return changeThenRestore(flow, before);
        if (step == NextStep::Restore) {
            if (removes(flow))
                host.set("/drivers/" + flow.family + "/loaded", "true");
            const Outcome restore = run("-vtrestore " + flow.savedFile);
            if (teaming() != before && restore.status != CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED) {
                EXPECT_THAT(restore.err + restore.out, HasSubstr("wait in " + path(flow.savedFile)))
                    << restore.out << restore.err;
            }
            if (restore.status == 0 && teaming() == before)
                return expectSettled(flow);
        }
        const bool removal = step == NextStep::Removal || removes(flow);
        const Outcome retry = step == NextStep::Removal ? runFlow(removalOf(flow))
                              : flow.retry.empty()      ? runFlow(flow)
                                                        : run(flow.retry);
        EXPECT_EQ(retry.status, 0u) << retry.out << retry.err;
        if (removal) {
            host.set("/drivers/" + flow.family + "/loaded", "true");
            for (const std::string file : {"vtstate.cfg", "vtstate.upon.uninstall.cfg"}) {
                if (!exists(file + ".unrestored"))
                    continue;
                EXPECT_THAT(retry.out, HasSubstr("wait in " + path(file))) << retry.out << retry.err;
                const Outcome restore = run("-vtrestore " + file);
                EXPECT_EQ(restore.status, 0u) << restore.out << restore.err;
            }
        }
        EXPECT_EQ(teaming(), before) << retry.out << retry.err;
        expectSettled(flow);
    }

    void expectSettled(const Flow& flow) const
    {
        for (const std::string file : {"vtstate.cfg", "vtstate.upon.uninstall.cfg"}) {
            EXPECT_FALSE(exists(file + ".unrestored")) << file;
            EXPECT_FALSE(exists(file + ".unrestored.draft")) << file;
        }
        const Outcome save = run("-vtsave " + flow.savedFile);
        EXPECT_EQ(save.status, 0u) << save.out << save.err;
    }

    // A run that was not killed and failed says where what it took down waits, unless it put back everything.
    void judgeFailed(const Flow& flow, const json& before, const Outcome& failed) const
    {
        if (failed.killed || teaming() == before)
            return;
        if (failed.status == 0 && removes(flow))
            return;
        EXPECT_NE(failed.status, 0u) << failed.out << failed.err;
        EXPECT_THAT(failed.err + failed.out, HasSubstr("wait in " + path(flow.savedFile))) << failed.out << failed.err;
        EXPECT_THAT(failed.out, Not(HasSubstr("Successfully restored")));
    }
};

TEST_P(KilledOrFailedTwice, LeavesTheHostWholeOrNamesWhatWaits)
{
    const Flow& flow = GetParam();
    setUpHost(flow);
    const json before = teaming();
    const Outcome clean = runFlow(flow);
    ASSERT_EQ(clean.status, 0u) << clean.out << clean.err;
    recover(flow, before, NextStep::Retry);

    std::size_t index = 0;
    std::size_t cases = 0;
    for (const auto& [function, number] : numbered(clean.calls)) {
        if (!inShare(index++))
            continue;
        SCOPED_TRACE("killed at " + function + " call " + std::to_string(number));
        setUpHost(flow);
        host.kill(function, {.calls = {number}});
        const Outcome killed = runFlow(flow);
        host.clearFaults();
        judgeFailed(flow, before, killed);
        recover(flow, before, nextStep(flow, cases++));
    }

    // A first fault in the take-down, then a second at each call of the put-back.
    setUpHost(flow);
    host.fail("cnaDeleteTeam", 14, {.calls = {2}});
    const Outcome first = runFlow(flow);
    host.clearFaults();
    const std::vector<std::string>& calls = first.calls;
    const auto failedAt = std::ranges::find_if(calls, [&, seen = 0](const std::string& call) mutable {
        return call.starts_with("cnaDeleteTeam ") && ++seen == 2;
    });
    ASSERT_NE(failedAt, calls.end());
    const std::vector<std::pair<std::string, int>> points = numbered(calls);
    for (auto at = points.begin() + (failedAt - calls.begin()) + 1; at != points.end(); ++at) {
        // A block that cannot be given back is the library's leak, and the unload at the end is the host's clean-up,
        // which answers its own failure: neither is a step of the put-back.
        if (at->first == "cnaFreeMem" || at->first == "cnaFreeLibrary" || !inShare(index++))
            continue;
        SCOPED_TRACE("then failing at " + at->first + " call " + std::to_string(at->second));
        setUpHost(flow);
        host.fail("cnaDeleteTeam", 14, {.calls = {2}});
        host.fail(at->first, 14, {.calls = {at->second}});
        const Outcome twice = runFlow(flow);
        host.clearFaults();
        judgeFailed(flow, before, twice);
        recover(flow, before, nextStep(flow, cases++));
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, KilledOrFailedTwice,
                         testing::Values(onFourTeams(kFlows[0]), onFourTeams(kFlows[1]), kFlows[2], kFlows[3],
                                         kAddressChange),
                         [](const testing::TestParamInfo<Flow>& flow) { return flow.param.name; });

// The calls of a flow from its save on: those that read or change the teams and VLANs, and the installers' runs.
const std::set<std::string> kJudged = {
    "cnaSaveConfigToFile",      "cnaSetVLANIDList",  "cnaDeleteTeam",        "cnaCreateTeam",
    "cnaRestoreConfigFromFile", "cnaGetTeamConfig",  "cnaGetTeamProperties", "cnaGetVLANIDListExistingIFs",
    "cnaGetInterfacesV2",       "cnaGetIfDriverInfo"};

class EachCall : public DriverPutBack, public testing::WithParamInterface<Flow> {
protected:
    static bool removes(const Flow& flow) { return flow.savedFile != "vtstate.cfg"; }

    // Which calls the flow makes, each as its function and its number among the calls of that function.
    std::vector<std::pair<std::string, int>> failurePoints(const Outcome& clean) const
    {
        std::vector<std::pair<std::string, int>> points;
        bool saved = false;
        for (const auto& [function, number] : numbered(clean.calls)) {
            saved = saved || function == "cnaSaveConfigToFile";
            if (saved && kJudged.contains(function))
                points.emplace_back(function, number);
        }
        return points;
    }

    // A failed run either puts back all that it took down, or names what waits and where; it never claims more.
    void judgeFailure(const Flow& flow, const json& before, const Outcome& failed) const
    {
        const bool whole = teaming() == before;
        const bool waits = exists(flow.savedFile + ".unrestored");
        // A removal that succeeds leaves its teams waiting for the next driver.
        if (failed.status == 0) {
            EXPECT_EQ(waits, removes(flow));
            return;
        }
        EXPECT_TRUE(whole || waits) << failed.out << failed.err;
        // A removal that was made, with only the reload after it failing, says where they wait as a good one does.
        if (!whole) {
            const bool named =
                failed.err.find("They wait in " + path(flow.savedFile)) != std::string::npos ||
                failed.out.find("that were removed wait in " + path(flow.savedFile)) != std::string::npos;
            EXPECT_TRUE(named) << failed.out << failed.err;
        }
        if (failed.out.find("The teams and VLANs are back as they were.\n") != std::string::npos ||
            failed.out.find("Successfully restored TEAMs/VLANs") != std::string::npos) {
            EXPECT_TRUE(whole) << failed.out << failed.err;
        }
        if (failed.out.find("Putting back") == std::string::npos) {
            EXPECT_THAT(failed.out, Not(HasSubstr("back as they were")));
        }
    }

    // Once the cause is gone, the host is as it was before the failed run: after an update, or after a removal and a
    // restore of what it saved.
    void judgeRetry(const Flow& flow, const json& before) const
    {
        const Outcome retry = runFlow(flow);
        EXPECT_EQ(retry.status, 0u) << retry.out << retry.err;
        if (removes(flow)) {
            EXPECT_EQ(host.get("/teams/0"), "null");
            host.set("/drivers/" + flow.family + "/loaded", "true");
            EXPECT_EQ(run("-vtrestore " + flow.savedFile).status, 0u);
        }
        EXPECT_EQ(teaming(), before);
        EXPECT_FALSE(exists(flow.savedFile + ".unrestored"));
    }
};

TEST_P(EachCall, FailedInTurnIsPutBackOrWaitsAndARetryMakesTheHostWhole)
{
    const Flow& flow = GetParam();
    setUpHost(flow);
    const json before = teaming();
    const Outcome clean = runFlow(flow);
    ASSERT_EQ(clean.status, 0u) << clean.out << clean.err;
    judgeRetry(flow, before);

    for (const auto& [function, number] : failurePoints(clean)) {
        SCOPED_TRACE(function + " failing at call " + std::to_string(number));
        setUpHost(flow);
        host.fail(function, 14, {.calls = {number}});
        const Outcome failed = runFlow(flow);
        host.clearFaults();
        judgeFailure(flow, before, failed);
        judgeRetry(flow, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, EachCall, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& flow) { return flow.param.name; });

// A team that the take-down could not delete is made again with its VLANs, and every team keeps its number.
TEST_F(DriverPutBack, AFailedTeamDeletionPutsBackEveryTeamWholeUnderItsNumber)
{
    const Flow& update = kFlows[0];
    for (const int call : {1, 2}) {
        SCOPED_TRACE(call);
        setUpHost(update);
        const json before = teaming();
        host.fail("cnaDeleteTeam", 14, {.calls = {call}});
        const Outcome failed = runFlow(update);
        EXPECT_EQ(failed.status, 102u);
        EXPECT_THAT(failed.out, HasSubstr("The teams and VLANs are back as they were.\n"));
        EXPECT_EQ(teaming(), before);
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
        EXPECT_THAT(run("-teamlist").out, HasSubstr("Morvek Team #1"));
    }
}

// A retry after a take-down and a put-back that both failed half-way finds some teams at other places than at first,
// and puts them back at theirs: the host may give them other addresses then, which is no change of the team's.
TEST_F(DriverPutBack, ATeamPutBackAtItsPlaceIsNotCalledChanged)
{
    const Flow flow = onFourTeams(kFlows[0]);
    setUpHost(flow);
    const json before = teaming();
    host.fail("cnaDeleteTeam", 14, {.calls = {2}});
    host.fail("cnaRestoreConfigFromFile", 14, {.calls = {2}});
    EXPECT_NE(runFlow(flow).status, 0u);
    host.clearFaults();
    const Outcome retry = runFlow(flow);
    EXPECT_EQ(retry.status, 0u) << retry.out << retry.err;
    EXPECT_THAT(retry.err, Not(HasSubstr("not with the settings")));
    EXPECT_EQ(teaming(), before);
}

// Whatever waits never takes the place of what the user made since, and says why it still waits.
TEST_F(DriverPutBack, WhatWaitsNeverReplacesATeamMadeSince)
{
    for (const Flow& update : {kFlows[0], kFlows[2]}) {
        SCOPED_TRACE(update.name);
        setUpHost(update);
        host.fail("cnaRestoreConfigFromFile", 14, {.calls = {1}});
        const Outcome failed = runFlow(update);
        EXPECT_EQ(failed.status, 102u);
        EXPECT_THAT(failed.err, HasSubstr("  team 2 \"green\" (Load Balanced) of ports 02:4d:56:04:00:01 "
                                          "02:4d:56:04:00:02, with VLANs 10 \"lab\", 20 \"guests\"\n"));
        EXPECT_THAT(failed.err, HasSubstr("  port 02:4d:56:01:00:02, with VLANs 30 \"backup\", 0 \"native\"\n"));
        host.clearFaults();
        ASSERT_EQ(run("-teamnew 1 7,8 orange").status, 0u);

        const Outcome retry = runFlow(update);
        EXPECT_EQ(retry.status, 102u);
        EXPECT_EQ(host.get("/teams/0/name"), R"("orange")");
        EXPECT_EQ(host.get("/teams/1/name"), R"("blue")");
        EXPECT_EQ(host.get("/teams/2"), "null");
        EXPECT_THAT(retry.err, HasSubstr("(Load Balanced) of ports 02:4d:56:04:00:01 02:4d:56:04:00:02, with VLANs 10 "
                                         "\"lab\", 20 \"guests\": its ports are in use by team 1 \"orange\"\n"));
        EXPECT_THAT(retry.err,
                    HasSubstr("These team numbers changed:\n  team 2 \"blue\" is now team 2, it was team 1"));
        EXPECT_THAT(retry.err, Not(HasSubstr("status 20")));
        EXPECT_THAT(retry.out, Not(HasSubstr("Successfully restored")));
        EXPECT_TRUE(exists("vtstate.cfg.unrestored"));
    }
}

// When the host cannot be read after the restore, the run cannot tell what is back: it says so, and the mark makes the
// next restore look first, so that what the user deleted since stays deleted and what was renamed keeps its name.
TEST_F(DriverPutBack, AnUncheckedRestoreIsLookedAtFirst)
{
    const Flow& update = kFlows[0];
    setUpHost(update);
    const json before = teaming();
    int readsBeforeRestore = 0;
    for (const std::string& call : runFlow(update).calls) {
        if (call.starts_with("cnaRestoreConfigFromFile"))
            break;
        readsBeforeRestore += call.starts_with("cnaGetVLANIDListExistingIFs ") ? 1 : 0;
    }
    setUpHost(update);
    std::vector<int> later(400);
    std::iota(later.begin(), later.end(), readsBeforeRestore + 1);
    host.fail("cnaGetVLANIDListExistingIFs", 14, {.calls = later});
    const Outcome unchecked = runFlow(update);
    host.clearFaults();
    EXPECT_EQ(unchecked.status, 102u);
    EXPECT_THAT(unchecked.err, HasSubstr("It cannot be told whether the teams and VLANs are back"));
    EXPECT_THAT(unchecked.err, Not(HasSubstr("could not be brought back")));
    EXPECT_EQ(teaming(), before);

    host.set("/teams/0/name", R"("red")");
    host.set("/teams", "[" + host.get("/teams/0") + "]");
    const Outcome restore = run("-vtrestore");
    EXPECT_EQ(restore.status, 0u) << restore.out << restore.err;
    EXPECT_THAT(restore.out + restore.err,
                HasSubstr("Left out, as it was put back before and the host no longer has it: team 2 "
                          "\"green\""));
    EXPECT_EQ(host.get("/teams/0/name"), R"("red")");
    EXPECT_EQ(host.get("/teams/1"), "null");
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

// A mark cut short cannot tell what waits: it is refused and kept, and nothing is restored from it.
TEST_F(DriverPutBack, ADamagedMarkIsRefusedAndKept)
{
    const Flow& update = kFlows[0];
    setUpHost(update);
    host.fail("cnaRestoreConfigFromFile", 14, {.calls = {1}});
    runFlow(update);
    host.clearFaults();
    const std::string mark = readFile("vtstate.cfg.unrestored");
    for (const std::string& cut : {mark.substr(0, mark.size() / 2), mark.substr(0, mark.find("file-check"))}) {
        writeFile("vtstate.cfg.unrestored", cut);
        const Outcome restore = run("-vtrestore");
        EXPECT_EQ(restore.status, 188u);
        EXPECT_THAT(restore.err, HasSubstr(path("vtstate.cfg.unrestored") + " is damaged"));
        EXPECT_THAT(restore.out, Not(HasSubstr("Successfully restored")));
        EXPECT_EQ(readFile("vtstate.cfg.unrestored"), cut);
        EXPECT_EQ(host.get("/teams"), "null");
        EXPECT_EQ(runFlow(update).status, 188u);
    }
}

// An install that leaves no driver leaves nothing to put back on: the run says so, and what waits comes back with the
// next driver.
TEST_F(DriverPutBack, NoDriverLeftMeansEverythingWaits)
{
    for (const Flow& update : {kFlows[0], kFlows[2]}) {
        for (const std::string conduct : {"fail", "nothing"}) {
            SCOPED_TRACE(update.name + " " + conduct);
            setUpHost(update);
            const json before = teaming();
            setInstall(update, conduct);
            const Outcome failed = runFlow(update);
            EXPECT_EQ(failed.status, 1u);
            EXPECT_THAT(failed.out, Not(HasSubstr("back as they were")));
            EXPECT_THAT(failed.err, HasSubstr("No VLAN/teaming driver is loaded any more, so nothing can be put back"));
            EXPECT_THAT(failed.err, HasSubstr("They wait in " + path("vtstate.cfg")));
            EXPECT_EQ(host.get("/teams"), "null");

            setInstall(update, "");
            EXPECT_EQ(runFlow(update).status, 0u);
            EXPECT_EQ(teaming(), before);
        }
    }
}

// The first family's installer is judged by its log as the second's is.
TEST_F(DriverPutBack, TheFirstFamilysLogTellsOfErrorsAndReboots)
{
    const Flow& update = kFlows[2];
    setUpHost(update);
    const json before = teaming();
    setInstall(update, "error");
    const Outcome failed = runFlow(update);
    EXPECT_EQ(failed.status, 1u);
    EXPECT_THAT(failed.out, HasSubstr("mvvt_driverinstall.log> ERROR: the install is incomplete"));
    EXPECT_THAT(failed.err, HasSubstr("Failed to install vt driver: 01.05.00.08"));
    EXPECT_THAT(failed.out, Not(HasSubstr("Successfully installed")));

    setUpHost(update);
    setInstall(update, "reboot");
    const Outcome reboot = runFlow(update);
    EXPECT_EQ(reboot.status, 0u);
    EXPECT_THAT(reboot.out, HasSubstr("!!! System reboot is required to complete protocol installation !!!\n"));
    EXPECT_THAT(reboot.out, HasSubstr("Use \"-vtrestore " + path("vtstate.cfg") + "\" after reboot.\n"));
    EXPECT_THAT(reboot.out, Not(HasSubstr("Successfully restored")));
    EXPECT_EQ(host.get("/teams"), "null");
    EXPECT_EQ(run("-vtrestore").status, 0u);
    EXPECT_EQ(teaming(), before);
}

// As a terminal that is closed while the installer runs, or a reader such as "| head" that goes away once the teams
// are being taken down: the run finishes all the same, with the teams back.
TEST_F(DriverPutBack, NeitherAHangUpNorAClosedPipeStopsAnUpdate)
{
    const Flow& update = kFlows[0];
    setUpHost(update);
    const json before = teaming();
    setInstall(update, "hangUp");
    const Outcome hungUp = runFlow(update);
    EXPECT_EQ(hungUp.status, 0u) << hungUp.out << hungUp.err;
    EXPECT_EQ(teaming(), before);
    EXPECT_EQ(host.get("/drivers/secondFamily/version"), R"("2.2.0.4")");

    setUpHost(update);
    setInstall(update, "");
    session(
        [&] {
            std::array<int, 2> ends{};
            ASSERT_EQ(pipe(ends.data()), 0);
            if (fork() == 0) {
                close(ends[1]);
                FILE* const reader = fdopen(ends[0], "r");
                std::array<char, 4096> line{};
                while (std::fgets(line.data(), line.size(), reader) != nullptr &&
                       std::string_view{line.data()} != "About to remove VLAN(s).\n") {
                }
                _exit(0);
            }
            close(ends[0]);
            std::fflush(stdout);
            dup2(ends[1], STDOUT_FILENO);
            close(ends[1]);
            const VrelStatus status = update.action();
            writeFile("status", std::to_string(status));
        },
        update.input);
    EXPECT_EQ(readFile("status"), "0");
    EXPECT_EQ(teaming(), before);
}

} // namespace

namespace {

class TakenDownTeams : public DriverPutBack {
protected:
    const Flow& update = kFlows[0];
    const Flow& removal = kFlows[1];

    // An update killed at its first team deletion: the VLANs are down, and the teams still stand.
    void killAtTheFirstTeamDeletion() const
    {
        host.kill("cnaDeleteTeam", {.calls = {1}});
        EXPECT_TRUE(runFlow(update).killed);
        host.clearFaults();
    }

    // An update that refuses with the line, before it takes anything down.
    void expectNothingTakenDown(const json& before, const std::string& line) const
    {
        const Outcome refused = runFlow(update);
        EXPECT_EQ(refused.status, 200u);
        EXPECT_THAT(refused.err, HasSubstr(line));
        EXPECT_THAT(refused.callsTo("cnaSetVLANIDList"), IsEmpty());
        EXPECT_EQ(teaming(), before);
    }

    // A restore that brings the host back whole, and lets the mark go.
    void expectRestoredWhole(const json& before) const
    {
        const Outcome restore = run("-vtrestore");
        EXPECT_EQ(restore.status, 0u) << restore.out << restore.err;
        EXPECT_EQ(teaming(), before);
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
    }

    // The calls that a clean run of the flow makes, before those of the first call to `function`, counted so.
    int callsBefore(const Flow& flow, const std::string& counted, const std::string& function) const
    {
        int count = 0;
        for (const std::string& call : runFlow(flow).calls) {
            if (call.starts_with(function + " "))
                break;
            count += call.starts_with(counted + " ") ? 1 : 0;
        }
        return count;
    }
};

// An untagged VLAN is the only VLAN of a port and of a team, on every road back.
TEST_F(TakenDownTeams, AnUntaggedVlanAloneComesBack)
{
    const auto setUp = [&](const Flow& flow) {
        setUpHost(flow);
        host.set("/adapters/0/ports/1/vlans", R"([{"id": 0, "name": "native", "tagged": false,
                                                   "ip": {"address": "10.9.0.4", "mask": "255.255.255.0"}}])");
        host.set("/teams/1/vlans", R"([{"id": 0, "name": "plain", "tagged": false}])");
        return teaming();
    };
    json before = setUp(update);
    const Outcome good = runFlow(update);
    EXPECT_EQ(good.status, 0u) << good.out << good.err;
    EXPECT_EQ(teaming(), before);

    before = setUp(removal);
    EXPECT_EQ(runFlow(removal).status, 0u);
    host.set("/drivers/secondFamily/loaded", "true");
    EXPECT_EQ(run("-vtrestore vtstate.upon.uninstall.cfg").status, 0u);
    EXPECT_EQ(teaming(), before);

    before = setUp(update);
    killAtTheFirstTeamDeletion();
    expectRestoredWhole(before);
}

// A restore that failed as a whole put back nothing, even when the host cannot be read after it: what waits is still
// brought back by the next restore or update.
TEST_F(TakenDownTeams, AFailedRestoreThatCannotBeCheckedKeepsEverythingWaiting)
{
    for (const bool nextIsUpdate : {false, true}) {
        SCOPED_TRACE(nextIsUpdate ? "update" : "restore");
        setUpHost(update);
        const json before = teaming();
        const int reads = callsBefore(update, "cnaGetInterfacesV2", "cnaRestoreConfigFromFile");
        setUpHost(update);
        host.fail("cnaRestoreConfigFromFile", 14, {.calls = {1}});
        host.fail("cnaGetInterfacesV2", 14, {.calls = {reads + 1, reads + 2, reads + 3, reads + 4}});
        EXPECT_NE(runFlow(update).status, 0u);
        host.clearFaults();
        EXPECT_THAT(readFile("vtstate.cfg.unrestored"), Not(HasSubstr("#check-first")));

        const Outcome next = nextIsUpdate ? runFlow(update) : run("-vtrestore");
        EXPECT_EQ(next.status, 0u) << next.out << next.err;
        EXPECT_THAT(next.out + next.err, Not(HasSubstr("Left out")));
        EXPECT_EQ(teaming(), before);
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
    }
}

// A save that answers 0 and writes nothing saved nothing: nothing is taken down from an older file, and no command
// calls it a success.
TEST_F(TakenDownTeams, ASaveThatWroteNothingSavedNothing)
{
    setUpHost(update);
    ASSERT_EQ(run("-vtsave").status, 0u);
    const std::string older = readFile("vtstate.cfg");
    host.set("/teams/0/name", R"("cyan")");
    const json renamed = teaming();
    host.fail("cnaSaveConfigToFile", 0);
    const Outcome failed = runFlow(update);
    EXPECT_NE(failed.status, 0u);
    EXPECT_THAT(failed.out, Not(HasSubstr("Successfully restored")));
    EXPECT_TRUE(failed.callsTo("cnaDeleteTeam").empty());
    EXPECT_TRUE(failed.callsTo("cnaSetVLANIDList").empty());
    EXPECT_EQ(teaming(), renamed);
    EXPECT_EQ(readFile("vtstate.cfg"), older);

    for (const std::string line : {"-vt_save s2.cfg", "-vtsave", "-vtsave s2.cfg"}) {
        SCOPED_TRACE(line);
        const Outcome save = run(line);
        EXPECT_NE(save.status, 0u);
        EXPECT_THAT(save.out, HasSubstr("Failed to save TEAMs/VLANs\n"));
        EXPECT_THAT(save.out, Not(HasSubstr("Successfully saved")));
    }
    EXPECT_FALSE(exists("s2.cfg"));
    EXPECT_EQ(readFile("vtstate.cfg"), older);
}

// A save that answers 0 and writes a copy from before a VLAN's address changed no longer describes the host: no flow
// takes anything down, and each names the VLAN. The address change answers its own status for a failed save.
TEST_F(TakenDownTeams, AnOlderSaveOfAVlansAddressesTakesNothingDown)
{
    for (const auto& [flow, status] : {std::pair{kFlows[0], 200u},
                                       {kFlows[1], 200u},
                                       {kFlows[2], 200u},
                                       {kFlows[3], 200u},
                                       {kAddressChange, 198u}}) {
        SCOPED_TRACE(flow.name);
        setUpHost(flow);
        ASSERT_EQ(run("-vtsave").status, 0u);
        host.set("/staleSave", json(readFile("vtstate.cfg")).dump());
        host.set("/teams/0/vlans/0/ip/address", R"("192.168.10.7")");
        const json changed = teaming();
        const Outcome refused = runFlow(flow);
        EXPECT_EQ(refused.status, status);
        EXPECT_THAT(refused.err, HasSubstr(" does not hold the addresses that the host has for VLAN 10 \"office\" of "
                                           "team 1 \"blue\", and they would be lost.\n"));
        EXPECT_THAT(refused.callsTo("cnaSetVLANIDList"), IsEmpty());
        EXPECT_THAT(refused.callsTo("cnaDeleteTeam"), IsEmpty());
        EXPECT_THAT(refused.callsTo("cnaSetMTU"), IsEmpty());
        EXPECT_THAT(refused.out, Not(HasSubstr("Successfully")));
        EXPECT_EQ(teaming(), changed);
        EXPECT_FALSE(exists(flow.savedFile + ".unrestored"));
    }
}

// A library that saves an earlier copy makes a team that was changed since again as it was then. The file cannot tell,
// as it holds no names or properties, but what was noted before the take-down does: no flow calls it restored.
TEST_F(TakenDownTeams, ATeamMadeAgainWithoutWhatItHadIsNotCalledRestored)
{
    const std::pair<std::string, std::string> changes[] = {{"/teams/0/name", R"("cyan")"},
                                                           {"/teams/0/properties/jumboPacket", "4088"}};
    for (const Flow& flow : {kFlows[0], kFlows[2], kAddressChange}) {
        for (const auto& [place, value] : changes) {
            SCOPED_TRACE(flow.name + " " + place);
            setUpHost(flow);
            ASSERT_EQ(run("-vtsave").status, 0u);
            host.set("/staleSave", json(readFile("vtstate.cfg")).dump());
            host.set(place, value);
            const Outcome stale = runFlow(flow);
            EXPECT_NE(stale.status, 0u);
            EXPECT_THAT(stale.err, HasSubstr("These teams are back, but not with the settings and properties that "
                                             "they had when they were taken down:\n  team 1 \""));
            EXPECT_THAT(stale.err, HasSubstr("(Fail Over) of ports 02:4d:56:01:00:01 02:4d:56:02:00:01, with VLANs 10 "
                                             "\"office\", 20 \"storage\"\n"));
            EXPECT_THAT(stale.err, Not(HasSubstr("\"green\"")));
            EXPECT_THAT(stale.out, Not(HasSubstr("Successfully restored")));
            EXPECT_THAT(stale.out, Not(HasSubstr("back as they were")));
        }
    }
}

// A team whose settings cannot be read after the put-back may be back without them: the run says so with the read's
// reason, and does not call the restore a success.
TEST_F(TakenDownTeams, ATeamWhoseSettingsCannotBeReadAfterThePutBackIsNotCalledRestored)
{
    setUpHost(update);
    const json before = teaming();
    const int reads = callsBefore(update, "cnaGetIfPropertyList", "cnaRestoreConfigFromFile");
    setUpHost(update);
    host.fail("cnaGetIfPropertyList", 14, {.calls = {reads + 1}});
    const Outcome unread = runFlow(update);
    EXPECT_EQ(unread.status, 102u);
    EXPECT_THAT(unread.err, HasSubstr("It cannot be told whether these teams are back with their settings, as those "
                                      "cannot be read:\n  team 2 \"green\" (Load Balanced) of ports "
                                      "02:4d:56:04:00:01 02:4d:56:04:00:02, with VLANs 10 \"lab\", 20 \"guests\": "
                                      "System error\n"));
    EXPECT_THAT(unread.err, Not(HasSubstr("These teams are back, but not")));
    EXPECT_THAT(unread.out, Not(HasSubstr("Successfully restored")));
    EXPECT_EQ(teaming(), before);
}

// The addresses are compared as the file holds them, so a save that is right is taken down and brought back, and one
// from before a change is refused with the VLAN that changed: one id on two teams with the same addresses, lists of
// DHCP servers, IPv6 addresses and DNS servers, and VLANs without addresses in each of the library's ways to say so.
TEST_F(TakenDownTeams, EveryAddressOfAVlanIsComparedWithTheHost)
{
    struct Row {
        std::string name;
        std::string place, addresses;       // of one VLAN, set before the first save
        std::string changed = {}, now = {}; // and then changed on the host, which the older save no longer describes
        std::string vlan = {};
    };
    const std::string port6Vlan = "/adapters/2/ports/1/vlans/0/ip";
    const Row rows[] = {
        {"one id with the same addresses on two teams", "/teams/1/vlans/0/ip",
         R"({"address": "192.168.10.5", "mask": "255.255.255.0", "gateway": "192.168.10.1",
             "dnsServers": ["192.168.10.2"]})",
         "/teams/1/vlans/0/ip/address", R"("192.168.10.6")", R"(VLAN 10 "lab" of team 2 "green")"},
        {"lists of addresses", "/teams/1/vlans/1/ip",
         R"({"dhcp": true, "dhcpServers": ["10.20.0.2", "10.20.0.3"], "ipv6": ["fd00:20::5", "fd00:20::6"],
             "ipv6Router": "fe80::1", "dnsServers": ["10.20.0.53", "fd00:20::53"]})",
         "/teams/1/vlans/1/ip/ipv6/1", R"("fd00:20::7")", R"(VLAN 20 "guests" of team 2 "green")"},
        {"a DHCP server less", "/teams/1/vlans/1/ip", R"({"dhcp": true, "dhcpServers": ["10.20.0.2", "10.20.0.3"]})",
         "/teams/1/vlans/1/ip/dhcpServers", R"(["10.20.0.2"])", R"(VLAN 20 "guests" of team 2 "green")"},
        {"not available", port6Vlan, R"("none")", port6Vlan, R"({"address": "10.40.0.4"})",
         R"(VLAN 40 "cameras" of port 02:4d:56:03:00:02)"},
        {"an empty record", port6Vlan, R"("empty")"},
        {"no record", port6Vlan, R"("null")"},
        {"zeros", port6Vlan, R"({"address": "0.0.0.0", "mask": "0.0.0.0", "gateway": "0.0.0.0", "ipv6": []})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setUpHost(update);
        host.set(row.place, row.addresses);
        const json before = teaming();
        const Outcome good = runFlow(update);
        EXPECT_EQ(good.status, 0u) << good.out << good.err;
        EXPECT_EQ(teaming(), before);
        if (row.changed.empty())
            continue;

        host.set("/staleSave", json(readFile("vtstate.cfg")).dump());
        host.set(row.changed, row.now);
        const json changed = teaming();
        const Outcome refused = runFlow(update);
        EXPECT_EQ(refused.status, 200u);
        EXPECT_THAT(refused.err, HasSubstr("the host has for " + row.vlan + ", and they would be lost.\n"));
        EXPECT_THAT(refused.callsTo("cnaDeleteTeam"), IsEmpty());
        EXPECT_EQ(teaming(), changed);
    }
}

// Where the addresses of a VLAN cannot be read, it cannot be told whether the file holds them, and nothing is taken
// down. The failure is the read's own.
TEST_F(TakenDownTeams, UnreadVlanAddressesTakeNothingDown)
{
    setUpHost(update);
    // The first read of the addresses of blue's VLAN 10 after the save.
    const std::string blueVlan10 = "interface={5A1D0C7E-D00A-4000-8000-0000484D281F}";
    int read = 0;
    bool saved = false;
    for (const std::string& call : runFlow(update).calls) {
        saved = saved || call.starts_with("cnaSaveConfigToFile ");
        if (!call.starts_with("cnaGetIPPropertiesV2 "))
            continue;
        ++read;
        if (saved && call.ends_with(blueVlan10))
            break;
    }
    for (const VrelStatus status : {14u, 0u}) {
        SCOPED_TRACE(status);
        setUpHost(update);
        const json before = teaming();
        host.fail("cnaGetIPPropertiesV2", status, {.calls = {read}});
        expectNothingTakenDown(before, "Not taking down teams and VLANs: the addresses of VLAN 10 \"office\" of team 1 "
                                       "\"blue\" cannot be read (");
    }
}

// A team that stood through a killed take-down and was changed since is not made again over the change, by a restore
// or by the next update: its VLANs wait, say why, and come back as they were saved once the user deletes the team. The
// unchanged team beside it is made again with its VLANs.
TEST_F(TakenDownTeams, APutBackNeverUndoesWhatTheUserChangedOnAStandingTeam)
{
    const std::string kBlueInterface = "{5A1D0C7E-E000-4000-8000-000000000001}";
    struct Change {
        std::string what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a setting", [&] { ASSERT_EQ(run("-vt_n 1 Failback_Delay 77").status, 0u); }},
        {"the primary", [&] { host.set("/teams/0/primary", portInterface(1, 1)); }},
        {"a property", [&] { host.set("/teams/0/properties/jumboPacket", "4088"); }},
        {"the address", [&] { host.set("/teams/0/ip", R"({"address": "172.16.5.5", "mask": "255.255.0.0"})"); }},
    };
    for (const Change& change : changes) {
        for (const bool nextIsUpdate : {false, true}) {
            SCOPED_TRACE(change.what + (nextIsUpdate ? ", then an update" : ", then a restore"));
            setUpHost(update);
            const json before = teaming();
            killAtTheFirstTeamDeletion();
            change.make();
            const json changed = teaming()["teams"][0];

            const Outcome next = nextIsUpdate ? runFlow(update) : run("-vtrestore");
            EXPECT_EQ(next.status, 102u);
            if (!nextIsUpdate) {
                EXPECT_THAT(next.callsTo("cnaDeleteTeam"), Each(Not(HasSubstr(kBlueInterface))));
            }
            EXPECT_EQ(teaming()["teams"][0], changed);
            EXPECT_EQ(teaming()["teams"][1], before["teams"][1]);
            EXPECT_THAT(next.err, HasSubstr("  team 1 \"blue\" (Fail Over) of ports 02:4d:56:01:00:01 "
                                            "02:4d:56:02:00:01, with VLANs 10 \"office\", 20 \"storage\": the team "
                                            "is on the host and was changed since, which making it again with its "
                                            "VLANs would undo; delete it to have it made again as it was saved\n"));
            EXPECT_THAT(next.err, HasSubstr("They wait in " + path("vtstate.cfg") + "."));
            EXPECT_THAT(next.out, Not(HasSubstr("Successfully restored")));

            ASSERT_EQ(run("-teamdel 1").status, 0u);
            expectRestoredWhole(before);
        }
    }
}

// Where a standing team's settings cannot be read, it cannot be told whether the user changed them: nothing is made
// again or restored, the reason is the read's own, and a later restore brings everything back.
TEST_F(TakenDownTeams, AStandingTeamWhoseSettingsCannotBeReadIsNotMadeAgain)
{
    // Only the teams carry VLANs.
    setUpHost(update);
    host.set("/adapters/0/ports/1/vlans", "[]");
    host.set("/adapters/2/ports/1/vlans", "[]");
    const json before = teaming();
    killAtTheFirstTeamDeletion();

    host.fail("cnaGetIfPropertyList", 14);
    const Outcome unread = run("-vtrestore");
    host.clearFaults();
    EXPECT_EQ(unread.status, 102u);
    EXPECT_THAT(unread.callsTo("cnaDeleteTeam"), IsEmpty());
    // The addresses of the VLANs that wait are not restored without them.
    EXPECT_THAT(unread.callsTo("cnaRestoreConfigFromFile"), IsEmpty());
    EXPECT_THAT(unread.err, HasSubstr("with VLANs 10 \"office\", 20 \"storage\": the team is on the host, and its "
                                      "settings cannot be read (System error), so it cannot be told whether it was "
                                      "changed since; it is not made again with its VLANs\n"));
    expectRestoredWhole(before);
}

// The settings of each team are read before anything is taken down; where they cannot be, nothing is.
TEST_F(TakenDownTeams, UnreadTeamSettingsTakeNothingDown)
{
    setUpHost(update);
    const json before = teaming();
    host.fail("cnaGetIfPropertyList", 14);
    expectNothingTakenDown(before,
                           "Not taking down teams and VLANs: the settings of team 1 \"blue\" cannot be read (System "
                           "error).\n");
}

// A retry killed after its save and before its mark loses nothing that the first, killed run took down.
TEST_F(TakenDownTeams, WhatWaitsSurvivesAKilledRetry)
{
    setUpHost(update);
    const json before = teaming();
    host.kill("cnaDeleteTeam", {.calls = {2}});
    EXPECT_TRUE(runFlow(update).killed);
    host.clearFaults();
    ASSERT_TRUE(exists("vtstate.cfg.unrestored"));

    // A look at the retry, from the same state, shows which reads follow its save.
    const std::string state = host.get("");
    const std::string file = readFile("vtstate.cfg");
    const std::string mark = readFile("vtstate.cfg.unrestored");
    const int reads = callsBefore(update, "cnaGetInterfacesV2", "cnaSaveConfigToFile");
    host.set("", state);
    writeFile("vtstate.cfg", file);
    writeFile("vtstate.cfg.unrestored", mark);

    for (const int after : {1, 2, 5}) {
        SCOPED_TRACE(after);
        host.kill("cnaGetInterfacesV2", {.calls = {reads + after}});
        EXPECT_TRUE(runFlow(update).killed);
        host.clearFaults();
    }
    const Outcome next = runFlow(update);
    EXPECT_EQ(next.status, 0u) << next.out << next.err;
    EXPECT_THAT(next.err, Not(HasSubstr("These team numbers changed")));
    EXPECT_EQ(teaming(), before);
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

// Where teams wait after a removal, the next update brings them back; and after a failed change of a member's address,
// the next change does.
TEST_F(TakenDownTeams, EveryRoadThatSaysWhereTeamsWaitBringsThemBack)
{
    setUpHost(removal);
    const json before = teaming();
    host.kill("cnaFreeLibrary", {.calls = {1}});
    EXPECT_TRUE(runFlow(removal).killed);
    host.clearFaults();
    const Outcome restore = run("-vtrestore");
    EXPECT_EQ(restore.status, 110u);
    EXPECT_THAT(restore.err, HasSubstr("Unable to find file: " + path("vtstate.cfg")));
    EXPECT_THAT(restore.err, HasSubstr("They wait in " + path("vtstate.upon.uninstall.cfg")));
    const Outcome next = runFlow(update);
    EXPECT_EQ(next.status, 0u) << next.out << next.err;
    EXPECT_EQ(teaming(), before);
    EXPECT_FALSE(exists("vtstate.upon.uninstall.cfg.unrestored"));

    setUpHost(kAddressChange);
    host.kill("cnaSetMTU", {.calls = {1}});
    EXPECT_TRUE(run(kAddressChange.command).killed);
    host.clearFaults();
    const Outcome change = run(kAddressChange.command);
    EXPECT_EQ(change.status, 0u) << change.out << change.err;
    EXPECT_EQ(teaming(), before);
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

// A restore of the second dialogue takes nothing down from a file that cannot be read whole.
TEST_F(TakenDownTeams, TheSecondRestoreDialogueRemovesNothingForAFileItCannotRead)
{
    setUpHost(update);
    const json before = teaming();
    for (const std::string contents : {"", "garbage\n", "team-count|2\nport-count|0\nifce-count|0\n"}) {
        SCOPED_TRACE(contents);
        writeFile("bad.xml", contents);
        const Outcome outcome =
            dialogue(vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2, "bad.xml\nyes\nyes\n", 188);
        EXPECT_THAT(outcome.out, HasSubstr("Failed to restore TEAMs/VLANs\n"));
        EXPECT_THAT(outcome.callsTo("cnaDeleteTeam"), IsEmpty());
        EXPECT_EQ(teaming(), before);
    }
}

// The mark after a kill, an empty one, a rewritten one, and the second restore command.
TEST_F(TakenDownTeams, TheMarkSaysOnlyWhatIsTrue)
{
    setUpHost(update);
    const json before = teaming();
    const int reads = callsBefore(update, "cnaGetInterfacesV2", "cnaRestoreConfigFromFile");
    setUpHost(update);
    host.kill("cnaGetInterfacesV2", {.calls = {reads + 1}});
    EXPECT_TRUE(runFlow(update).killed);
    host.clearFaults();
    EXPECT_EQ(teaming(), before);
    const Outcome save = run("-vtsave");
    EXPECT_EQ(save.status, 0u) << save.out << save.err;
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));

    setUpHost(update);
    writeFile("vtstate.cfg.unrestored", "");
    EXPECT_EQ(run("-vtsave").status, 0u);
    EXPECT_EQ(run("-vtsave").status, 0u);

    setUpHost(update);
    host.fail("cnaRestoreConfigFromFile", 14);
    EXPECT_NE(runFlow(update).status, 0u);
    EXPECT_NE(run("-vtrestore").status, 0u);
    EXPECT_NE(run("-vtrestore").status, 0u);
    host.clearFaults();
    EXPECT_EQ(occurrences(readFile("vtstate.cfg.unrestored"), "# end of the waiting teams and VLANs"), 1);

    // Orange keeps green waiting; blue comes back, and once the user deletes it, stays deleted.
    ASSERT_EQ(run("-teamnew 1 7,8 orange").status, 0u);
    EXPECT_NE(run("-vtrestore").status, 0u);
    EXPECT_EQ(host.get("/teams/1/name"), R"("blue")");
    ASSERT_EQ(run("-teamdel 2").status, 0u);
    EXPECT_NE(run("-vt_restore").status, 0u);
    EXPECT_EQ(host.get("/teams/0/name"), R"("orange")");
    EXPECT_EQ(host.get("/teams/1"), "null");
    EXPECT_TRUE(exists("vtstate.cfg.unrestored"));
}

// An update killed between the removal of the old driver and the install of the new leaves what it took down waiting
// and no driver. A removal then finds nothing to take down: it names where those wait, and their restore brings the
// host back once a driver is installed.
TEST_F(TakenDownTeams, ARemovalWithoutADriverNamesWhatAnUpdateLeftWaiting)
{
    for (const auto& [flow, familyRemoval] : {std::pair{kFlows[0], kFlows[1]}, std::pair{kFlows[2], kFlows[3]}}) {
        SCOPED_TRACE(flow.name);
        setUpHost(flow);
        const json before = teaming();
        host.kill("cnaDeleteTeam", {.calls = {2}});
        EXPECT_TRUE(runFlow(flow).killed);
        host.clearFaults();
        host.set("/drivers/" + flow.family + "/loaded", "false");

        const Outcome removed = runFlow(familyRemoval);
        EXPECT_EQ(removed.status, 0u) << removed.out << removed.err;
        const std::string saved = path("vtstate.cfg");
        EXPECT_THAT(removed.out, HasSubstr("The teams and VLANs that were removed wait in " + saved +
                                           ": once a VLAN/teaming driver is installed, \"-vtrestore " + saved +
                                           "\" brings them back.\n"));
        host.set("/drivers/" + flow.family + "/loaded", "true");
        const Outcome restore = run("-vtrestore " + saved);
        EXPECT_EQ(restore.status, 0u) << restore.out << restore.err;
        EXPECT_EQ(teaming(), before);
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
    }
}

// A put-back after the update, or after a failed take-down, whose tables of teams and VLANs cannot be built again
// afterwards says so and fails, though a look at the host shows everything back.
TEST_F(TakenDownTeams, APutBackWhoseReloadFailsSaysSo)
{
    for (const int failedDeletion : {0, 2}) {
        SCOPED_TRACE(failedDeletion);
        const auto setUp = [&] {
            setUpHost(update);
            if (failedDeletion != 0)
                host.fail("cnaDeleteTeam", 14, {.calls = {failedDeletion}});
        };
        setUp();
        const json before = teaming();
        const int reads = callsBefore(update, "cnaGetInterfacesV2", "cnaRestoreConfigFromFile");
        setUp();
        host.fail("cnaGetInterfacesV2", 14, {.calls = {reads + 1}});
        const Outcome outcome = runFlow(update);
        host.clearFaults();
        EXPECT_NE(outcome.status, 0u);
        EXPECT_THAT(outcome.err, HasSubstr("The teams and VLANs are back, as a look at the host shows, but the tables "
                                           "of teams and VLANs could not be rebuilt after the restore.\n"));
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully restored")));
        EXPECT_THAT(outcome.out + outcome.err, Not(HasSubstr("Failed to restore")));
        EXPECT_THAT(outcome.err, Not(HasSubstr("Problems with restoring")));
        EXPECT_EQ(teaming(), before) << outcome.out << outcome.err;
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
    }
}

// The second dialogue restores a whole file that no mark names, and gives its verdict first: when only the tables could
// not be built again afterwards, it says so after the verdict, and fails.
TEST_F(TakenDownTeams, TheSecondDialogueSaysWhatFailedAfterItsVerdict)
{
    const auto restore = [&] {
        return session([] { std::printf("\nstatus %u\n", vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2()); },
                       "vtstate.cfg\nyes\nno\n");
    };
    setUpHost(update);
    const json before = teaming();
    ASSERT_EQ(run("-vtsave").status, 0u);
    host.set("/teams", "[]");
    const std::string state = host.get("");
    int reads = 0;
    for (const std::string& call : restore().calls) {
        if (call.starts_with("cnaRestoreConfigFromFile "))
            break;
        reads += call.starts_with("cnaGetInterfacesV2 ") ? 1 : 0;
    }
    ASSERT_EQ(teaming(), before);
    host.set("", state);

    host.fail("cnaGetInterfacesV2", 14, {.calls = {reads + 1}});
    const Outcome outcome = restore();
    host.clearFaults();
    EXPECT_THAT(outcome.out, HasSubstr("Successfully restored TEAMs/VLANs\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("\nstatus 0\n")));
    EXPECT_THAT(outcome.err, HasSubstr("The library restored the teams and VLANs of " + path("vtstate.cfg") +
                                       " without an error, but the tables of teams and VLANs could not be rebuilt "
                                       "after the restore.\n"));
    EXPECT_EQ(teaming(), before) << outcome.out << outcome.err;
}

// A restore refused for want of a VLAN/teaming driver names the mark that waits beside its file, by the command, the
// second command and both restore dialogues of the menu.
TEST_F(TakenDownTeams, ARestoreWithoutADriverSaysWhereTeamsWait)
{
    setUpHost(update);
    host.kill("cnaDeleteTeam", {.calls = {2}});
    EXPECT_TRUE(runFlow(update).killed);
    host.clearFaults();
    ASSERT_TRUE(exists("vtstate.cfg.unrestored"));
    host.set("/drivers/secondFamily/loaded", "false");
    const std::string mark = readFile("vtstate.cfg.unrestored");

    const std::string waiting = "They wait in " + path("vtstate.cfg") + ".";
    for (const std::string command : {"-vtrestore", "-vt_restore"}) {
        SCOPED_TRACE(command);
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, 183u);
        EXPECT_THAT(outcome.err, HasSubstr(waiting));
    }
    for (VrelStatus (*const restore)() :
         {vrel_RestoreVLANAndTeamingConfigurationInteractive, vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2}) {
        const Outcome outcome = dialogue(restore, "", 183);
        EXPECT_THAT(outcome.err, HasSubstr(waiting));
    }
    EXPECT_EQ(readFile("vtstate.cfg.unrestored"), mark);
}

// Before the adapters are loaded, their teams cannot all be read: a removal of either family takes nothing down and
// keeps the driver.
TEST_F(TakenDownTeams, ARemovalBeforeTheAdaptersAreLoadedKeepsTeamsAndDriver)
{
    for (const Flow& flow : {kFlows[1], kFlows[3]}) {
        SCOPED_TRACE(flow.name);
        setUpHost(flow);
        const json before = teaming();
        const Outcome outcome = inProcess(
            [&] {
                const InitRecord record = initRecord();
                ASSERT_EQ(vrel_Initialize(&record), CLI_ERR_NONE);
                std::printf("\nstatus %u\n", flow.action());
                EXPECT_EQ(vrel_Cleanup(), CLI_ERR_NONE);
            },
            flow.input);
        EXPECT_THAT(outcome.out, HasSubstr("\nstatus "));
        EXPECT_THAT(outcome.out, Not(HasSubstr("\nstatus 0\n")));
        EXPECT_THAT(outcome.out + outcome.err, Not(HasSubstr("wait in")));
        EXPECT_EQ(teaming(), before);
        EXPECT_NE(host.get("/drivers/" + flow.family + "/loaded"), "false") << outcome.out << outcome.err;
    }
}

} // namespace
