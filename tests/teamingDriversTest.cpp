// Installing, updating and removing the two families of the VLAN/teaming driver, with the stand-in installers.
#include "support/teamingTest.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Teams and VLANs are switched off, or their driver is missing.
constexpr VrelStatus kNoTeaming = 183;

// No external source, and yes to the confirmation.
constexpr std::string_view kPackaged = "n\ny\n";

// What a test needs to know of a family. The packaged version is newer than the simulated host's.
struct Family {
    std::string name; // its key in the simulated host
    VrelStatus (*update)();
    VrelStatus (*remove)();
    std::string packagedVersion;
    std::string packagedInf; // which tells that version
    std::string updateCommand;
    std::string installFailed;
    std::string removalItem; // of the Host Level menu
    std::string removalFailed;
};

const std::string kFirstPackage = "VlanTeaming/6_64";

const Family kFirst{"firstFamily",
                    [] { return vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(0); },
                    [] { return vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(0); },
                    R"("1.5.0.8")",
                    kFirstPackage + "/mvvtidmp.inf",
                    "-updaate_vtdriver",
                    "Failed to install vt driver: 00.00.00.00",
                    "3",
                    "Failed to uninstall the driver. Please try again or use a different method.\n"};
const Family kSecond{"secondFamily",
                     vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive,
                     vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive,
                     R"("2.2.0.4")",
                     "drivers/win2k8r2/x64/driver/zyepodx64.inf",
                     "-updaate_imvtdriver",
                     "Failed to install IM vt driver: 00.00.00.00",
                     "5",
                     "Failed to un-installation IM drivers.\n"};

const std::string kSetupTool = "drivers/win2k8r2/x64/bin/mvsetup.exe";

// The team of the host below, as a failed run names it.
const std::string kBlueTitle =
    R"(team 1 "blue" (Load Balanced) of ports 02:4d:56:04:00:01 02:4d:56:04:00:02, with VLANs 10 "VLAN-10")";

class DriverTest : public TeamingTest {
protected:
    explicit DriverTest(const Family& tested) : family(tested)
    {
        copyIn(kFirstPackage, kFirstPackage);
        copyIn("drivers/win2k8r2", "drivers/win2k8r2");
        setUpHost();
    }

    void copyIn(const std::string& built, const std::string& name) const
    {
        fs::create_directories(fs::path{path(name)}.parent_path());
        fs::copy(VREL_BIN_DIR "/" + built, path(name), fs::copy_options::recursive | fs::copy_options::skip_existing);
    }

    // The family's old driver, a team with a VLAN, and a VLAN on a port.
    void setUpHost() const
    {
        host.use("demo");
        host.set("/drivers/secondFamily/loaded", "false");
        setDriver("loaded", "true");
        if (family.name == kFirst.name)
            for (const std::string file : {"mvvt.exe", "mvvtidmp.inf"})
                copyIn(kFirstPackage + "/" + file, file);

        host.set("/teams/0", R"({"name": "blue", "mode": 8, "vlans": [{"id": 10}], "members": )" +
                                 jsonList({portInterface(4, 1), portInterface(4, 2)}) + "}");
        host.set("/adapters/0/ports/0/vlans", R"([{"id": 20}])");
        for (const std::string file : {"vtstate.cfg", "vtstate.upon.uninstall.cfg"}) {
            fs::remove(path(file));
            fs::remove(path(file + ".unrestored"));
        }
    }

    // A stage of an update that fails, and the status of the update.
    struct BrokenStage {
        std::string stage;
        std::function<void()> breakIt;
        VrelStatus status;
    };

    std::vector<BrokenStage> brokenUpdates() const
    {
        return {
            {"VLAN removal", [&] { host.fail("cnaSetVLANIDList", 14); }, 102},
            {"team removal", [&] { host.fail("cnaDeleteTeam", 14); }, 102},
            {"uninstall fails", [&] { setDriver("uninstall", R"("fail")"); }, 1},
            {"uninstall does nothing", [&] { setDriver("uninstall", R"("nothing")"); }, 1},
            {"install fails", [&] { setDriver("install", R"("fail")"); }, 1},
            {"install does nothing", [&] { setDriver("install", R"("nothing")"); }, 1},
            {"restore", [&] { host.fail("cnaRestoreConfigFromFile", 14); }, 102},
        };
    }

    void mendDriver() const
    {
        host.clearFaults();
        setDriver("install", R"("")");
        setDriver("uninstall", R"("")");
    }

    // What a failed run leaves, or a user who deletes them on purpose.
    void dropTeamsAndVlans() const
    {
        host.set("/teams", "[]");
        host.set("/adapters/0/ports/0/vlans", "[]");
    }

    void setDriver(const std::string& key, const std::string& json) const
    {
        host.set("/drivers/" + family.name + "/" + key, json);
    }

    std::string driver(const std::string& key) const { return host.get("/drivers/" + family.name + "/" + key); }

