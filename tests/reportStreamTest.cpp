// An update manager reads the XML report from standard output, so nothing else may reach it there, however much the
// configuration asks to be traced to the console.
#include "support/toolModeTest.h"

#include "os/files.h"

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

    // The update writes its report into the file alone.
    const Outcome update = run("-flashsupport -u new.bin in.xml out.xml");
    EXPECT_EQ(update.status, 0);
    EXPECT_EQ(update.out, "");
    EXPECT_TRUE(isWellFormed(readFile("out.xml")));
}

} // namespace
