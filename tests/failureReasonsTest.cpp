// A failure is printed with the reason of the call that failed, however many calls fail after it before the line is
// printed.
#include "support/toolModeTest.h"

namespace {

using FailureReasons = ToolModeTest;

struct Fault {
    const char* function;
    // The first fault of every case answers 14 and the later ones 17, while every expected line
    // ends in "System error", so a reason taken from a later fault can be told apart.
    VrelStatus status;
    // Counts adapters and ports from 0, while the command lines count ports from 1 across all
    // cards. With two ports to a card, port 7 is adapter 3, port 0.
    FaultScope scope;
};

// Cases use designated initializers, which must follow the order of these fields. A pointer that a
// case leaves out is null, which the test reads as "skip this step".
struct LaterFailure {
    const char* subject;
    const char* before; // a command that sets the host up, or nothing
    const char* place;  // a place of the host that the case sets, or nothing
    // JSON text for that place; it is not looked at when the place is null.
    const char* value;
    std::vector<Fault> faults; // the first is the call whose reason is printed
    const char* line;
    // The status of the command, not that of the library call: a call that answers 14 ends here as
    // 102, 194 or 195.
    VrelStatus status;
    const char* told; // on either stream
};

const LaterFailure kLaterFailures[] = {
    {.subject = "the negotiated bandwidth, read at the load before the VLAN lists",
     .faults = {{"cnaGetOperBandwidthConfig", 14, {.adapter = 3, .port = 0}}},
     .line = "-idcbx 7",
     .status = 102,
     .told = "Unable to read the negotiated bandwidth of the port: System error\n"},
    {.subject = "a flash load, after the boot settings could not be read",
     .faults = {{"cnaLoadFlashImageV3", 14, {.adapter = 0}}, {"cnaGetAdapterBootInfo", 17, {.adapter = 0}}},
     .line = "-flashsupport -i ALL -a new.bin",
     .status = 194,
     .told = "    Failed to update flash. System error\n"},
    {.subject = "the maxima of the virtual functions, before an empty slot",
     .place = "/adapters/1/ports/0/sriov",
     .value = R"({"vfSlots": [0, 2, 5], "vfs": [{}, {}, {}]})",
     .faults = {{"cnaGetSRIOVCapabilities", 14, {}}},
     .line = "-sriov 3 all vflist",
     .status = 195,
     .told = "Unable to read how many virtual functions the port can have: System error\n"},
    {.subject = "the NPAR state, after a size probe",
     .place = "/adapters",
     .value = R"([{"family": "Tamsa", "sriov": {"enabled": true, "activeVfs": 4}, "npar": {"enabled": true}}])",
     .faults = {{"cnaNparGetSerialID", 14, {.calls = {2}}}},
     .line = "-sriov 1 6,2",
     .status = 195,
     .told = "Unable to read whether NPAR is enabled on the adapter: System error\n"},
    {.subject = "a team's configuration, read for the table before the team's interface",
     .before = "-teamnew 1 1,2 blue",
     .faults = {{"cnaGetTeamConfig", 14, {}}, {"cnaGetIfDriver", 17, {}}, {"cnaGetIPPropertiesV2", 17, {}}},
     .line = "-teamlist",
     .status = 102,
     .told = "Error: Unable to read the configuration of the team: System error\n"},
    {.subject = "the addresses of a port, read at the load before those of the other ports",
     .faults = {{"cnaGetIPPropertiesV2", 14, {.adapter = 0, .port = 0}},
                {"cnaGetIPPropertiesV2", 17, {.adapter = 3, .port = 1}}},
     .line = "-pinfo 1",
     .status = 102,
     .told = "Unable to read the IP addresses of CNA port 1: System error\n"},
};

TEST_F(FailureReasons, AFailureKeepsItsOwnReasonWhateverFailsAfterIt)
{
    for (const LaterFailure& failure : kLaterFailures) {
        SCOPED_TRACE(failure.subject);
        // Every case starts from the same host without faults, so that nothing set by the case
        // before it can decide the result.
        host.use("demo");
        host.clearFaults();
        if (failure.before != nullptr) {
            // A failed setup ends the whole test, later cases included, whereas the expectations
            // below let the loop go on.
            ASSERT_EQ(run(failure.before).status, 0u);
        }
        if (failure.place != nullptr)
            host.set(failure.place, failure.value);
        // Set only after the setup command has run, so that it cannot meet these faults or use up
        // a counted call, such as the second one that the NPAR case names.
        for (const Fault& fault : failure.faults)
            host.fail(fault.function, fault.status, fault.scope);

        const Outcome outcome = run(failure.line);
        EXPECT_EQ(outcome.status, failure.status);
        // Looks for a part of the text, so other lines may surround the expected one.
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(failure.told));
    }
}

} // namespace