    void expectTeamsAndVlans() const
    {
        EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
        EXPECT_EQ(host.get("/teams/0/mode"), "8");
        EXPECT_EQ(host.get("/teams/0/members"), jsonList({portInterface(4, 1), portInterface(4, 2)}));
        EXPECT_EQ(host.get("/teams/0/vlans/0/id"), "10");
        EXPECT_EQ(host.get("/teams/1"), "null");
        EXPECT_EQ(host.get("/adapters/0/ports/0/vlans/0/id"), "20");
    }

    void expectNoTeamsOrVlans() const
    {
        EXPECT_EQ(host.get("/teams/0"), "null");
        EXPECT_EQ(host.get("/adapters/0/ports/0/vlans/0"), "null");
    }

    void expectUntouched() const
    {
        expectTeamsAndVlans();
        EXPECT_EQ(driver("loaded"), "true");
        EXPECT_NE(driver("version"), family.packagedVersion);
        EXPECT_FALSE(exists("vtstate.cfg"));
        EXPECT_FALSE(exists("vtstate.upon.uninstall.cfg"));
    }

    // A first-family package of the user's.
    void makeSource(const std::string& folder, const std::string& version) const
    {
        copyIn(kFirstPackage + "/mvvt.exe", folder + "/MVVT.EXE");
        writeFile(folder + "/MvvtIdmp.inf", "[Version]\r\nDriverVer = 01/02/2025," + version + "\r\n");
    }

    const Family& family;
};

class EitherDriverFamily : public testing::WithParamInterface<const Family*>, public DriverTest {
protected:
    EitherDriverFamily() : DriverTest(*GetParam()) {}
};

class FirstDriverFamily : public DriverTest {
protected:
    FirstDriverFamily() : DriverTest(kFirst) {}
};

class SecondDriverFamily : public DriverTest {
protected:
    SecondDriverFamily() : DriverTest(kSecond) {}
};

void PrintTo(const Family* family, std::ostream* out)
{
    *out << family->name;
}

INSTANTIATE_TEST_SUITE_P(Both, EitherDriverFamily, testing::Values(&kFirst, &kSecond));

TEST_P(EitherDriverFamily, TeamsAndVlansSurviveAnUpdate)
{
    const Outcome outcome = dialogue(family.update, kPackaged);
    EXPECT_THAT(outcome.out, HasSubstr("Successfully removed team(s) or no teams(s) were present.\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Successfully restored TEAMs/VLANs\n"));
    EXPECT_THAT(outcome.callsTo("cnaDeleteTeam"), SizeIs(1));
    EXPECT_EQ(driver("version"), family.packagedVersion);
    expectTeamsAndVlans();

    EXPECT_THAT(dialogue(family.update, kPackaged).out, HasSubstr("Versions are equal.\n"));
    expectTeamsAndVlans();
}

TEST_P(EitherDriverFamily, IsRemovedAndInstalledAfreshAndTheOldStateCanBeRestored)
{
    // Also when the removal wants a reboot, the user learns where the teams wait.
    setDriver("uninstall", R"("reboot")");
    const Outcome removal = dialogue(family.remove, "y\n");
    EXPECT_THAT(removal.out, HasSubstr("The teams and VLANs that were removed wait in " +
                                       path("vtstate.upon.uninstall.cfg") + ": once a VLAN/teaming driver is"));
    EXPECT_EQ(driver("loaded"), "false");
    expectNoTeamsOrVlans();
    EXPECT_FALSE(exists("mvvt.exe"));
    EXPECT_FALSE(exists("mvvtidmp.inf"));
    dialogue(family.remove, "y\n"); // finds nothing, and must not overwrite the saved state

    const Outcome install = dialogue(family.update, kPackaged);
    EXPECT_THAT(install.out, HasSubstr("Skipping removal of team(s)/VLAN(s) since VT driver is not installed.\n"));
    EXPECT_EQ(driver("version"), family.packagedVersion);
    // What the removal saved comes back with the next driver, and a restore of it then finds nothing lacking.
    expectTeamsAndVlans();
    EXPECT_FALSE(exists("vtstate.upon.uninstall.cfg.unrestored"));

    EXPECT_EQ(run("-vtrestore vtstate.upon.uninstall.cfg").status, 0u);
    expectTeamsAndVlans();
}

