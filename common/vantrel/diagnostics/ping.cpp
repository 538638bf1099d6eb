/*
 * Pings an IPv4 target from a port, printing the replies as they come and then a summary. The
 * target and the numbers are chosen first, by prompt or from PortParam, and go straight into the
 * port's record, from which the test request is built. runPing listens before it starts the test,
 * so that the first replies are not lost, and then waits for the end. The replies are printed by
 * ping_ReplyCallback, the summary from the last status read.
 */
#include "vantrel/diagnostics/ping.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/diagnostics/portTestRun.h"
#include "vantrel/settings/portParams.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/pingTarget.h"
#include "vantrel/support/words.h"

namespace {

// Holds for the whole test, whatever count and timeout were chosen: the state is read up to 61
// times, a second apart, and then the summary is printed even if the test still runs.
constexpr std::uint64_t kSecondsAllowed = 60;

void ping_ReplyCallback(const PortTestEvent* event)
{
    if (event->Kind != CNA_EVENT_PING_REPLY)
        return;
    const PingReply& reply = event->ping;
    const auto report = [&reply](Format line) { print(line, reply.RoundTripMillis, reply.Hops); };
    switch (reply.ReplyKind) {
    case CNA_PING_REPLY:
        return report("Ping Response Received, roundtrip=%u ms, hops=%u\n");
    case CNA_PING_TIMEOUT:
        return print("Ping Response Timeout\n");
    case CNA_PING_TTL_EXPIRED:
        return report("Ping Response Error TTL Expired, roundtrip=%u ms, hops=%u\n");
    case CNA_PING_UNREACHABLE:
        return report("Ping Response Error Dest Unreachable, roundtrip=%u ms, hops=%u\n");
    default:
        return report("Ping Response Error (Other), roundtrip=%u ms, hops=%u\n");
    }
}

// What the user answers, or else what the command has left in the row.
template <typename Shown>
std::optional<std::string> valueFor(PortParamId row, Format prompt, const Shown& current)
{
    // The row's text may be absent, which the callers treat differently: chooseTarget gives up,
    // chooseNumber takes the default. At a prompt, a read that yields nothing becomes an empty
    // answer.
    if (!isInteractive())
        return PortParam[row].text();
    print(prompt, current);
    return menu_readLine(kLongAnswer).value_or("");
}

// An empty answer keeps the target.
bool chooseTarget(IpAddress& target)
{
    const std::optional<std::string> host =
        valueFor(PORTPARAM_PING_HOSTNAME, "Hostname or IPv4 [%s]: ", cfi_IPv4addToStr(target.bytes));
    if (!host)
        return false;
    if (!host->empty() && ping_resolve_IPv4(*host, target) != CLI_ERR_NONE) {
        printError("Unable to use this address.\n");
        return false;
    }
    // Set for a kept target too, since the prompt has shown its bytes as an IPv4 address.
    target.kind = CNA_IP_V4;
    return true;
}

// An empty answer keeps the value, and a row without one means the default. A narrow field takes the low bits.
template <typename T>
bool chooseNumber(PingTestParams& parameters, T PingTestParams::*field, PortParamId row, Format prompt)
{
    // The fallback comes from a fresh PingTestParams and not from the port's stored value, so an
    // earlier ping does not influence a command whose row has no text.
    const std::string text = valueFor(row, prompt, parameters.*field).value_or(std::to_string(PingTestParams{}.*field));
    if (text.empty())
        return true;
    if (!nutils_is_decimal_string(text) || !fitsNumber(text) || toNumber(text) < 1) {
        printError("Invalid input.\n");
        return false;
    }
    parameters.*field = static_cast<T>(toNumber(text));
    return true;
}

// Each accepted number is stored at once. A refused one stops the chain, with the earlier fields
// already changed and the later ones untouched.
bool chooseParameters(PingTestParams& parameters)
{
    return chooseNumber(parameters, &PingTestParams::count, PORTPARAM_PING_COUNT, "Ping Count [%lld]: ") &&
           chooseNumber(parameters, &PingTestParams::packetSize, PORTPARAM_PING_PACKET_SIZE, "Packet Size [%lld]: ") &&
           chooseNumber(parameters, &PingTestParams::timeoutMs, PORTPARAM_PING_TIMEOUT, "Timeout (ms) [%lld]: ") &&
           chooseNumber(parameters, &PingTestParams::ttl, PORTPARAM_PING_TTL, "TTL [%lld]: ");
}

PortTestRequest requestFor(const PingTestParams& parameters, const IpAddress& target)
{
    return {.Kind = parameters.kind,
            .ping = {.Count = parameters.count,
                     .PacketSize = parameters.packetSize,
                     .TimeoutMillis = parameters.timeoutMs,
                     .Target = target,
                     .TTL = parameters.ttl}};
}

Status explainFailedStart(Status status)
{
    if (status == CLI_ERR_PMX_NOT_SUPPORTED) {
        printError("Ping test is not supported on the selected port.\n");
        return CLI_ERR_CLI_NOT_SUPPORTED;
    }
    printError("Unable to start port test.\n");
    return status;
}

Status runPing(CNA_PORT_HANDLE port, const PortTestRequest& request)
{
    PortTestRun run;
    if (const Status status = run.listen(CNA_EVENT_PING_REPLY, ping_ReplyCallback); status != CLI_ERR_NONE) {
        printError("Failed to register event.\n");
        return status;
    }
    if (const Status status = run.start(port, request); status != CLI_ERR_NONE)
        return explainFailedStart(status);

    print("Pinging %s ...\n", nicadapter_IPaddToStr(request.ping.Target));
    // The summary counts the replies of the last read that succeeded, which are those printed above it.
    PortTestStatus result{};
    // Kept instead of returned at once, so that a failed read still gets the summary of what was
    // counted before it. If the first read fails, the counts are zero.
    const LibraryStatus status = run.waitWhileRunning(kSecondsAllowed, result);
    // Without the replies above it, a summary would contradict what was shown.
    if (status == CLI_ERR_NONE) {
        if (const Status unheard = run.confirmFollowed(result); unheard != CLI_ERR_NONE)
            return unheard;
    }
    print("Summary: ping failed %u, ping success %u ping timeout %u\n", result.Failed, result.Passed, result.Timeouts);
    // The test is not destroyed explicitly: the destructor of run does it and drops the status.
    return status != CLI_ERR_NONE ? reportUnreadTest(status) : Status{CLI_ERR_NONE};
}

} // namespace

Status ping_pingIPv4_by_instance(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port) {
        printError("Unable to ping. No port.\n");
        return CLI_ERR_CLI_NO_PORT;
    }
    print("------------------\n");
    print("ping IPv4\n");
    print("------------------\n");

    // A reference into the record, so the accepted answers become the values shown at the next
    // prompt.
    auto& kept = port->record.port_misc;
    if (!chooseTarget(kept.last_ping_target) || !chooseParameters(kept.ping))
        return CLI_ERR_CLI_INV;
    return runPing(port->handle(), requestFor(kept.ping, kept.last_ping_target));
}
