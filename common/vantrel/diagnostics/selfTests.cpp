/*
 * Runs the self-tests of a port from a table and fetches its transceiver's data. runSelfTest looks
 * up the row for the kind, registers the row's callback, checks that the port offers the kind and
 * starts the test; awaitResult then waits, reads the final state and prints it. Each row also
 * chooses the PortTestCalls, which decide for each step whether a wrapper or the library itself is
 * called.
 */
#include "vantrel/diagnostics/selfTests.h"

#include "os/time.h"
#include "vantrel/adapter/cnaCall.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/diagnostics/portTestRun.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

void CNADIAG_TestStatusCallback(const PortTestEvent* event)
{
    if (event->Kind == CNA_EVENT_PORT_TEST)
        print("\nTest Status: %30s  (Passed=%u, Failed=%u, ErrorCode=%u)\n", portTestStateText(event->test.State),
              event->test.Passed, event->test.Failed, event->test.ErrorCode);
}

// Prints nothing, but must not be null: the relay returns before counting when it has no callback,
// and confirmFollowed would then find no events.
void CNADIAG_FlashTestStatusCallback(const PortTestEvent*) {}

// Scripts see which failures keep the adapter library's own status: those of the calls that bypass the wrappers.
constexpr PortTestCalls kDirectStart{
    .start = [](CNA_PORT_HANDLE port, PortTestRequest request,
                CNA_TEST_HANDLE& test) { return cnaStartPortTest(port, &request, &test); },
};
// The reverse of kDirectStart, which replaces only the start: here the start keeps its wrapper,
// and reading and destroying go to the library directly.
constexpr PortTestCalls kDirectAfterStart{
    .read = [](CNA_TEST_HANDLE test, PortTestStatus& status) -> LibraryStatus {
        const CNA_STATUS answer = cnaGetPortTestStatus(test, &status);
        return {answer, {.status = answer}, "cnaGetPortTestStatus"};
    },
    .destroy = [](CNA_TEST_HANDLE test) { return cnaDestroyPortTest(test); },
};

struct SelfTest {
    SelfTestKind kind;
    std::string_view title;
    std::uint32_t secondsAllowed = 60;
    bool needsToSettle = false; // before its result is read
    CNA_EVENT_CALLBACK callback = CNADIAG_TestStatusCallback;
    PortTestCalls calls = kDirectStart;
};

// runSelfTest dereferences the lookup without a check, so a new SelfTestKind needs a row here.
constexpr SelfTest kSelfTests[] = {
    {.kind = SelfTestKind::Hardware, .title = "Hardware Test", .calls = kDirectAfterStart},
    {.kind = SelfTestKind::Register, .title = "Register Test"},
    {.kind = SelfTestKind::Flash,
     .title = "Flash Test",
     .secondsAllowed = 140,
     .needsToSettle = true,
     .callback = CNADIAG_FlashTestStatusCallback},
    {.kind = SelfTestKind::Interrupt, .title = "Interrupt Test"},
    {.kind = SelfTestKind::Led, .title = "LED Test"},
    {.kind = SelfTestKind::Link, .title = "Link Test"},
};

// A test whose state could not be read has no verdict, and fails with the status of that read.
Status awaitResult(const SelfTest& test, const PortTestRun& run)
{
    PortTestStatus result{};
    if (const LibraryStatus status = run.waitWhileRunning(test.secondsAllowed, result); status != CLI_ERR_NONE)
        return reportUnreadTest(status);
    // The extra second comes before the final read below, so that this read sees the settled
    // result. fflush with a null pointer flushes the open output streams.
    if (test.needsToSettle) {
        os::sleep(std::chrono::seconds{1});
        std::fflush(nullptr);
    }

    if (const LibraryStatus status = run.read(result); status != CLI_ERR_NONE)
        return reportUnreadTest(status);
    if (const Status status = run.confirmFollowed(result); status != CLI_ERR_NONE)
        return status;
    print("%s Results:\n", test.title);
    print("  Status=%s\n", portTestStateText(result.State));
    print("  Passed=%u,  Failed=%u, ErrorCode=%u\n", result.Passed, result.Failed, result.ErrorCode);
    print("\n");
    return CLI_ERR_NONE;
}

} // namespace

Status runSelfTest(SelfTestKind kind, CNA_PORT_HANDLE port)
{
    const SelfTest& test = *std::ranges::find(kSelfTests, kind, &SelfTest::kind);
    // The enumerators take the CNA_TEST_* values, so one number serves as the requested kind and
    // as the mask for the capabilities.
    const PortTestRequest request{.Kind = static_cast<std::uint32_t>(kind)};

    PortTestCaps capabilities{};
    if (const Status status = cnaGetPortTestCapabilities(port, &capabilities); status != CLI_ERR_NONE)
        return status;

    PortTestRun run{test.calls};
    if (const Status status = run.listen(CNA_EVENT_PORT_TEST, test.callback); status != CLI_ERR_NONE)
        return status;
    // Checked after the registration, so a registration that fails is answered before a missing
    // capability. On this return the destructor of run unregisters.
    if ((capabilities.Kinds & request.Kind) == 0) {
        print("%s\n", cnainterface_getNETPMXAPIErrorDescription(CLI_ERR_PMX_NOT_SUPPORTED));
        return CLI_ERR_PMX_NOT_SUPPORTED;
    }
    if (const Status status = run.start(port, request); status != CLI_ERR_NONE)
        return status;

    print("%s Starts ...\n", test.title);
    const Status status = awaitResult(test, run);
    // After a failure the destructor destroys the test, so the first status is the one answered.
    // After success the status of the destruction is the answer.
    return status != CLI_ERR_NONE ? status : run.destroy();
}

Status CNADIAG_TransceiverDMIDataTest_implementation(CNA_PORT_HANDLE port)
{
    print("Transceiver DMI Data Test Starts ...\n");
    std::array<std::uint8_t, CNA_DMI_BUFFER_SIZE> data{};
    // Passes the buffer's capacity in; on success the number of bytes returned stands here.
    std::uint32_t length = CNA_DMI_BUFFER_SIZE;
    const Status status = cnaGetTransceiverDMIData(port, &length, data.data());
    if (status == CLI_ERR_NONE)
        print("Successfully returned %u bytes\n", length);
    else
        print("Error: Failed with error %lld (%s)\n", status, cnainterface_getNETPMXAPIErrorDescription(status));
    return status;
}

Status CNADIAG_CheckIfAllowedTransceiverDMIDataTest()
{
    const std::optional<Port> port = currentPort();
    if (!port)
        return CLI_ERR_PMX_NOT_SUPPORTED;

    DMIDiagTestCaps capabilities{};
    const Status status = cnainterface_getDMIDiagTestCaps(port->handle(), capabilities);
    // The failures below are answered with one and the same code, so the query's own status shows
    // only here.
    trace("cnainterface_getDMIDiagTestCaps returned rc=%lld (0x%x) caps.support=0x%x\n", status, status,
          capabilities.support);
    return status == CLI_ERR_NONE && capabilities.support == 1 ? CLI_ERR_NONE : CLI_ERR_PMX_NOT_SUPPORTED;
}