// Where the driver is still there the run puts back what it took down; where it is not, what it could not bring back
// waits beside vtstate.cfg, named, and the retry brings it back.
TEST_P(EitherDriverFamily, AFailedStagePutsBackWhatItCanAndNamesWhatWaits)
{
    for (const auto& [stage, breakIt, status] : brokenUpdates()) {
        SCOPED_TRACE(stage);
        setUpHost();
        breakIt();
        const Outcome outcome = dialogue(family.update, kPackaged, status);
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully restored")));
        EXPECT_EQ(occurrences(outcome.out, "Successfully installed"), stage == "restore" ? 1 : 0);
        // Without a driver nothing can be put back, and a failed restore leaves nothing to put back with.
        const bool waits = exists("vtstate.cfg.unrestored");
        const bool driverGone = driver("loaded") == "false";
        EXPECT_EQ(waits, stage == "restore" || stage == "team removal" || driverGone);
        if (stage == "VLAN removal") {
            EXPECT_THAT(outcome.out, Not(HasSubstr("Putting back")));
            EXPECT_THAT(outcome.out, Not(HasSubstr("back as they were")));
            expectTeamsAndVlans();
        } else if (stage == "team removal") {
            EXPECT_THAT(outcome.err, HasSubstr("These teams and VLANs could not be brought back:\n  " + kBlueTitle +
                                               ": the team is on the host, and could not be deleted"));
        } else if (waits) {
            expectNoTeamsOrVlans();
            EXPECT_THAT(outcome.err, HasSubstr("These teams and VLANs could not be brought back:\n  " + kBlueTitle +
                                               "\n  port 02:4d:56:01:00:01, with VLANs 20 \"VLAN-20\"\n"));
            EXPECT_THAT(outcome.err, HasSubstr("They wait in " + path("vtstate.cfg") + ". Once the cause is mended"));
            EXPECT_EQ(occurrences(outcome.err, "No VLAN/teaming driver is loaded any more"), driverGone ? 1 : 0);
        } else {
            EXPECT_THAT(outcome.out, HasSubstr("The teams and VLANs are back as they were.\n"));
            expectTeamsAndVlans();
        }

        mendDriver();
        const Outcome retry = dialogue(family.update, kPackaged);
        EXPECT_THAT(retry.out, Not(HasSubstr("could not be brought back")));
        EXPECT_EQ(driver("version"), family.packagedVersion);
        expectTeamsAndVlans();
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
    }
}

