#include "vantrel/diagnostics/portTestRun.h"

#include "os/time.h"
#include "vantrel/display/displayText.h"

PortTestRun::~PortTestRun()
{
    if (started_)
        destroy();
    if (callback_ != nullptr)
        cnainterface_unRegisterForEvent(eventKind_, callback_);
}

Status PortTestRun::listen(std::uint32_t eventKind, CNA_EVENT_CALLBACK callback)
{
    const Status status = cnainterface_registerForEvent(eventKind, callback);
    if (status == CLI_ERR_NONE) {
        eventKind_ = eventKind;
        callback_ = callback;
    }
    return status;
}

Status PortTestRun::start(CNA_PORT_HANDLE port, const PortTestRequest& request)
{
    const Status status = calls_.start(port, request, test_);
    started_ = status == CLI_ERR_NONE;
    return status;
}

PortTestStatus PortTestRun::waitWhileRunning(std::uint64_t seconds) const
{
    PortTestStatus status{};
    for (std::uint64_t waited = 0; waited <= seconds; ++waited) {
        if (read(status) != CLI_ERR_NONE)
            return {};
        if (status.State != CNA_TEST_STATE_RUNNING)
            break;
        os::sleep(std::chrono::seconds{1});
    }
    return status;
}

Status PortTestRun::read(PortTestStatus& status) const
{
    status = {};
    return calls_.read(test_, status);
}

Status PortTestRun::destroy()
{
    started_ = false;
    return calls_.destroy(test_);
}

std::string_view portTestStateText(std::uint32_t state)
{
    constexpr CodeText kStates[] = {
        {CNA_TEST_STATE_RUNNING, "Running"}, {CNA_TEST_STATE_PASSED, "Passed"},       {CNA_TEST_STATE_FAILED, "Failed"},
        {CNA_TEST_STATE_ABORTED, "Aborted"}, {CNA_TEST_STATE_CANCELLED, "Cancelled"},
    };
    return textOfCode(kStates, state, "Unknown");
}
