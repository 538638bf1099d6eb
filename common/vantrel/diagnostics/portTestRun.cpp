/*
 * Drives one port test through the library's calls and relays its events. listen() stores the
 * callback in variables shared by the whole process and registers relayEvent, which counts
 * matching events before it forwards them; confirmFollowed() later relies on that count. Because a
 * second listen() would replace the callback and reset the count, one run may listen at a time.
 */
#include "vantrel/diagnostics/portTestRun.h"

#include "os/time.h"
#include "vantrel/adapter/cnaCall.h"
#include "vantrel/display/displayText.h"

#include <atomic>

namespace {

// The callback of the run that listens, its kind of event and how many of those came. The library may call from a
// thread of its own, and after the run is over.
std::atomic<CNA_EVENT_CALLBACK> listener = nullptr;
std::atomic<std::uint32_t> listenedKind = 0;
std::atomic<std::uint32_t> eventsHeard = 0;

void relayEvent(const PortTestEvent* event)
{
    // Loaded once, so that the callback checked for null is the one called, even if the run ends
    // in between.
    const CNA_EVENT_CALLBACK callback = listener.load();
    if (callback == nullptr || event == nullptr)
        return;
    if (event->Kind == listenedKind.load())
        ++eventsHeard;
    callback(event);
}

} // namespace

PortTestRun::~PortTestRun()
{
    // The test goes before the registration, so the relay is still in place while it is destroyed.
    // Clearing the listener last silences events that come late.
    if (started_)
        destroy();
    if (listening_) {
        cnainterface_unRegisterForEvent(eventKind_, relayEvent);
        listener = nullptr;
    }
}

Status PortTestRun::listen(std::uint32_t eventKind, CNA_EVENT_CALLBACK callback)
{
    // Set before the registration, since an event may arrive before that call returns.
    listenedKind = eventKind;
    eventsHeard = 0;
    listener = callback;
    const Status status = cnainterface_registerForEvent(eventKind, relayEvent);
    if (status != CLI_ERR_NONE) {
        listener = nullptr;
        return status;
    }
    eventKind_ = eventKind;
    listening_ = true;
    return status;
}

Status PortTestRun::start(CNA_PORT_HANDLE port, const PortTestRequest& request)
{
    // A test that the library answered without a handle was never started, and there is nothing to destroy.
    test_ = kUnfilled<CNA_TEST_HANDLE>;
    Status status = calls_.start(port, request, test_);
    if (status == CLI_ERR_NONE && test_ == kUnfilled<CNA_TEST_HANDLE>)
        status = unfilledRecord();
    started_ = status == CLI_ERR_NONE;
    return status;
}

LibraryStatus PortTestRun::waitWhileRunning(std::uint64_t seconds, PortTestStatus& last) const
{
    // With 60 seconds it reads at 0 to 60 waited seconds, 61 times at most, and sleeps after each
    // read that finds the test running. Reaching the limit is no failure: `last` then still says
    // running.
    for (std::uint64_t waited = 0; waited <= seconds; ++waited) {
        PortTestStatus status{};
        if (const LibraryStatus answer = read(status); answer != CLI_ERR_NONE)
            return answer;
        last = status;
        if (status.State != CNA_TEST_STATE_RUNNING)
            break;
        os::sleep(std::chrono::seconds{1});
    }
    return CLI_ERR_NONE;
}

LibraryStatus PortTestRun::read(PortTestStatus& status) const
{
    status = {};
    const LibraryStatus answer = calls_.read(test_, status);
    if (answer != CLI_ERR_NONE)
        status = {};
    return answer;
}

Status PortTestRun::confirmFollowed(const PortTestStatus& last) const
{
    // A test still running at the limit is let through, as its events may yet come.
    if (last.State == CNA_TEST_STATE_RUNNING || eventsHeard.load() != 0)
        return CLI_ERR_NONE;
    printWarning("Unable to follow the test: it has ended, but none of its events came.\n");
    return unfilledRecord({"cnaRegisterForEvent"});
}

Status PortTestRun::destroy()
{
    // Cleared before the call, so the destructor does not try again after a failure.
    started_ = false;
    return calls_.destroy(test_);
}

Status reportUnreadTest(const LibraryStatus& status)
{
    printWarning("Unable to read the state of the test: %s\n", status.reason());
    return status;
}

std::string_view portTestStateText(std::uint32_t state)
{
    constexpr CodeText kStates[] = {
        {CNA_TEST_STATE_RUNNING, "Running"}, {CNA_TEST_STATE_PASSED, "Passed"},       {CNA_TEST_STATE_FAILED, "Failed"},
        {CNA_TEST_STATE_ABORTED, "Aborted"}, {CNA_TEST_STATE_CANCELLED, "Cancelled"},
    };
    return textOfCode(kStates, state, "Unknown");
}
