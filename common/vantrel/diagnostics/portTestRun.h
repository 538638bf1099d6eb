// One test that the adapter runs on a port, from the registration for its events to its destruction.
#pragma once

#include "vantrel/adapter/cnaDiagnostics.h"

// The adapter library's calls on a test. The wrappers log a failure and map its status.
struct PortTestCalls {
    Status (*start)(CNA_PORT_HANDLE, PortTestRequest, CNA_TEST_HANDLE&) = cnainterface_startPortTest;
    LibraryStatus (*read)(CNA_TEST_HANDLE, PortTestStatus&) = cnainterface_getPortTestStatus;
    Status (*destroy)(CNA_TEST_HANDLE) = cnainterface_destroyPortTest;
};

// Whatever is still started or registered at the end of the scope is given back then.
class PortTestRun {
public:
    explicit PortTestRun(PortTestCalls calls = {}) : calls_(calls) {}
    ~PortTestRun();

    PortTestRun(const PortTestRun&) = delete;
    PortTestRun& operator=(const PortTestRun&) = delete;

    // The library may call back on a thread of its own, so a callback only prints. The events reach it through the
    // run, which counts those of the kind it listens to.
    Status listen(std::uint32_t eventKind, CNA_EVENT_CALLBACK callback);

    Status start(CNA_PORT_HANDLE port, const PortTestRequest& request);

    // Reads the status once a second while the test runs, and gives up one second after `seconds`. `last` is what the
    // last read that succeeded gave. Answers the status of a read that failed, which ends the wait.
    LibraryStatus waitWhileRunning(std::uint64_t seconds, PortTestStatus& last) const;

    // A record that the library left as it was fails like one of its own failures. After a failure it is all zero.
    LibraryStatus read(PortTestStatus& status) const;

    // A test that has ended has sent at least one event of its kind. When none came, the library answered the
    // registration without making it, and nothing that the test reported was seen: this says so and fails like an
    // empty record. `last` is the last state read.
    Status confirmFollowed(const PortTestStatus& last) const;

    // For callers that care whether it succeeds.
    Status destroy();

private:
    PortTestCalls calls_;
    std::uint32_t eventKind_ = 0;
    bool listening_ = false; // while the relay is registered
    CNA_TEST_HANDLE test_ = 0;
    bool started_ = false;
};

// Says that the state or the result of a test could not be read, and why, and hands the status on.
Status reportUnreadTest(const LibraryStatus& status);

// The word for a CNA_TEST_STATE_* value.
std::string_view portTestStateText(std::uint32_t state);