// What the user changes or deletes after a failed run stays so; what the host has is never overwritten.
TEST_P(EitherDriverFamily, ARetryKeepsWhatTheUserDidAfterAFailure)
{
    host.fail("cnaSetVLANIDList", 14, {.calls = {1}});
    dialogue(family.update, kPackaged, 102);
    expectTeamsAndVlans();
    host.clearFaults();
    host.set("/teams/0/name", R"("red")");
    host.set("/teams/0/failbackDelayMillis", "30000");
    host.set("/adapters/0/ports/0/vlans", "[]");
    dialogue(family.update, kPackaged);
    EXPECT_EQ(host.get("/teams/0/name"), R"("red")");
    EXPECT_EQ(host.get("/teams/0/failbackDelayMillis"), "30000");
    EXPECT_EQ(host.get("/adapters/0/ports/0/vlans/0"), "null");

    // A team that waits, and one made meanwhile on its ports: the new one stays, and the old one keeps waiting.
    setUpHost();
    host.fail("cnaRestoreConfigFromFile", 14);
    dialogue(family.update, kPackaged, 102);
    mendDriver();
    host.set("/teams/0", R"({"name": "green", "mode": 1, "members": )" +
                             jsonList({portInterface(4, 1), portInterface(4, 2)}) + "}");
    const Outcome restore = run("-vtrestore");
    EXPECT_EQ(restore.status, 102u);
    EXPECT_THAT(restore.err, HasSubstr("These teams and VLANs could not be brought back:\n  " + kBlueTitle +
                                       ": its ports are in use by team 1 \"green\"\n"));
    EXPECT_THAT(restore.err, Not(HasSubstr("status 20")));
    EXPECT_EQ(host.get("/teams/0/name"), R"("green")");
    EXPECT_EQ(host.get("/teams/1"), "null");
    EXPECT_EQ(host.get("/adapters/0/ports/0/vlans/0/id"), "20");
    EXPECT_TRUE(exists("vtstate.cfg.unrestored"));

    // Deleted on purpose, the new team makes room, and the VLAN that came back stays deleted: the next update brings
    // back the old team alone.
    host.set("/teams", "[]");
    host.set("/adapters/0/ports/0/vlans", "[]");
    dialogue(family.update, kPackaged);
    EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
    EXPECT_EQ(host.get("/teams/0/vlans/0/id"), "10");
    EXPECT_EQ(host.get("/teams/1"), "null");
    EXPECT_EQ(host.get("/adapters/0/ports/0/vlans/0"), "null");
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

TEST_P(EitherDriverFamily, AFailedRemovalPutsBackWhatItTookDown)
{
    // A team that cannot be deleted cannot be made again with its VLANs either: they wait.
    const struct {
        std::function<void()> breakIt;
        bool waits;
    } faults[] = {{[&] { host.fail("cnaSetVLANIDList", 14); }, false},
                  {[&] { host.fail("cnaDeleteTeam", 14); }, true},
                  {[&] { setDriver("uninstall", R"("nothing")"); }, false}};
    for (const auto& [breakIt, waits] : faults) {
        setUpHost();
        breakIt();
        const Outcome outcome = dialogue(family.remove, "y\n", 1);
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfull Un-installation")));
        EXPECT_EQ(driver("loaded"), "true");
        EXPECT_EQ(exists("vtstate.upon.uninstall.cfg.unrestored"), waits);
        if (waits) {
            EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
            EXPECT_EQ(host.get("/adapters/0/ports/0/vlans/0/id"), "20");
            EXPECT_THAT(outcome.err, HasSubstr("  " + kBlueTitle +
                                               ": the team is on the host, and could not be deleted to be made "
                                               "again with its VLANs\n"));
        } else {
            expectTeamsAndVlans();
        }

        mendDriver();
        dialogue(family.remove, "y\n");
        EXPECT_EQ(driver("loaded"), "false");
        expectNoTeamsOrVlans();
        dialogue(family.update, kPackaged);
        EXPECT_EQ(run("-vtrestore vtstate.upon.uninstall.cfg").status, 0u);
        expectTeamsAndVlans();
        EXPECT_FALSE(exists("vtstate.upon.uninstall.cfg.unrestored"));
    }
}

// The menu drops the statuses of its items, so a removal there says in words how it went, and where what it took down
// waits; the export answers the status.
TEST_P(EitherDriverFamily, ARemovalSaysHowItWentInTheMenuAndAnswersItInTheExport)
{
    const std::string removed = "The teams and VLANs that were removed wait in " + path("vtstate.upon.uninstall.cfg");
    const struct {
        std::string fault;
        std::function<void()> breakIt;
        VrelStatus status;
        std::string says;
    } cases[] = {
        {"VLAN removal", [&] { host.fail("cnaSetVLANIDList", 14); }, 1, family.removalFailed},
        {"team removal", [&] { host.fail("cnaDeleteTeam", 14); }, 1, family.removalFailed},
        {"uninstall", [&] { setDriver("uninstall", R"("nothing")"); }, 1, family.removalFailed},
        {"none", [] {}, 0, removed},
    };
    for (const auto& [fault, breakIt, status, says] : cases) {
        for (const bool inMenu : {true, false}) {
            SCOPED_TRACE(fault + (inMenu ? " in the menu" : " in the export"));
            setUpHost();
            mendDriver();
            breakIt();
            const Outcome outcome =
                inMenu ? session([] { vrel_MainMenuInteractive(); }, "2\n" + family.removalItem + "\ny\n")
                       : dialogue(family.remove, "y\n", status);
            EXPECT_THAT(outcome.err + outcome.out, HasSubstr(says));
            EXPECT_EQ(occurrences(outcome.err, "They wait in " + path("vtstate.upon.uninstall.cfg")),
                      fault == "team removal" ? 1 : 0);
            EXPECT_EQ(driver("loaded"), status == 0 ? "false" : "true");
        }
    }
}

// Only a query that answered tells that the driver is gone: one that fails, the last of the run or one amid the wait
// for the installer, leaves a removal that failed failed, in the export and in the menu. The first family keeps the
// installer that the next try needs.
TEST_P(EitherDriverFamily, AQueryThatFailsMakesNoRemovalDone)
{
    const auto isQuery = [](const std::string& call) { return call.starts_with("cnaGetVTDriverInfo"); };
    // Which query fails, counted in a run without the fault.
    const auto last = [&](const Outcome& run) { return std::ranges::count_if(run.calls, isQuery); };
    const auto amidTheWait = [&](const Outcome& run) {
        const auto takenDown = std::find_if(run.calls.rbegin(), run.calls.rend(),
                                            [](const std::string& call) { return call.starts_with("cnaDeleteTeam"); });
        return std::count_if(run.calls.begin(), takenDown.base(), isQuery) + 10;
    };
    const struct {
        std::string fault;
        std::string uninstall;
        std::function<std::ptrdiff_t(const Outcome&)> failingQuery;
    } cases[] = {
        {"the installer fails, and the last query", R"("fail")", last},
        {"the installer does nothing, and a query amid the wait", R"("nothing")", amidTheWait},
    };
    for (const auto& [fault, uninstall, failingQuery] : cases) {
        for (const bool inMenu : {false, true}) {
            SCOPED_TRACE(fault + (inMenu ? " in the menu" : " in the export"));
            const auto removal = [&, inMenu] {
                return inMenu ? session([] { vrel_MainMenuInteractive(); }, "2\n" + family.removalItem + "\ny\n")
                              : dialogue(family.remove, "y\n", 1);
            };
            setUpHost();
            setDriver("uninstall", uninstall);
            const auto query = static_cast<int>(failingQuery(removal()));

            setUpHost();
            setDriver("uninstall", uninstall);
            host.fail("cnaGetVTDriverInfo", 14, {.calls = {query}});
            EXPECT_THAT(removal().err, HasSubstr(family.removalFailed));
            EXPECT_EQ(driver("loaded"), "true");
            expectTeamsAndVlans();
            EXPECT_FALSE(exists("vtstate.upon.uninstall.cfg.unrestored"));
            EXPECT_TRUE(family.name != kFirst.name || exists("mvvt.exe"));

            mendDriver();
            dialogue(family.remove, "y\n");
            EXPECT_EQ(driver("loaded"), "false");
        }
    }
}

// Without the list of adapters a take-down would find no teams to save and remove, and a removal would leave them
// behind; it refuses. A later look that fails never loses a team or VLAN: what is not back waits, and comes back.
TEST_P(EitherDriverFamily, NoTeamOrVlanIsLostWhenTheAdaptersCannotBeListed)
{
    const struct {
        VrelStatus (*action)();
        std::string_view answers;
        std::string file;
    } runs[] = {{family.update, kPackaged, "vtstate.cfg"}, {family.remove, "y\n", "vtstate.upon.uninstall.cfg"}};
    for (const int call : {1, 2, 3, 4, 5, 6})
        for (const auto& [action, answers, file] : runs) {
            SCOPED_TRACE(file + ", call " + std::to_string(call));
            setUpHost();
            host.fail("cnaGetNumberOfAdapters", 14, {.calls = {call}});
            // The session runs in a process of its own.
            const Outcome outcome = session([&] { writeFile("status", std::to_string(action())); }, answers);
            const VrelStatus status = std::stoul(readFile("status"));
            EXPECT_THAT(outcome.out, Not(HasSubstr("*** No Teams available ***")));
            if (call == 1) {
                // The first family's actions start from the first port, which is not known without the count.
                EXPECT_EQ(status, family.name == kFirst.name ? 104u : 200u);
                EXPECT_TRUE(status != 200u ||
                            outcome.err.find("Not taking down teams and VLANs: they cannot all be read.\n") !=
                                std::string::npos);
                EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully removed VLAN(s)")));
                EXPECT_THAT(outcome.out, Not(HasSubstr("Successfull Un-installation")));
                expectUntouched();
                continue;
            }
            host.clearFaults();
            // A removal that was done leaves its teams waiting, also where the reload after it failed.
            if (action == family.remove &&
                (status == 0 || outcome.out.find("Successfull Un-installation") != std::string::npos)) {
                EXPECT_TRUE(exists(file + ".unrestored"));
                continue;
            }
            if (exists(file + ".unrestored")) {
                EXPECT_THAT(outcome.err, HasSubstr("They wait in " + path(file)));
                EXPECT_EQ(run("-vtrestore " + file).status, 0u);
            }
            expectTeamsAndVlans();
        }
}

TEST_P(EitherDriverFamily, AnUnreadablePackagedVersionTouchesNothing)
{
    writeFile(family.packagedInf, "[Version]\n");
    const Outcome outcome = dialogue(family.update, kPackaged, 1);
    EXPECT_THAT(outcome.err, HasSubstr(family.installFailed));
    EXPECT_THAT(outcome.out, Not(HasSubstr("About to save")));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully installed")));
    expectUntouched();
}

// Scripts answer the dialogue of the menus on a command line, question by question.
TEST_P(EitherDriverFamily, TheCommandLineAsksTheQuestionsOfTheMenu)
{
    const Outcome declined = run(family.updateCommand, "no\nno\n");
    EXPECT_EQ(declined.status, 0u);
    EXPECT_THAT(declined.out, HasSubstr("Do you want to use external source for VLAN/Teaming "));
    expectUntouched();

    const Outcome outcome = run(family.updateCommand, "no\nyes\n");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.out, HasSubstr("Proceed with installation/update of "));
    EXPECT_EQ(driver("version"), family.packagedVersion);
    expectTeamsAndVlans();
}

