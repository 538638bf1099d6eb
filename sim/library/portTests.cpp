// Port tests, their events and the beacon. A test moves on by one step whenever its status is read, and its events
// arrive during that call.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

#include <algorithm>
#include <map>

using namespace sim;

namespace {

// These kinds take their iteration count from the loopback part of the request; the other kinds
// count as one iteration.
constexpr uint32_t kLoopbacks = CNA_TEST_INTERNAL_LOOPBACK | CNA_TEST_EXTERNAL_LOOPBACK;
constexpr uint32_t kOtherTests = CNA_TEST_HARDWARE | CNA_TEST_REGISTER | CNA_TEST_FLASH | CNA_TEST_INTERRUPT |
                                 CNA_TEST_LINK | CNA_TEST_LED | CNA_TEST_PING;

// The port and the request are held by value, so a test doesn't depend on the caller keeping its
// request. The field steps counts the pings sent or, for other kinds, the status reads made while
// the test was running.
struct StartedTest {
    Port port;
    PortTestRequest request;
    uint32_t steps = 0;
    PortTestStatus status{.State = CNA_TEST_STATE_RUNNING};
};

// A finished test stays here, still readable, until cnaDestroyPortTest erases it.
std::map<CNA_TEST_HANDLE, StartedTest> startedTests;
// Incremented before use, so the first handle is 1, and destroying a test doesn't free its number
// for the next one.
CNA_TEST_HANDLE lastHandle = 0;
// A multimap, because several callbacks may wait for one kind. A callback registered twice for a
// kind is called twice per event.
std::multimap<uint32_t, CNA_EVENT_CALLBACK> callbacks;

uint32_t offeredTests(const Port& port)
{
    const bool loopsBack = port.adapter.family() != Family::Brannot;
    return port["tests"].get("kinds", loopsBack ? kOtherTests | kLoopbacks : kOtherTests);
}

bool linkIsUp(const Port& port)
{
    return linkProperties(port).Status == CNA_LINK_UP;
}

void fire(const PortTestEvent& event)
{
    for (const auto& [kind, callback] : callbacks)
        if (kind == event.Kind)
            callback(&event);
}

void sendPing(StartedTest& test)
{
    const Node script = test.port["ping"];
    const auto replies = script.get<std::vector<uint32_t>>("replies", {});
    const uint32_t usual = linkIsUp(test.port) ? CNA_PING_REPLY : CNA_PING_TIMEOUT;
    // Scripted replies go by step, and pings beyond the script follow the link. With one scripted
    // timeout, a Count of 3 and the link up, the replies are timeout, reply, reply: Passed is 2,
    // Timeouts is 1, and the test fails because 2 is not 3.
    const uint32_t reply = test.steps < replies.size() ? replies[test.steps] : usual;

    PortTestStatus& status = test.status;
    ++(reply == CNA_PING_REPLY ? status.Passed : reply == CNA_PING_TIMEOUT ? status.Timeouts : status.Failed);
    // The step is counted before the comparison, so a Count of 0 still sends one ping and ends
    // with it.
    if (++test.steps >= test.request.ping.Count)
        status.State = status.Passed == test.steps ? CNA_TEST_STATE_PASSED : CNA_TEST_STATE_FAILED;
    fire(
        {.Kind = CNA_EVENT_PING_REPLY,
         .ping = {.RoundTripMillis = script.get("roundTrip", 1u), .Hops = script.get("hops", 1u), .ReplyKind = reply}});
}

PortTestStatus outcomeOf(const StartedTest& test)
{
    const Node script = test.port["tests"];
    // This compares the whole kind, so a link test combined with other kinds in one request
    // doesn't fail for want of a link.
    const bool lacksLink = test.request.Kind == CNA_TEST_LINK && !linkIsUp(test.port);
    const uint32_t state = script.get("state", lacksLink ? CNA_TEST_STATE_FAILED : CNA_TEST_STATE_PASSED);

    const LoopbackRequest& loopback = test.request.loopback;
    const uint32_t iterations = (test.request.Kind & kLoopbacks) != 0 ? loopback.Count : 1;
    // A failed loopback of 10 iterations reports 10 failures, or 1 if it aborts on the first
    // error. For other kinds both branches give 1.
    const uint32_t failures = loopback.AbortOnError != 0 ? 1 : iterations;
    // A scripted state that is neither passed nor failed leaves both counts at 0 unless the script
    // sets them too.
    return {.Passed = script.get("passed", state == CNA_TEST_STATE_PASSED ? iterations : 0),
            .Failed = script.get("failed", state == CNA_TEST_STATE_FAILED ? failures : 0),
            .State = state,
            .ErrorCode = script.get("errorCode", 0u)};
}

void advance(StartedTest& test)
{
    // A test that has ended keeps its result, and reading it again fires no further event.
    if (test.status.State != CNA_TEST_STATE_RUNNING)
        return;
    // Pings report each reply as an event of their own and send no CNA_EVENT_PORT_TEST at the end.
    // Other kinds stay running for "runningPolls" reads: with the default of 1 the first read
    // finds steps at 0 and changes nothing, and the second finds 1 and ends the test.
    if (test.request.Kind == CNA_TEST_PING) {
        sendPing(test);
    } else if (test.steps++ == test.port["tests"].get("runningPolls", 1u)) {
        // The outcome is stored before the event goes out, so the event and the status that the
        // caller reads agree.
        test.status = outcomeOf(test);
        fire({.Kind = CNA_EVENT_PORT_TEST, .test = test.status});
    }
}

// A library that knows only some of the fields writes those that `tests.writes` names, and leaves the others as the
// caller handed them over.
void writeStatus(const StartedTest& test, PortTestStatus& out)
{
    const auto names = test.port["tests"].get<std::vector<std::string>>(
        "writes", {"passed", "failed", "timeouts", "state", "errorCode"});
    const auto writes = [&names](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
    const PortTestStatus& status = test.status;
    if (writes("passed"))
        out.Passed = status.Passed;
    if (writes("failed"))
        out.Failed = status.Failed;
    if (writes("timeouts"))
        out.Timeouts = status.Timeouts;
    if (writes("state"))
        out.State = status.State;
    if (writes("errorCode"))
        out.ErrorCode = status.ErrorCode;
}

void describe(Call& call, const PortTestRequest& request)
{
    call.with("kind", request.Kind);
    // Loopback kinds are tested as bits because a request may combine them, while a ping is
    // recognised only when it is the sole kind.
    if ((request.Kind & kLoopbacks) != 0)
        call.with("count", request.loopback.Count).with("abort", request.loopback.AbortOnError);
    if (request.Kind != CNA_TEST_PING)
        return;
    const PingRequest& ping = request.ping;
    const auto& bytes = ping.Target.bytes;
    const std::string target = formatNumbers("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    call.with("target", ping.Target.kind == CNA_IP_V4 ? target : "none").with("count", ping.Count);
    call.with("size", ping.PacketSize).with("timeout", ping.TimeoutMillis).with("ttl", ping.TTL);
}

// Finds the test behind a handle and runs the body on the stored entry, so changes made there last
// until the next call. The call is tagged with the adapter and port on which the test was started;
// an unknown handle ends in CNA_STATUS_INVALID_HANDLE without running the body.
CNA_STATUS onTest(Call& call, CNA_TEST_HANDLE handle, const std::function<void(StartedTest&)>& body)
{
    const auto found = startedTests.find(handle);
    if (found == startedTests.end())
        return call.onHost([] { return CNA_STATUS_INVALID_HANDLE; });
    StartedTest& test = found->second;
    return call.aboutAdapter(test.port.adapter.index).aboutPort(test.port.index).onHost([&] { body(test); });
}

} // namespace

CNA_STATUS cnaRegisterForEvent(uint32_t kind, CNA_EVENT_CALLBACK callback)
{
    return Call(__func__).with("kind", kind).needs(callback).onHost([&] {
        callbacks.emplace(kind, callback);
        noteHeld("callback");
    });
}

CNA_STATUS cnaUnRegisterForEvent(uint32_t kind, CNA_EVENT_CALLBACK callback)
{
    return Call(__func__).with("kind", kind).needs(callback).onHost([&] {
        // The search is for kind and callback together, and one match is erased. A callback
        // registered twice therefore needs two calls to be gone, which keeps each noteReleased
        // paired with one noteHeld.
        const auto found = std::ranges::find(callbacks, decltype(callbacks)::value_type{kind, callback});
        if (found == callbacks.end())
            return CNA_STATUS_NOT_FOUND;
        callbacks.erase(found);
        noteReleased("callback");
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetPortTestCapabilities(CNA_PORT_HANDLE handle, PortTestCaps* capabilities)
{
    return Call(__func__).needs(capabilities).onPort(handle, [&](const Port& port) {
        capabilities->Kinds = offeredTests(port);
    });
}

CNA_STATUS cnaStartPortTest(CNA_PORT_HANDLE handle, const PortTestRequest* request, CNA_TEST_HANDLE* test)
{
    Call call(__func__);
    // describe reads through the pointer, so it is skipped for a null request.
    if (request)
        describe(call, *request);
    return call.needs(request, test).onPort(handle, [&](const Port& port) {
        // One offered kind among those requested is enough to start the test.
        if ((offeredTests(port) & request->Kind) == 0)
            return CNA_STATUS_NOT_SUPPORTED;
        *test = ++lastHandle;
        startedTests.emplace(*test, StartedTest{port, *request});
        noteHeld("port test");
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetPortTestStatus(CNA_TEST_HANDLE handle, PortTestStatus* status)
{
    return onTest(Call(__func__).needs(status), handle, [&](StartedTest& test) {
        // Advancing comes first, so the caller sees the step that this very call made.
        advance(test);
        writeStatus(test, *status);
    });
}

CNA_STATUS cnaDestroyPortTest(CNA_TEST_HANDLE handle)
{
    return onTest(Call(__func__).warnsWith(CNA_STATUS_SYNCH_ERROR), handle, [&](StartedTest&) {
        // This destroys the entry that onTest passed in, which is why the body erases by handle
        // and leaves its parameter unnamed.
        startedTests.erase(handle);
        noteReleased("port test");
    });
}

CNA_STATUS cnaGetPortBeaconStatus(CNA_PORT_HANDLE handle, uint32_t* state)
{
    return Call(__func__).needs(state).onPort(handle,
                                              [&](const Port& port) { *state = port.get("beacon", CNA_BEACON_OFF); });
}

CNA_STATUS cnaSetPortBeaconStatus(CNA_PORT_HANDLE handle, uint32_t state)
{
    return Call(__func__).with("state", state).onPort(handle, [&](const Port& port) { port.set("beacon", state); });
}
