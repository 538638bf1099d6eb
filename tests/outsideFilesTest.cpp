#include "support/vrelTest.h"

#include <filesystem>

#include <sys/stat.h>

namespace {

using OutsideFiles = VrelTest;

struct Reader {
    const char* file;
    const char* line;
    VrelStatus status;
    std::size_t limit;
};

constexpr std::size_t kSettings = std::size_t{1} << 20;
constexpr std::size_t kDocument = std::size_t{16} << 20;

constexpr Reader kReaders[] = {
    {"vantrel.cfg", "-i", 0, kSettings},
    {"kvutool.cfg", "-kvutool mode=inventory output=stdout", 0, kSettings},
    {"in.xml", "-flashsupport -u k5k.img in.xml out.xml", 100, kDocument},
    {"board.dat", "-flashsupport -i ALL -b board.dat", 100, kDocument},
    {"state.cfg", "-vtcfgview state.cfg", 110, kDocument},
};

void makePipe(const std::string& path)
{
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

// A pipe would block the program, and a device or a runaway file would fill its memory: each is refused at once, by
// name, and the command goes on or fails as it does when the file cannot be read.
TEST_F(OutsideFiles, ThatAreNoRegularFileOrTooLargeAreRefusedByName)
{
    std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (const auto& [file, line, status, limit] : kReaders) {
        makePipe(path(file));
        Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, status) << file;
        EXPECT_THAT(outcome.err, HasSubstr(std::string{file} + ": it is not a regular file\n")) << file;

        std::filesystem::remove(path(file));
        writeFile(file, "");
        std::filesystem::resize_file(path(file), limit + 1);
        outcome = run(line);
        EXPECT_EQ(outcome.status, status) << file;
        EXPECT_THAT(outcome.err,
                    HasSubstr(std::string{file} + ": it is larger than " + std::to_string(limit) + " bytes\n"))
            << file;
        EXPECT_THAT(outcome.callsTo("cnaLoadFlashImage"), IsEmpty()) << file;
        EXPECT_THAT(outcome.callsTo("cnaUpdateBoardConfig"), IsEmpty()) << file;
        std::filesystem::remove(path(file));
    }
    EXPECT_FALSE(exists("out.xml"));
}

// A file at the limit is still taken whole.
TEST_F(OutsideFiles, AtTheirLimitAreRead)
{
    std::string text = "van.trel.trace.level = 0\n";
    text.resize(kSettings, '#');
    writeFile("vantrel.cfg", text);
    const Outcome outcome = run("-i");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.err, IsEmpty());
    EXPECT_THAT(outcome.out, HasSubstr("Using config file"));
}

// An image that is a pipe is refused as a folder is, instead of waiting for a writer.
TEST_F(OutsideFiles, ImagesThatArePipesAreRefusedAsFoldersAre)
{
    std::filesystem::create_directory(path("folder.img"));
    makePipe(path("pipe.img"));
    for (const std::string form : {"-updimages 1 ", "-validateflash 1 ", "-offline_flash 1 ", "-flashsupport -d ",
                                   "-flashsupport -i 1 -a ", "-flashsupport -s "}) {
        const Outcome folder = run(form + "folder.img");
        const Outcome pipe = run(form + "pipe.img");
        EXPECT_NE(pipe.status, 0u) << form;
        EXPECT_EQ(pipe.status, folder.status) << form;
        EXPECT_THAT(pipe.callsTo("cnaLoadFlashImage"), IsEmpty()) << form;
    }
}

} // namespace
