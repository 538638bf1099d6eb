/*
 * Shows, resets, edits and runs the loopback test of one port. The parameters live in the port's
 * record: the configuration stores them after three accepted answers, the command form overwrites
 * them from PortParam, and the display and the run read them there. Both ways of starting a test
 * end in intloop_testInternalLoopBack, which takes a PortTestRun through listening, starting,
 * waiting, a final read, the check that events came, and destruction. An early return on that path
 * leaves the cleanup to the run's destructor.
 */
#include "vantrel/diagnostics/loopback.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/diagnostics/portTestRun.h"
#include "vantrel/display/displayText.h"
#include "vantrel/settings/portParams.h"
#include "vantrel/support/words.h"

#include <algorithm>
#include <functional>

namespace {

constexpr std::uint32_t kMaxTests = 65535;
// Scales the wait with the count: 10 tests allow 350 seconds. Being 64 bits wide, it keeps the
// product with a 32-bit count from wrapping.
constexpr std::uint64_t kSecondsPerTest = 35;

struct LoopbackKind {
    std::uint32_t type;
    Format startFailure;
    Format started;
    Format results;
};

// A type without a row here cannot be run: the lookup in intloop_testInternalLoopBack refuses it
// before anything is registered.
constexpr LoopbackKind kKinds[] = {
    {CNA_TEST_INTERNAL_LOOPBACK, "Unable to start internal loopback test.\n",
     "Internal Loopback Test ... Please wait ...\n", "Internal Loopback Test Results:\n"},
    {CNA_TEST_EXTERNAL_LOOPBACK, "Unable to start external loopback test.\n",
     "External Loopback Test ... Please wait ...\n", "External Loopback Test Results:\n"},
};

std::string_view loopback_type_text(std::uint32_t type)
{
    return type == CNA_TEST_EXTERNAL_LOOPBACK ? "External loopBack" : "Internal loopBack";
}

Status withPort(int instance, const std::function<Status(const Port&)>& action,
                Format complaint = "Unable to run external loopback. No port.\n")
{
    if (const std::optional<Port> port = findPortOrCurrent(instance))
        return action(*port);
    printError(complaint);
    return CLI_ERR_CLI_NO_PORT;
}

// The count, the reaction to an error and the type come from the port's record, the same three
// that configureParameters asks for. The other rows are fixed text.
Status displayParameters(const Port& port)
{
    const LoopbackTestParams& parameters = port.record.port_misc.loopback_active;
    print("------------------\n");
    print("Test Configuration\n");
    print("------------------\n");
    printField("Data Pattern", "NA");
    printField("Data Size (Bytes)", "NA");
    printField("Number of test(s)(1-65535)", "%u", parameters.numberOfTests);
    printField("Test Increment(1-65535)", "NA");
    printField("On Error", parameters.abortOnError ? "Abort" : "Ignore");
    printField("Test Continuous", "NA");
    printField("LoopBack Type", loopback_type_text(parameters.Loopback_Type));
    return CLI_ERR_NONE;
}

// Reads the answer to a prompt. An empty one keeps the value; a refused one is explained.
template <typename T>
bool readAnswer(T& value, const std::function<bool(std::uint32_t)>& isInRange)
{
    const std::string answer = menu_readLine(kLongAnswer).value_or("");
    if (answer.empty())
        return true;
    if (!nutils_is_decimal_string(answer)) {
        printError("Entered value must be numeric.\n");
        return false;
    }
    const auto number = static_cast<std::uint32_t>(toNumber(answer));
    if (!isInRange(number)) {
        printError("Entered value is out of range.\n");
        return false;
    }
    // Written only after both checks, so a refused answer never reaches the caller's variable. For
    // the bool of askAbortOnError, the range 0 to 1 makes the conversion exact.
    value = static_cast<T>(number);
    return true;
}

bool askNumberOfTests(std::uint32_t& count)
{
    print("Number of test(s)(1-65535) [%lld]: ", count);
    return readAnswer(count, [](std::uint32_t answer) { return answer >= 1 && answer <= kMaxTests; });
}

bool askAbortOnError(bool& abortOnError)
{
    print("Abort On Error (0=Ignore; 1=Abort) [%lld]: ", abortOnError);
    return readAnswer(abortOnError, [](std::uint32_t answer) { return answer <= 1; });
}

// Offers the kinds that are not suppressed. The last branch takes internal for granted, because
// configureParameters has already turned away the case where both are suppressed.
bool askType(std::uint32_t& type)
{
    const bool internal = !CNA_is_internal_loopback_suppressed(false);
    const bool external = !CNA_is_external_loopback_suppressed(false);
    if (internal && external)
        print("LoopBack Type  (%lld=External; %lld=Internal) [%lld]: ", CNA_TEST_EXTERNAL_LOOPBACK,
              CNA_TEST_INTERNAL_LOOPBACK, type);
    else if (external)
        print("LoopBack Type  (%lld=External) [%lld]: ", CNA_TEST_EXTERNAL_LOOPBACK, type);
    else
        print("LoopBack Type  (%lld=Internal) [%lld]: ", CNA_TEST_INTERNAL_LOOPBACK, type);

    // Tests the same two flags as the prompt, so typing the number of a kind that was not offered
    // is refused as out of range.
    return readAnswer(type, [&](std::uint32_t answer) {
        return (internal && answer == CNA_TEST_INTERNAL_LOOPBACK) || (external && answer == CNA_TEST_EXTERNAL_LOOPBACK);
    });
}

Status configureParameters(const Port& port)
{
    if (isLoopbackUnavailable())
        return refuseLoopback(port);

    // The answers go into a copy, and the first refused one ends the chain before the later
    // prompts appear. The copy replaces the stored parameters in one assignment after the third
    // answer.
    LoopbackTestParams edited = port.record.port_misc.loopback_active;
    if (!askNumberOfTests(edited.numberOfTests) || !askAbortOnError(edited.abortOnError) ||
        !askType(edited.Loopback_Type))
        return CLI_ERR_CLI_INV;
    port.record.port_misc.loopback_active = edited;
    print("Parameters set.\n");
    return CLI_ERR_NONE;
}

// The relay in PortTestRun hands on events of other kinds too, so the kind is checked before the
// test part is read.
void intloop_TestStatusCallback(const PortTestEvent* event)
{
    if (event->Kind == CNA_EVENT_PORT_TEST)
        print("\nTest Status: %11s     Passed=%u, Failed=%u\n", portTestStateText(event->test.State),
              event->test.Passed, event->test.Failed);
}

PortTestRequest requestFor(const LoopbackTestParams& parameters)
{
    return {.Kind = parameters.Loopback_Type,
            .loopback = {.Count = parameters.numberOfTests,
                         .AbortOnError = parameters.abortOnError,
                         .Continuous = parameters.continuous}};
}

void printResults(const LoopbackKind& kind, const PortTestStatus& result)
{
    if (result.Passed == 0 && result.Failed == 0)
        return;
    print(kind.results);
    print("  Status: %s\n", portTestStateText(result.State));
    print("  Passed: %u,  Failed: %u\n", result.Passed, result.Failed);
    print("\n");
}

// Runs the external test too.
Status intloop_testInternalLoopBack(const Port& port)
{
    const LoopbackTestParams& parameters = port.record.port_misc.loopback_active;
    const auto* const kind = std::ranges::find(kKinds, parameters.Loopback_Type, &LoopbackKind::type);
    if (kind == std::end(kKinds)) {
        printError("Suspected test type paramter.\n");
        return kFailed;
    }

    // Without the registration the test would run unseen, so it is not started.
    PortTestRun run;
    if (const Status status = run.listen(CNA_EVENT_PORT_TEST, intloop_TestStatusCallback); status != CLI_ERR_NONE) {
        printError("Unable to register for internal loopback test.\n");
        return status;
    }
    if (const Status status = run.start(port.handle(), requestFor(parameters)); status != CLI_ERR_NONE) {
        printError(kind->startFailure);
        return status;
    }

    print(kind->started);
    PortTestStatus result{};
    // Success here also covers a limit that ran out with the test still running. The results then
    // show the state of the next read, which may be Running.
    if (const LibraryStatus status = run.waitWhileRunning(parameters.numberOfTests * kSecondsPerTest, result);
        status != CLI_ERR_NONE)
        return reportUnreadTest(status);
    if (const LibraryStatus status = run.read(result); status != CLI_ERR_NONE)
        return reportUnreadTest(status);
    // Placed before the printing, so that no results appear for a test whose events never arrived.
    if (const Status status = run.confirmFollowed(result); status != CLI_ERR_NONE)
        return status;
    printResults(*kind, result);

    // Destroyed here and not left to the destructor, which would drop the status; a failure has to
    // become kFailed.
    if (run.destroy() != CLI_ERR_NONE) {
        print("Unable to destroy test.\n");
        return kFailed;
    }
    return CLI_ERR_NONE;
}

} // namespace

