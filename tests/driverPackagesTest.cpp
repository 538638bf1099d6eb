// Where driver files come from and go: archives, folders, the work folder, the driver store and the parameter utility.
#include "support/teamingTest.h"
#include "support/zipArchives.h"

#include "core/modes.h"
#include "core/scoped.h"
#include "framework/appParamTbl.h"
#include "vantrel/teaming/drivers/oldInfFiles.h"
#include "vantrel/teaming/drivers/parameterUtility.h"
#include "vantrel/teaming/drivers/workFolder.h"
#include "zip/zipReader.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <set>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// ZIP method 0 keeps the bytes as they are, so the packed and the unpacked length of such an entry
// must agree.
constexpr std::uint16_t kStored = 0;

// The services text goes in as it stands and has to bring its own line ends. An empty version
// leaves "DriverVer = 03/04/2021," with nothing after the comma, which the driver store test uses
// as an INF without a version.
std::string infText(const std::string& version, const std::string& services = "", const std::string& infClass = "Net")
{
    return "[Version]\r\nSignature = \"$Windows NT$\"\r\nClass = " + infClass + "\r\nDriverVer = 03/04/2021," +
           version + "\r\n[Port.Services]\r\n" + services;
}

const PackedFile kInf{"mvvtidmp.inf", infText("2.10.31.104")};