TEST_P(EitherDriverFamily, NothingIsTouchedWhenDeclinedForbiddenOrNotSaved)
{
    dialogue(family.update, "c\n");
    dialogue(family.update, "n\nn\n");
    dialogue(family.remove, "n\n");

    environment["VANTREL_ADMIN"] = "0";
    dialogue(family.update, kPackaged, 169);
    dialogue(family.remove, "y\n", 169);
    environment["VANTREL_ADMIN"] = "1";

    host.fail("cnaSaveConfigToFile", 14);
    dialogue(family.update, kPackaged, 102);
    dialogue(family.remove, "y\n", 1);
    host.clearFaults();

    configure("van.trel.trace.generic.params.25 = w");
    dialogue(family.update, kPackaged, kNoTeaming);
    dialogue(family.remove, "y\n", kNoTeaming);
    const Outcome command = run(family.updateCommand, kPackaged);
    EXPECT_EQ(command.status, kNoTeaming);
    EXPECT_THAT(command.err, HasSubstr("vantrel: VT Driver not installed. (status 183)"));
    expectUntouched();
}

TEST_F(FirstDriverFamily, IsRefusedBesideTheSecond)
{
    host.set("/drivers/secondFamily/loaded", "true");
    dialogue(family.update, kPackaged, 190);
    dialogue(family.remove, "y\n", 190);
    expectUntouched();
}