bool isLoopbackUnavailable()
{
    return CNA_is_internal_loopback_suppressed(false) && CNA_is_external_loopback_suppressed(false);
}

Status refuseLoopback(const Port& port)
{
    print("Loopback test not supported for this adapter - %s\n", port.adapter.adapter.Model);
    return pauseAfterOutput(CLI_ERR_CLI_INV);
}

Status PORTDIAG_LoopBack_DisplayTestParameters_implementation(int instance)
{
    return withPort(instance, displayParameters);
}

Status PORTDIAG_LoopBack_ResetTestParameters_implementation(int instance)
{
    return withPort(instance, [](const Port& port) {
        set_loopback_active_defaults(port);
        return CLI_ERR_NONE;
    });
}

Status PORTDIAG_LoopBack_ConfigureTestParameters_implementation(int instance)
{
    return withPort(instance, configureParameters, "Unable to run Internal/External loopback. No port.\n");
}

Status PORTDIAG_LoopBack_StartDiagnosticsTest_implementation(int instance)
{
    return withPort(instance, intloop_testInternalLoopBack);
}

Status PORTDIAG_LoopBack_StartTest_by_instance(int instance, std::uint32_t type)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    if (!hasCurrentPort())
        return CLI_ERR_CLI_NO_PORT;

    // The defaults go in first, because they would otherwise overwrite the command's values. If a
    // PortParam row then has no text, the defaults and the new type stay in the record.
    set_loopback_active_defaults(*port);
    LoopbackTestParams& parameters = port->record.port_misc.loopback_active;
    parameters.Loopback_Type = type;

    const std::optional<std::string> count = PortParam[PORTPARAM_LOOPBACK_NUMBER_OF_TESTS].text();
    const std::optional<std::string> onError = PortParam[PORTPARAM_LOOPBACK_ON_ERROR].text();
    if (!count || !onError)
        return CLI_ERR_CLI_INV;
    parameters.numberOfTests = static_cast<std::uint32_t>(toNumber(*count));
    // Here a number other than 0 means abort, so 2 does too, while the prompt accepts only 0 and
    // 1.
    parameters.abortOnError = toNumber(*onError) != 0;
    return intloop_testInternalLoopBack(*port);
}
