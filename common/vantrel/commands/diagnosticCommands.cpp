// The commands that test ports: self-tests, loopback, ping and the beacon.
#include "vantrel/commands/diagnosticCommands.h"

#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/mvdiagTool.h"
#include "vantrel/diagnostics/beacon.h"
#include "vantrel/diagnostics/loopback.h"
#include "vantrel/diagnostics/ping.h"
#include "vantrel/menus/diagnosticActions.h"
#include "vantrel/settings/portParams.h"
#include "vantrel/support/words.h"

#include <algorithm>

namespace {

Status storeWord(PortParamId row, std::string_view word)
{
    return paramEntry_setAndCheck(PortParam[row], word);
}

Status onSelectedPortOrEach(const PortLoop& loop, const std::function<Status(int)>& action)
{
    const std::optional<int> port = selectedPort();
    return port ? action(*port) : forEachPort(loop, action);
}

Status cl2_gen_test(Status (*test)(), std::string_view title)
{
    return onSelectedPortOrEach({.combine = Combine::LastFailure}, [&](int instance) {
        print("=== %s for %lld. CNA Port Index ===\n", title, instance + 1);
        pglob.currentInstance = instance;
        return hasCurrentPort() ? test() : CLI_ERR_CLI_NO_PORT;
    });
}

// Asks about the current port, and says why not.
bool refusesLoopback(std::uint32_t type)
{
    return type == CNA_TEST_INTERNAL_LOOPBACK ? CNA_is_internal_loopback_suppressed(true)
                                              : CNA_is_external_loopback_suppressed(true);
}

template <std::uint32_t Type>
Status cl2_validate_port_intloopback_args(Words words)
{
    if (words.size() != 3)
        return CLI_ERR_CLI_INV;
    if (const Status status = selectPortWord(words[0]); status != CLI_ERR_NONE)
        return status;
    return refusesLoopback(Type) ? CLI_ERR_PMX_NOT_SUPPORTED : storeLoopbackWords(words[1], words[2]);
}

template <std::uint32_t Type>
Status runLoopback()
{
    const std::optional<int> port = selectedPort();
    if (!port)
        return CLI_ERR_CLI_INV;
    return refusesLoopback(Type) ? CLI_ERR_PMX_NOT_SUPPORTED : PORTDIAG_LoopBack_StartTest_by_instance(*port, Type);
}

Status cl2_ping_params(Words words)
{
    constexpr PortParamId kNumberRows[] = {PORTPARAM_PING_COUNT, PORTPARAM_PING_PACKET_SIZE, PORTPARAM_PING_TIMEOUT,
                                           PORTPARAM_PING_TTL};
    if (words.size() < 2)
        return CLI_ERR_CLI_INV;
    if (const Status status = selectPortWord(words[0]); status != CLI_ERR_NONE)
        return asInvalidWord(status);
    if (storeWord(PORTPARAM_PING_HOSTNAME, words[1]) != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;

    const Words numbers = words.subspan(2);
    if (!numbers.empty() && numbers.size() != std::size(kNumberRows))
        return CLI_ERR_CLI_INV;
    for (std::size_t index = 0; index < numbers.size(); ++index)
        if (storeWord(kNumberRows[index], numbers[index]) != CLI_ERR_NONE)
            return CLI_ERR_CLI_INV;
    return CLI_ERR_NONE;
}

Status cl2_ping()
{
    const std::optional<int> port = selectedPort();
    return port ? ping_pingIPv4_by_instance(*port) : CLI_ERR_NONE;
}

Status cl2_beacon_params(Words words)
{
    if (words.empty() || words.size() > 2)
        return CLI_ERR_CLI_INV;
    Status status =
        nutils_is_decimal_string(words[0]) ? selectPortWord(words[0]) : storeWord(PORTPARAM_BEACON, words[0]);
    if (status == CLI_ERR_NONE && words.size() == 2)
        status = storeWord(PORTPARAM_BEACON, words[1]);
    return asInvalidWord(status);
}

Status cl2_beacon()
{
    const std::string wanted = PortParam[PORTPARAM_BEACON].text().value_or("");
    const bool on = nutils_is_on(wanted);
    if (!on && !nutils_is_off(wanted))
        return CLI_ERR_CLI_INV;

    const Format banner = on ? Format{"=== About to set Port Beacon to: Enabled for %lld. CNA Port Index ===\n"}
                             : Format{"=== About to set Port Beacon to: Disabled for %lld. CNA Port Index ===\n"};
    return onSelectedPortOrEach({.banner = banner, .failure = CLI_ERR_CLI_PMXFAIL}, [on](int instance) {
        return portDiag_setPortBeaconStatus_implementation(instance, on);
    });
}

Status cl2_beacon_status_params(Words words)
{
    return asInvalidWord(cl2_validate_port_args(words));
}

Status cl2_beacon_status()
{
    constexpr PortLoop kLoop{.banner = "=== About to Check Status for Port Beacon of %lld. CNA Port Index ===\n",
                             .failure = CLI_ERR_CLI_PMXFAIL};
    return onSelectedPortOrEach(kLoop, [](int instance) {
        return portDiag_displayPortBeaconStatus_with_silent_option_implementation(instance, false);
    });
}

constexpr CommandRow testCommand(std::string_view key, const char* name, Status (*handler)())
{
    return {.key = key, .name = name, .params = optionalPort, .handler = handler};
}

template <std::uint32_t Type>
constexpr CommandRow loopbackCommand(std::string_view key, const char* name)
{
    return {.key = key,
            .name = name,
            .params = behindPortGuard<cl2_validate_port_intloopback_args<Type>>,
            .handler = runLoopback<Type>};
}

constexpr CommandRow kCommands[] = {
    testCommand("-testhw", "cl2_hwtest", [] { return cl2_gen_test(CNADIAG_HardwareTest, "Hardware Test"); }),
    testCommand("-testregister", "cl2_registertest",
                [] { return cl2_gen_test(CNADIAG_RegisterTest, "Register Test"); }),
    testCommand("-testflash", "cl2_flashtest", [] { return cl2_gen_test(CNADIAG_FlashTest, "Flash Test"); }),
    testCommand("-testinterrupt", "cl2_interrupttest",
                [] { return cl2_gen_test(CNADIAG_InterruptTest, "Interrupt Test"); }),
    testCommand("-testled", "cl2_ledtest", [] { return cl2_gen_test(CNADIAG_LEDTest, "LED Test"); }),
    testCommand("-testlink", "cl2_linktest", [] { return cl2_gen_test(CNADIAG_LinkTest, "Link Test"); }),
    testCommand("-testdmi", "cl2_transceiverdmidatates",
                [] { return cl2_gen_test(CNADIAG_TransceiverDMIDataTest, "Transceiver DMI Data Test"); }),
    loopbackCommand<CNA_TEST_INTERNAL_LOOPBACK>("-intloopback", "cl2_intloopback"),
    loopbackCommand<CNA_TEST_EXTERNAL_LOOPBACK>("-extloopback", "cl2_extloopback"),
    {.key = "-loopback", .name = "cl2_loopback", .params = [](Words) { return portGuard(); }, .handler = noAction},
    {.key = "-ping", .name = "cl2_ping", .params = behindPortGuard<cl2_ping_params>, .handler = cl2_ping},
    {.key = "-beacon",
     .name = "cl2_beacon",
     .params = behindPortGuard<cl2_beacon_params>,
     .handler = cl2_beacon,
     .changes = alwaysChanges},
    {.key = "-beacon_status",
     .name = "cl2_beacon_status",
     .params = behindPortGuard<cl2_beacon_status_params>,
     .handler = cl2_beacon_status},
    {.key = "-mvdiag", .params = mvdiag_store_args, .handler = mvdiag_process},
};

} // namespace

CommandTable diagnosticCommands()
{
    return kCommands;
}

Status storeLoopbackWords(std::string_view numberOfTests, std::string_view onError)
{
    const Status status = storeWord(PORTPARAM_LOOPBACK_NUMBER_OF_TESTS, numberOfTests);
    return status != CLI_ERR_NONE ? status : storeWord(PORTPARAM_LOOPBACK_ON_ERROR, onError);
}

Status runDiagnosticHandler(std::string_view key)
{
    const CommandRow& command = *std::ranges::find(kCommands, key, &CommandRow::key);
    traceEntry(command.name);
    return command.handler();
}
