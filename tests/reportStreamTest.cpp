// An update manager reads the XML report from standard output, so nothing else may reach it there, however much the
// configuration asks to be traced to the console.
#include "support/toolModeTest.h"

#include "os/files.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kNoisiest = "van.trel.trace.level = 1001\n"
                                  "van.trel.trace.output.console = 1\n"
                                  "van.trel.result.output.console = 1\n"
                                  "van.trel.menu.output.console = 1\n"
                                  "van.trel.trace.output.src.line.and.file = 1\n"
                                  "net.pmx.trace.output.console = 1";

class ReportStream : public ToolModeTest {
protected:
    ReportStream()
    {
        configure(kNoisiest);
        os::appendToFile(path("vodezav.cfg"), std::string{kNoisiest} + "\n");
    }
};

TEST_F(ReportStream, HoldsTheReportAloneUnderTheNoisiestConfiguration)
{
    ASSERT_EQ(run("-flashsupport -d new.bin in.xml").status, 0);
    for (const char* line : {"-kvutool MODE=Inventory output=stdout", "-kvutool mode=update fwup=new.bin output=stdout",
                             "-flashsupport -d new.bin", "-updtdiscover new.bin", "-d new.bin"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0) << line;
        EXPECT_TRUE(outcome.out.starts_with("<?xml")) << line << "\n" << outcome.out.substr(0, 200);
        EXPECT_TRUE(isWellFormed(outcome.out)) << line;
        // The trace is not lost: it is beside the report.
        EXPECT_THAT(outcome.err, HasSubstr("Debug: Entering: ")) << line;
    }

    // What stands in for a report that cannot be written is beside it too.
    for (const char* line :
         {"-flashsupport -d nothere.img", "-flashsupport -u nothere.img in.xml", "-d new.bin absent/r.xml",
          "-updtdiscover new.bin absent/r.xml", "-kvutool mode=inventory output=absent/r.xml"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 110) << line;
        EXPECT_EQ(outcome.out, "") << line;
    }

    // The update writes its report into the file alone.
    const Outcome update = run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(update.status, 0);
    EXPECT_EQ(update.out, "");
    EXPECT_TRUE(isWellFormed(readFile("out.xml")));
}

class ReportFile : public ToolModeTest {
protected:
    ReportFile() { writeFile("kvutool.cfg", "7a31 7a31 4710 0a01 = 2.11.0.0\n"); }
};

// A run that writes no report, or only a part of one, leaves the file as it was.
TEST_F(ReportFile, IsReplacedOnlyByAWholeReport)
{
    const std::string image = readFile("new.bin");
    writeFile("dump.bin", "kept");
    writeFile("out.xml", "kept");
    EXPECT_EQ(run("-kvutool mode=inventory fwdump=dump.bin output=stdout").status, 0);
    const Outcome update = run("-kvutool mode=update fwup=new.bin fwdump=new.bin output=stdout");
    EXPECT_THAT(adaptersOf(update), Not(IsEmpty()));
    EXPECT_EQ(readFile("new.bin"), image);
    EXPECT_EQ(readFile("dump.bin"), "kept");

    EXPECT_EQ(run("-kvutool mode=update output=out.xml").status, 100);
    EXPECT_EQ(readFile("out.xml"), "kept");

    std::filesystem::create_symlink("out.xml", path("link.xml"));
    EXPECT_EQ(run("-kvutool mode=inventory output=link.xml").status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.xml")));
    EXPECT_THAT(readFile("out.xml"), EndsWith("</KVUInventory>\n"));
    for (const auto& entry : std::filesystem::directory_iterator(path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// A device or a pipe given as a file is written as it is, never replaced by a file: run by an administrator, that
// could take /dev/null from the machine. The simulated library writes its files the same way.
TEST_F(ReportFile, APipeIsWrittenInPlace)
{
    for (const char* line : {"-kvutool mode=inventory output=pipe", "-flashsupport -d new.bin pipe",
                             "-flashsupport -d new.bin pipe -k5", "-vtsave pipe", "-minidump 1 pipe"}) {
        SCOPED_TRACE(line);
        ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
        // Held open for reading, so that a writer neither waits nor fails.
        const int reader = open(path("pipe").c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        run(line);
        std::string written(65536, '\0');
        const ssize_t count = read(reader, written.data(), written.size());
        close(reader);
        EXPECT_GT(count, 0);
        EXPECT_TRUE(std::filesystem::is_fifo(path("pipe")));
        std::filesystem::remove(path("pipe"));
    }
}

} // namespace