// A removal is judged by the installer's word and by a query that answered: a last query that fails makes no success
// of an installer that failed, nor of one that worked.
TEST_F(FirstDriverFamily, ARemovalIsNoSuccessByAQueryThatFailed)
{
    setDriver("uninstall", R"("fail")");
    const auto queries = static_cast<int>(dialogue(family.remove, "y\n", 1).callsTo("cnaGetVTDriverInfo").size());
    ASSERT_GT(queries, 0);

    setUpHost();
    setDriver("uninstall", R"("fail")");
    host.fail("cnaGetVTDriverInfo", 14, {.calls = {queries}});
    EXPECT_THAT(dialogue(family.remove, "y\n", 1).err, HasSubstr(family.removalFailed));
    EXPECT_EQ(driver("loaded"), "true");
    expectTeamsAndVlans();

    // The driver went, but nobody could tell: that is said, and the teams wait on disk.
    setUpHost();
    mendDriver();
    const auto removalQueries = static_cast<int>(dialogue(family.remove, "y\n").callsTo("cnaGetVTDriverInfo").size());
    setUpHost();
    host.fail("cnaGetVTDriverInfo", 14, {.calls = {removalQueries}});
    const Outcome unknown = dialogue(family.remove, "y\n", 102);
    EXPECT_THAT(unknown.err, HasSubstr("Unable to determine whether the VLAN/Teaming driver is installed.\n"));
    EXPECT_TRUE(exists("vtstate.upon.uninstall.cfg"));
}

// Asked whether the driver is there, a query that fails answers its failure on the command line and in the export,
// never "not installed".
TEST_F(FirstDriverFamily, AQueryThatFailsIsNoNotInstalled)
{
    setDriver("loaded", "false");
    EXPECT_THAT(run("-isvtinstalled").out, HasSubstr("VT driver is NOT installed\n"));
    session([] { EXPECT_EQ(vrel_isVTDriverInstalled(), 182u); });

    host.fail("cnaGetVTDriverInfo", 14);
    const Outcome command = run("-isvtinstalled");
    EXPECT_EQ(command.status, 102u);
    EXPECT_THAT(command.err, HasSubstr("Unable to determine whether the VLAN/Teaming driver is installed.\n"));
    EXPECT_THAT(command.out, Not(HasSubstr("installed\n")));
    session([] { EXPECT_EQ(vrel_isVTDriverInstalled(), 102u); });
}

TEST_F(FirstDriverFamily, IsRefusedWhenTheSecondCannotBeTold)
{
    host.set("/drivers/secondFamily/loaded", "true");
    for (const VrelStatus answer : {14u, 0u}) {
        host.fail("cnaGetVTDriverInfo", answer);
        EXPECT_THAT(dialogue(family.update, kPackaged, 102).err,
                    HasSubstr("Unable to determine whether the VLAN/Teaming driver is installed.\n"));
        dialogue(family.remove, "y\n", 102);
        EXPECT_EQ(run(family.updateCommand, kPackaged).status, 102u);
        host.clearFaults();
    }
    expectUntouched();
}

TEST_F(FirstDriverFamily, UpdatesFromAFolderWhoseNameAShellWouldExpand)
{
    const std::string folder = "new $(touch ran) \"%PATH%\"";
    makeSource(folder, "1.3.0.1");
    dialogue(family.update, "y\n" + path(folder) + "\ny\n");
    EXPECT_EQ(driver("version"), R"("1.3.0.1")");
    EXPECT_FALSE(exists("ran"));
    expectTeamsAndVlans();
}

TEST_F(FirstDriverFamily, ABadSourceTouchesNothing)
{
    dialogue(family.update, "y\n", 100);
    EXPECT_THAT(dialogue(family.update, "y\n\n", 110).err, HasSubstr("No file was specified.\n"));
    dialogue(family.update, "y\nabsent\ny\n", 110);
    expectUntouched();
}

TEST_F(FirstDriverFamily, TakesTheSourceOfACommandLineFromItsOption)
{
    const Outcome unnamed = run("-updaate_vtdriver", "yes\n");
    EXPECT_EQ(unnamed.status, 108u);
    EXPECT_THAT(unnamed.err, HasSubstr("name the driver package with -VTDRIVERFILE <file>.\n"));
    expectUntouched();

    makeSource("given", "1.6.0.0");
    EXPECT_EQ(run("-VTDRIVERFILE given -updaate_vtdriver", "yes\nyes\n").status, 0u);
    EXPECT_EQ(driver("version"), R"("1.6.0.0")");
    expectTeamsAndVlans();
}