// Hardly shrinks, so it takes several fillings of the reader's buffer.
std::string noise(std::size_t size, unsigned seed = 1)
{
    // The engine's sequence is fixed by the standard, so the same size and seed give the same
    // bytes again. Tests rely on this to compare an unpacked file with a second call instead of
    // keeping a copy.
    std::minstd_rand random{seed};
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

// For the rest of the process, as on a full disk.
void limitFileSize(rlim_t bytes)
{
    // Without this the first write past the limit would end the process by signal; ignored, the
    // write fails with an error that the code under test has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit goes down with the soft one, and an unprivileged process cannot raise it
    // again. Tests therefore call this inside a session, after writing their own large files.
    const rlimit limit{bytes, bytes};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Fixture for tests that offer a package as an archive or a folder. The helpers write into the
// test's folder and then go through the option, the menu dialogue or the zip reader, so a test can
// compare the files and the simulated host before and after.
class DriverPackages : public TeamingTest {
protected:
    static VrelStatus check(const std::string& source) { return setAndCheckOption(Option::VtDriverFile, source); }

    // Offers the bytes as package.zip and compares the set of paths outside the work folder before
    // and after. Only names are compared, so a file that was overwritten in place would not show
    // here.
    Outcome checkArchive(const std::string& bytes, VrelStatus expected) const
    {
        writeFile("package.zip", bytes);
        return session([&] {
            // Taken inside the session, so that a file which the start of the session may create
            // does not count as one that escaped from the archive.
            const std::set<fs::path> before = filesOutsideWorkFolder();
            EXPECT_EQ(check("package.zip"), expected);
            EXPECT_EQ(filesOutsideWorkFolder(), before);
        });
    }

    std::set<fs::path> filesOutsideWorkFolder() const
    {
        std::set<fs::path> files;
        // Only wip itself and what lies directly in it are left out. A file such as wip/a/twice
        // would be listed, so comparing two of these sets also shows whether unpacking stayed
        // flat.
        for (const fs::path& file : fs::recursive_directory_iterator{fs::path{path()}.parent_path()})
            if (file != path("wip") && file.parent_path() != path("wip"))
                files.insert(file);
        return files;
    }

    // The error number is dropped; callers test the returned pointer before they use the archive.
    std::unique_ptr<ZipArchive> open(const std::string& bytes) const
    {
        writeFile("package.zip", bytes);
        ZipError error{};
        return zipr_open_archive(path("package.zip"), error);
    }

    // The first family with a team on it, and version 2.10.31.104 in a folder whose names are in upper case.
    void prepareUpdate()
    {
        host.set("/drivers", R"({"firstFamily": {"loaded": true}, "secondFamily": {"loaded": false}})");
        addTeamOn(4);
        writeFile("new/x64/MVVTIDMP.INF", kInf.data);
        // Must stay equal to the noise that the archive test expects in MVVT.SYS after the update:
        // same size, same default seed.
        writeFile("new/x64/MVVT.SYS", noise(100'000));
        // One copy goes into the package and one into the test's folder, so an installer is
        // already in place before the update.
        for (const char* installer : {"new/x64/MVVT.EXE", "mvvt.exe"})
            fs::copy_file(VREL_BIN_DIR "/VlanTeaming/6_64/mvvt.exe", path(installer));
    }

    Outcome updateFrom(const std::string& source, VrelStatus expected) const
    {
        // The answers are read in order: a yes, the path of the source, and another yes. A new
        // prompt in the dialogue would shift them.
        return dialogue([] { return vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(0); },
                        "yes\n" + source + "\nyes\n", expected);
    }

    // The lead is the age difference between the two copies: 1 makes the packaged one an hour
    // newer, 0 gives both the same time, and -1 makes it an hour older.
    void placeUtility(std::chrono::hours packagedLead, const std::string& packaged = "packaged") const
    {
        writeFile("mvnic.exe", "installed");
        writeFile("VlanTeaming/5_64/mvnic.exe", packaged);
        // A day back, so that with a lead of one hour the packaged copy is dated 23 hours ago and
        // neither time lies in the future.
        const auto installed = fs::file_time_type::clock::now() - std::chrono::days{1};
        // The times are set after both files are written, since writing would set them to the
        // present again.
        fs::last_write_time(path("mvnic.exe"), installed);
        fs::last_write_time(path("VlanTeaming/5_64/mvnic.exe"), installed + packagedLead);
    }
};

TEST_F(DriverPackages, UpdateFromAnArchiveMadeByZipKeepsTheTeam)
{
    prepareUpdate();
    const std::string teams = run("-teamlist").out;
    ASSERT_THAT(teams, HasSubstr("Team:  1"));
    // With -n .SYS the driver is stored while other files may be deflated, and -r adds entries for
    // the folders, so one archive takes the reader through all of these.
    ASSERT_EQ(std::system(("cd '" + path() + "' && zip -q1r -n .SYS DRIVER.ZIP new").c_str()), 0);
    // With the folder gone, the new driver can come from the archive alone.
    fs::remove_all(path("new"));

    EXPECT_THAT(updateFrom("DRIVER.ZIP", 0).out, HasSubstr("Successfully installed vt driver: 02.10.31.104"));
    EXPECT_EQ(host.get("/drivers/firstFamily/version"), R"("2.10.31.104")");
    EXPECT_EQ(run("-teamlist").out, teams);
    // Compared inside EXPECT_TRUE, so that a failure does not print 100,000 bytes twice.
    EXPECT_TRUE(readFile("MVVT.SYS") == noise(100'000));
    EXPECT_FALSE(exists("wip"));
}

TEST_F(DriverPackages, DamagedInstallerIsRefusedBeforeAnythingIsTakenDown)
{
    prepareUpdate();
    // The INF is whole and gives a version, so the wrong checksum of the installer is the one
    // reason to refuse the package.
    writeFile("driver.zip", zipOf({kInf, {.name = "mvvt.exe", .crc = 1}}));
    const std::string before = host.get("/teams") + host.get("/drivers");

    updateFrom("driver.zip", CLI_ERR_CLI_INVFILE);
    EXPECT_EQ(host.get("/teams") + host.get("/drivers"), before);
}

TEST_F(DriverPackages, SourceNeedsAnInfWithAVersion)
{
    writeFile("good/MvVtIdMp.inf", kInf.data);
    // Refused although the second line carries a version: it does not make up for the first, which
    // has only a date.
    writeFile("dateOnly/mvvtidmp.inf", "DriverVer=03/04/2021\nDriverVer=03/04/2021,1.2\n");
    writeFile("noVersion/mvvtidmp.inf", "[Version]\n");
    writeFile("good.Zip", zipOf({kInf}));
    writeFile("empty.zip", zipOf({}));

    const Outcome outcome = session([] {
        // A folder whose INF is spelt in mixed case, an archive whose ending is too, and the same
        // name with a line feed left at its end are all accepted.
        for (const char* source : {"good", "good.Zip", "good.Zip\n"})
            EXPECT_EQ(check(source), 0u) << source;
        // The INF of the archive before must not serve for the empty one.
        for (const char* source : {"empty.zip", "dateOnly", "noVersion", "good/MvVtIdMp.inf", "a.zi", "absent.zip"})
            EXPECT_EQ(check(source), CLI_ERR_CLI_INVFILE) << source;
    });
    // The ending .zi does not make an archive, so a.zi is taken for a folder and the message names
    // the INF inside it; absent.zip is looked for as a file itself.
    EXPECT_THAT(outcome.out + outcome.err, HasSubstr("Unable to find file a.zi/mvvtidmp.inf\n"));
    EXPECT_THAT(outcome.out + outcome.err, HasSubstr("Unable to find: absent.zip\n"));
}

TEST_F(DriverPackages, ArchiveIsUnpackedFlatWhereverItsNamesPoint)
{
    // Both slashes and backslashes separate folders here, and what counts is the last part:
    // "C:\drive" becomes drive. The name console is allowed although it begins like the device
    // name CON.
    checkArchive(zipOf({{"a/", ""},
                        kInf,
                        {"a/twice", "first"},
                        {"b/TWICE", "second"},
                        {"../up"},
                        {"..\\..\\back"},
                        {path("absolute")},
                        {"C:\\drive"},
                        {"console"},
                        {"empty", ""}}),
                 0);
    EXPECT_FALSE(exists("wip"));
    // The check has removed its work folder, so the archive is unpacked once more to look at the
    // files.
    session([this] { EXPECT_EQ(vtdriver_unzip_to_wip(path("package.zip")), 0u); });
    // a/twice and b/TWICE fall on one file, as names differing only in case are the same; the
    // later entry wins.
    EXPECT_EQ(readFile("wip/twice"), "second");
    for (const std::string name : {"up", "back", "absolute", "drive", "console", "empty"})
        EXPECT_TRUE(exists("wip/" + name)) << name;

    session([] {
        EXPECT_EQ(cleanWipDir(), 0u);
        // The second call finds no folder any more and must still succeed.
        EXPECT_EQ(cleanWipDir(), 0u);
    });
    EXPECT_FALSE(exists("wip"));
}

// A package is unpacked only to be installed: someone who may not install is refused before it is checked, and a
// check or a declined update leaves nothing of it behind.
TEST_F(DriverPackages, IsNotLeftUnpackedWhereItIsNotInstalled)
{
    writeFile("package.zip", zipOf({kInf}));
    environment["VANTREL_ADMIN"] = "0";
    const Outcome outcome = run("-VTDRIVERFILE package.zip -updaate_vtdriver", "yes\n");
    EXPECT_EQ(outcome.status, 169u);
    EXPECT_FALSE(exists("wip"));

    environment.erase("VANTREL_ADMIN");
    // A package that is checked, or offered and declined, is not left unpacked either.
    prepareUpdate();
    const std::string drivers = host.get("/drivers");
    for (const char* line :
         {"-VTDRIVERFILE package.zip -isvtinstalled", "-VTDRIVERFILE package.zip -updaate_vtdriver"}) {
        const Outcome declined = run(line, "yes\nno\n");
        // Declining is the user's choice and no failure, hence status 0.
        EXPECT_EQ(declined.status, 0u) << line << declined.out << declined.err;
        EXPECT_FALSE(exists("wip")) << line;
    }
    EXPECT_EQ(host.get("/drivers"), drivers);

    // An empty archive is just its end record of 22 bytes; without the first byte, 21 remain, too
    // few for any archive.
    writeFile("package.zip", zipOf({}).substr(1));
    const Outcome damaged = run("-VTDRIVERFILE package.zip -updaate_vtdriver", "no\n");
    EXPECT_EQ(damaged.status, 100u);
    EXPECT_THAT(damaged.err, HasSubstr("error searching for param"));
}

TEST_F(DriverPackages, NamesThatAreNoPlainFileAreRefused)
{
    // Folders, a name ending in a space, a drive or stream after a colon, Windows device names
    // with or without an ending, and a name that is too long. "C:name" has no separator after the
    // colon, unlike "C:\drive", which is accepted.
    const std::string names[] = {
        ".", "a/..", ".. ", "C:name", "name:stream", "nul", "a/Com1.txt", "CON .inf", std::string(250, 'n')};
    for (const std::string& name : names) {
        const Outcome outcome = checkArchive(zipOf({kInf, {name}}), CLI_ERR_CLI_INVFILE);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr("' was not opened. errno=0x")) << name;
    }
}

TEST_F(DriverPackages, EachDamageIsReportedByItsNumber)
{
    const std::string whole = zipOf({kInf});
    const std::string large = noise(100'000);
    // Messages with "errno=" come from opening the archive, those ending right after the number
    // from reading an entry. Method 256 + Z_DEFLATED has the low byte of a valid method, so it is
    // refused only if both bytes are looked at. In the entry cases a sound INF comes first, so the
    // second entry is at fault.
    const struct {
        std::string what, archive, message;
    } cases[] = {
        {"too small", zipOf({}).substr(1), "error 6 errno="},
        {"cut", whole.substr(0, whole.size() - 1), "error 7 errno="},
        {"long comment", whole + std::string(32768 - 21, ' '), "error 7 errno="},
        {"large directory", large + zipEndRecord(1, 32769, 0), "error 8 errno="},
        {"directory outside", zipEndRecord(1, 46, 0xFFFFFFF0), "error 5 errno="},
        {"method", zipOf({kInf, {.name = "x", .method = 256 + Z_DEFLATED}}), "error 10\n"},
        {"no local header", zipOf({kInf, {.name = "x", .offset = 1}}), "error 12\n"},
        {"local header outside", zipOf({kInf, {.name = "x", .offset = 0xFFFFFFF0}}), "error 5\n"},
        {"stored, short", zipOf({kInf, {.name = "x", .method = kStored, .size = 5000}}), "error 5\n"},
        {"stored, 2 GiB", zipOf({kInf, {.name = "x", .method = kStored, .size = 0x80000000}}), "error 5\n"},
        {"deflated, short", zipOf({kInf, {.name = "x", .size = 5}}), "error 5\n"},
        {"deflated, 4 GiB", zipOf({kInf, {.name = "x", .data = large + large, .size = 0xFFFFFFFF}}), "error 5\n"},
        {"longer than declared", zipOf({kInf, {.name = "x", .data = large, .size = 10}}), "error 133\n"},
        {"stored, changed", zipOf({kInf, {.name = "x", .method = kStored, .packed = "date"}}), "error 133\n"},
        {"no deflate data", zipOf({kInf, {.name = "x", .packed = "\xFF\xFF"}}), "error 133\n"},
        {"stream without end", zipOf({kInf, {.name = "x", .data = large, .packed = rawDeflate(large).substr(0, 999)}}),
         "error 135\n"},
    };
    for (const auto& [what, archive, message] : cases) {
        SCOPED_TRACE(what);
        const Outcome outcome = checkArchive(archive, CLI_ERR_CLI_INVFILE);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(message));
    }
    // The end record is 22 bytes long and must lie within the last 32768. With 32746 bytes behind
    // it, it just does; the "long comment" case has 32747 and misses by one.
    checkArchive(whole + std::string(32768 - 22, ' '), 0);
}

TEST_F(DriverPackages, NoCutOrChangedByteEscapesOrPassesForGoodData)
{
    const std::string whole = zipOf({{"a/stored", "some bytes", kStored}, kInf});
    // Creates the file before the first look, so that package.zip itself is in both sets.
    writeFile("package.zip", "");
    session([&] {
        const std::set<fs::path> before = filesOutsideWorkFolder();
        for (std::size_t at = 0; at < whole.size(); ++at) {
            writeFile("package.zip", whole.substr(0, at));
            EXPECT_EQ(check("package.zip"), CLI_ERR_CLI_INVFILE) << at;

            for (const char value : {'\0', '/', '\xFF'}) {
                writeFile("package.zip", std::string{whole}.replace(at, 1, 1, value));
                // Some changes pass rightly, as when the byte already had that value or lies in a
                // field that does not matter. Then the INF must still come out unchanged.
                if (check("package.zip") == 0) {
                    ASSERT_EQ(vtdriver_unzip_to_wip(path("package.zip")), 0u) << at;
                    EXPECT_EQ(readFile("wip/mvvtidmp.inf"), kInf.data) << at;
                }
            }
        }
        EXPECT_EQ(filesOutsideWorkFolder(), before);
    });
}

TEST_F(DriverPackages, FullDiskFailsTheExtraction)
{
    // The small INF comes first and fits under the limit; the driver of 300,000 bytes does not.
    // Its repeated bytes shrink well, so the fault appears while unpacking.
    writeFile("package.zip", zipOf({kInf, {"mvvt.sys", std::string(300'000, 'x')}}));
    const Outcome outcome = session([] {
        limitFileSize(100'000);
        EXPECT_EQ(check("package.zip"), CLI_ERR_CLI_INVFILE);
    });
    EXPECT_THAT(outcome.out + outcome.err, HasSubstr("mvvt.sys' was not written."));
}

TEST_F(DriverPackages, HeaderThatLeavesTheDirectoryEndsIt)
{
    // The second directory header has 46 fixed bytes and 6 of name, 52 in all. The cuts leave 51,
    // 45, 22 and 1 of them, so both a short name and a short fixed part are met, and the first
    // entry stays usable.
    for (const std::size_t cut : {1, 7, 30, 51}) {
        const auto archive = open(zipOf({{"first"}, {"second"}}, cut));
        ASSERT_TRUE(archive);
        EXPECT_THAT(archive->directory, SizeIs(1)) << cut;
    }
}

TEST_F(DriverPackages, EntriesAreReadInTurnsAndOutliveEachOther)
{
    // Different seeds, so that bytes delivered from the wrong entry would be noticed.
    const std::string first = noise(70'000, 1), second = noise(70'000, 2);
    const auto archive = open(zipOf({{"drv/first", first}, {"second", second, kStored}}));
    ASSERT_TRUE(archive);
    // Without options a name must match whole, folders and case included: neither "first" for
    // drv/first nor "SECOND" for second is found.
    EXPECT_FALSE(zipr_open_entry(*archive, "first"));
    EXPECT_FALSE(zipr_open_entry(*archive, "SECOND"));
    EXPECT_EQ(archive->lastError, ZipError::NoSuchEntry);

    const OpenZipEntry lasting = zipr_open_entry(*archive, "first", {.ignoreFolders = true});
    ASSERT_TRUE(lasting);
    std::string piece(260, '\0'), collected;
    while (const std::size_t count = zipr_read_entry(*lasting, piece).value()) {
        // Must come before the second entry is read, which overwrites the shared buffer. Only
        // count bytes are taken, as the last piece may be shorter: 70,000 is 269 times 260 and 60
        // more.
        collected.append(piece, 0, count);
        const OpenZipEntry passing = zipr_open_entry(*archive, "SECOND", {.ignoreCase = true});
        ASSERT_TRUE(passing);
        // The second entry is opened afresh in each round and so has to start at its first byte,
        // wherever the lasting one stands.
        ASSERT_EQ(zipr_read_entry(*passing, piece), piece.size());
        ASSERT_TRUE(second.starts_with(piece));
    }
    EXPECT_TRUE(collected == first);
}

TEST_F(DriverPackages, OnlyOtherVersionsOfOurOwnDriverLeaveTheStore)
{
    const std::string ours = "AddService = ZyEpod, 2, Port.Service\r\n";
    // An INF leaves when it is named oem*.inf, has a network class and a version other than the
    // packaged one, and adds no service but ours. The names may be quoted, given through [Strings]
    // or continued on the next line. The rows that stay each break one of these conditions.
    const struct {
        std::string name, text;
        bool stays;
    } cases[] = {
        {"oem1.inf", infText("2.1.0.0", ours), false},
        {"OEM2.INF", infText("3.0.0.0", "addservice=\"RIVORIZ64\",2 ; newer\r\n", "NetTrans"), false},
        {"oem3.inf", infText("2.1.0.0", "AddService = %Name%, \\\r\n 2\r\n[Strings]\r\nname = \"ZyEpod\"\r\n"), false},
        {"oem4.inf", infText("2.2.0.4", ours), true},
        {"oem5.inf", infText("2.1.0.0", "AddService = ,2\r\n"), true},
        {"oem6.inf", infText("2.1.0.0", "AddService = R,2\r\n"), true},
        {"oem7.inf", infText("2.1.0.0", ours + "AddService = olgbe, 2\r\n"), true},
        {"oem8.inf", infText("2.1.0.0", "; " + ours), true},
        {"oem9.inf", infText("2.1.0.0", ours, "Display"), true},
        {"oem10.inf", infText("", ours), true},
        {"netzy.inf", infText("2.1.0.0", ours), true},
    };
    for (const auto& each : cases)
        writeFile("windows/inf/" + each.name, each.text);
    const auto removeOld = [] { EXPECT_EQ(vtdriver_remove_old_oem_infs(), 0u); };

    // Without a packaged version nobody knows which one is the current.
    session(removeOld);
    for (const auto& each : cases)
        EXPECT_TRUE(exists("windows/inf/" + each.name)) << each.name;

    writeFile("drivers/win2k8r2/x64/driver/zyepodx64.inf", infText("2.2.0.4", ours));
    session(removeOld);
    for (const auto& each : cases)
        EXPECT_EQ(exists("windows/inf/" + each.name), each.stays) << each.name;
}

TEST_F(DriverPackages, StartUpReplacesTheUtilityOnlyWithANewerOne)
{
    for (const int lead : {-1, 0, 1}) {
        placeUtility(std::chrono::hours{lead});
        // Nothing is called in the session, as its start alone has to bring the utility up to
        // date. Equal times leave the installed copy in place.
        const Outcome outcome = session([] {});
        EXPECT_EQ(readFile("mvnic.exe"), lead > 0 ? "packaged" : "installed");
        EXPECT_EQ(occurrences(outcome.out, "Updating mvnic ... Done with updating mvnic.\n"), lead > 0 ? 1 : 0);
    }
}

TEST_F(DriverPackages, FailedCopyOfTheUtilityIsReportedUnlessAToolOwnsTheOutput)
{
    for (const bool toolMode : {false, true}) {
        // Clears what the round before left, so that the start of the session finds no newer
        // utility and the copy is made by the call under test.
        fs::remove_all(path("VlanTeaming"));
        const Outcome outcome = session([&] {
            // Placed before the limit is set, since the packaged file itself is larger than the
            // limit allows.
            placeUtility(std::chrono::hours{1}, std::string(300'000, 'x'));
            limitFileSize(100'000);
            const ScopedValue mode{xmltools_silent_mode, toolMode};
            EXPECT_EQ(vtdriver_update_mvnic_if_newer(), kFailed);
        });
        EXPECT_EQ(occurrences(outcome.out + outcome.err, "Unable to copy file"), toolMode ? 0 : 1);
        EXPECT_EQ(occurrences(outcome.out, "Updating mvnic"), toolMode ? 0 : 1);
    }
}

} // namespace