// Only a query that answered tells that no driver is left to make teams: where a query of the put-back fails, the
// driver that is still there is never called gone, and what is not back waits.
TEST_F(SecondDriverFamily, APutBackWhoseDriverQueryFailsNeverCallsTheDriverGone)
{
    const auto startsWith = [](std::string_view start) {
        return [start](const std::string& call) { return call.starts_with(start); };
    };
    setDriver("uninstall", R"("nothing")");
    const Outcome healthy = dialogue(family.remove, "y\n", 1);
    const auto restore = std::ranges::find_if(healthy.calls, startsWith("cnaRestoreConfigFromFile"));
    ASSERT_NE(restore, healthy.calls.end());
    const auto lastBefore =
        static_cast<int>(std::count_if(healthy.calls.begin(), restore, startsWith("cnaGetVTDriverInfo")));

    for (int query = lastBefore - 4; query <= lastBefore; ++query) {
        SCOPED_TRACE("query " + std::to_string(query));
        setUpHost();
        setDriver("uninstall", R"("nothing")");
        host.fail("cnaGetVTDriverInfo", 14, {.calls = {query}});
        const Outcome outcome = dialogue(family.remove, "y\n", 1);
        EXPECT_THAT(outcome.err, Not(HasSubstr("No VLAN/teaming driver is loaded any more")));
        if (exists("vtstate.upon.uninstall.cfg.unrestored"))
            EXPECT_THAT(outcome.err, HasSubstr("They wait in " + path("vtstate.upon.uninstall.cfg")));
        else
            expectTeamsAndVlans();
    }
}

TEST_F(SecondDriverFamily, RefusesAnExternalSourceOnACommandLine)
{
    const Outcome outcome = run(family.updateCommand, "yes\n");
    EXPECT_EQ(outcome.status, 1u);
    EXPECT_THAT(outcome.out, HasSubstr("This option is not available yet.\n"));
    expectUntouched();
}

TEST_F(FirstDriverFamily, NoDropsATypedSourceButNotOneFromACommandLine)
{
    makeSource("typed", "1.6.0.0");
    makeSource("given", "1.7.0.0");
    const Outcome outcome = session(
        [&] {
            for (int round = 0; round < 3; ++round)
                EXPECT_EQ(family.update(), 0u);
            EXPECT_EQ(command("-update_vtdriver given"), 190u);
            EXPECT_EQ(family.update(), 0u);
        },
        "y\ntyped\nn\n"
        "y\n\nn\n"
        "n\nn\n"
        "n\nn\n");
    EXPECT_EQ(occurrences(outcome.out, "To be installed vt driver version: 01.06.00.00"), 2);
    EXPECT_EQ(occurrences(outcome.out, "To be installed vt driver version: 01.05.00.08"), 1);
    EXPECT_EQ(occurrences(outcome.out, "To be installed vt driver version: 01.07.00.00"), 1);
}

TEST_F(FirstDriverFamily, ALeftoverInstallerIsReplacedAndRun)
{
    setDriver("loaded", "false");
    writeFile("mvvt.exe", "no program");
    dialogue(family.update, kPackaged);
    EXPECT_EQ(driver("version"), family.packagedVersion);
}

TEST_F(FirstDriverFamily, AnInstallerOnTheSearchPathIsNeverRun)
{
    setDriver("loaded", "false");
    fs::remove(path("mvvt.exe"));
    fs::remove(path(kFirstPackage + "/mvvt.exe"));
    copyIn(kFirstPackage + "/mvvt.exe", "elsewhere/mvvt.exe");
    environment["PATH"] = path("elsewhere");

    const Outcome outcome = dialogue(family.update, kPackaged, 1);
    EXPECT_THAT(outcome.err, HasSubstr("Unable to copy file "));
    EXPECT_THAT(outcome.err, HasSubstr("Unable to execute "));
    EXPECT_EQ(driver("loaded"), "false");
}

TEST_F(FirstDriverFamily, AnInstallOfAnotherVersionThanAnnouncedFails)
{
    writeFile(kFirstPackage + "/mvvtidmp.inf",
              "; was DriverVer = 01/01/2020,1.1.0.0\nDriverVer = 01/02/2025,1.9.0.0\n");
    EXPECT_THAT(dialogue(family.update, kPackaged, 1).err, HasSubstr("Failed to install vt driver: 01.01.00.00"));
}

TEST_F(SecondDriverFamily, IsNeverDowngradedWhateverTheFirstFamilysSourceSays)
{
    setDriver("version", R"("3.0.0.0")");
    makeSource("given", "9.0.0.0");
    const Outcome outcome = session(
        [&] {
            EXPECT_EQ(command("-update_imvtdriver given"), 190u);
            EXPECT_EQ(family.update(), 1u);
            EXPECT_EQ(family.remove(), 1u);
        },
        "n\ny\ny\n");
    EXPECT_THAT(outcome.out, HasSubstr("To be installed IM vt driver version: 02.02.00.04"));
    EXPECT_THAT(outcome.err, HasSubstr("Newer version already installed. Cannot downgrade vt driver.\n"));
    EXPECT_THAT(outcome.err, HasSubstr("Cannot uninstall newer version.\n"));
    expectUntouched();
}

// The update builds the tables again before it saves them, after the two reads of the load.
TEST_P(EitherDriverFamily, TablesThatCannotBeBuiltBeforeTheSaveTouchNothing)
{
    host.fail("cnaGetInterfacesV2", 14, {.calls = {3}});
    const Outcome outcome = dialogue(family.update, kPackaged, 1);
    EXPECT_THAT(outcome.err, HasSubstr("Error: Unable to load interfaces.\n"));
    EXPECT_THAT(outcome.callsTo("cnaSaveConfigToFile"), IsEmpty());
    EXPECT_THAT(outcome.callsTo("cnaDeleteTeam"), IsEmpty());
    expectUntouched();
}

TEST_F(SecondDriverFamily, AMissingSetupToolOrAnExternalSourceTouchesNothing)
{
    EXPECT_THAT(dialogue(family.update, "y\n", 1).out, HasSubstr("This option is not available yet.\n"));
    EXPECT_THAT(run("-imvt_dirtest").out, HasSubstr("TEST: \"" + path(kSetupTool) + "\" -I "));

    fs::remove(path(kSetupTool));
    EXPECT_THAT(dialogue(family.update, kPackaged, 1).err, HasSubstr("Unable to find " + path(kSetupTool)));
    EXPECT_THAT(dialogue(family.remove, "y\n", 1).err, HasSubstr("Unable to find " + path(kSetupTool)));
    EXPECT_EQ(run("-imvt_dirtest").status, 1u);
    expectUntouched();
}

// The reload after the old driver went may fail; the host is not left without a driver for that. The new one is
// installed, the teams come back, and the update answers the reload's failure.
TEST_F(SecondDriverFamily, AReloadThatFailsAfterTheRemovalStillInstallsTheDriver)
{
    const Outcome good = dialogue(family.update, kPackaged);
    ASSERT_THAT(good.out, HasSubstr("Successfully restored TEAMs/VLANs\n"));
    const auto unloaded = std::ranges::find(good.calls, "cnaFreeLibrary");
    ASSERT_NE(unloaded, good.calls.end());
    const auto reload = static_cast<int>(std::count_if(
                            good.calls.begin(), unloaded,
                            [](const std::string& call) { return call.starts_with("cnaGetInterfacesV2"); })) +
                        1;

    setUpHost();
    host.fail("cnaGetInterfacesV2", 14, {.calls = {reload}});
    const Outcome outcome = dialogue(family.update, kPackaged, 1);
    EXPECT_THAT(outcome.err, HasSubstr("Error: Unable to refresh.\n"));
    EXPECT_THAT(outcome.err, Not(HasSubstr("Problems with uninstallation of the driver.")));
    EXPECT_THAT(outcome.out, HasSubstr("Successfully restored TEAMs/VLANs\n"));
    EXPECT_EQ(driver("version"), family.packagedVersion);
    expectTeamsAndVlans();
}

TEST_F(SecondDriverFamily, ARebootRequestPutsOffTheRest)
{
    const struct {
        std::string job, loaded, advice;
    } cases[] = {
        {"uninstall", "false", "you need to \"Update VLAN/Teaming Driver\" after the reboot.\n"},
        {"install", "true", "Use \"-vtrestore " + path("vtstate.cfg") + "\" after reboot.\n"},
    };
    for (const auto& [job, loaded, advice] : cases) {
        setUpHost();
        setDriver(job, R"("reboot")");
        const Outcome outcome = dialogue(family.update, kPackaged);
        EXPECT_THAT(outcome.out, HasSubstr("System reboot is required to complete protocol " + job + "ation"));
        EXPECT_THAT(outcome.out, HasSubstr(advice));
        EXPECT_EQ(driver("loaded"), loaded);
        expectNoTeamsOrVlans();
        EXPECT_THAT(readFile("vtstate.cfg"), HasSubstr("blue"));
        EXPECT_TRUE(exists("vtstate.cfg.unrestored"));
    }
    // The road that the advice names.
    EXPECT_EQ(run("-vtrestore " + path("vtstate.cfg")).status, 0u);
    expectTeamsAndVlans();
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

TEST_F(SecondDriverFamily, AnErrorInTheLogFailsAnInstallThatLoadedTheDriver)
{
    setDriver("install", R"("error")");
    const Outcome outcome = dialogue(family.update, kPackaged, 1);
    EXPECT_THAT(outcome.out, HasSubstr("mvvt_driverinstall.log> ERROR"));
    EXPECT_EQ(driver("loaded"), "true");
    EXPECT_THAT(outcome.out, HasSubstr("The teams and VLANs are back as they were.\n"));
    expectTeamsAndVlans();
}

} // namespace
