#include "vantrel/commands/mvdiagOptions.h"

#include "core/scoped.h"
#include "framework/appParamTbl.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/diagnosticCommands.h"
#include "vantrel/display/portList.h"
#include "vantrel/menus/diagnosticActions.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/program.h"
#include "vantrel/support/words.h"

#include <algorithm>
#include <cstdio>

namespace {

using Role = MvdiagOption::Role;
using Needs = MvdiagOption::Needs;

std::span<const MvdiagOption> options();

// Asks about the selected port, or about the current one while none is selected.
bool isOffered(Needs needs, bool explain = false)
{
    const int selected = mvdiag_state.selected.instance;
    const ScopedValue current{pglob.currentInstance, selected >= 0 ? selected : pglob.currentInstance};
    switch (needs) {
    case Needs::InternalLoopback:
        return !CNA_is_internal_loopback_suppressed_mvdiag(explain);
    case Needs::ExternalLoopback:
        return !CNA_is_external_loopback_suppressed_mvdiag(explain);
    case Needs::AnyLoopback:
        return !CNA_is_internal_loopback_suppressed_mvdiag(explain) ||
               !CNA_is_external_loopback_suppressed_mvdiag(explain);
    case Needs::Nothing:
        break;
    }
    return true;
}

// Names the port and its host interface, and answers that interface; null when it has none.
const InterfaceRecord* introduce(const Port& port, TraceLevel level)
{
    dsp_display_port_line(port, level);
    const InterfaceRecord* const found = nicadapter_findInterfaceByName(port.interfaceName(), pglob.pinterfaces);
    if (found != nullptr)
        printAt(level, "    Interface: MAC: %17s Description: \"%s\"\n", nicadapter_MACADDRToStr(found->MacAddr),
                found->Description);
    return found;
}

Status mvdiag_action_interface(std::string_view value)
{
    const std::string_view wanted = trim(value.substr(0, kMaxParamTextLength));
    mvdiag_state.selected = {};
    if (!hasCurrentPort())
        return reportNoPorts();

    for (const Port& port : allPorts()) {
        const InterfaceRecord* const found = introduce(port, TraceLevel::Debug);
        if (found == nullptr)
            continue;
        trace("Comparing %s with %s\n", wanted, found->Description);
        if (textOf(found->Description) == wanted) {
            mvdiag_state.selected = {std::string{wanted}, port.instance};
            return CLI_ERR_NONE;
        }
    }
    // The interface may be that of a port that could not be read.
    if (anyPortUnread())
        return reportUnreadPorts();
    printWarning("No port has the interface \"%s\"; -mvdiag -vi lists them.\n", wanted);
    return CLI_ERR_CLI_INV;
}

// The range is the loopback tests' to check.
Status mvdiag_action_count(std::string_view value)
{
    if (!fitsNumber(value))
        return CLI_ERR_CLI_INV;
    mvdiag_state.loopCount = toNumber(value);
    return CLI_ERR_NONE;
}

Status runAction(Status (*menuAction)())
{
    cfi_setInstParam(mvdiag_state.selected.instance);
    return menuAction();
}

Status runCommand(std::string_view key)
{
    cfi_setInstParam(mvdiag_state.selected.instance);
    return runDiagnosticHandler(key);
}

Status runLoopback(Needs kind, std::string_view key)
{
    if (!isOffered(kind, true) || storeLoopbackWords(std::to_string(mvdiag_state.loopCount), "0") != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    return runCommand(key);
}

bool mvdiag_is_suppressed(std::string_view shortForm)
{
    return std::ranges::any_of(mvdiag_state.suppressed, [shortForm](const std::string& entry) {
        trace("Comparing %s with %s", shortForm, entry);
        trace(entry == shortForm ? Format{" SAME \n"} : Format{" Not SAME \n"});
        return entry == shortForm;
    });
}

// A loopback test that the port does not offer is passed over in silence. The group answers the status of its first
// test that failed, which says why.
Status runGroup(bool withOtherTests, Format announcement)
{
    Status result = CLI_ERR_NONE;
    for (const MvdiagOption& test : options()) {
        const bool belongs = test.role == Role::DefaultTest || (withOtherTests && test.role == Role::OtherTest);
        if (!belongs || !isOffered(test.needs))
            continue;
        trace(announcement, test.shortForm);
        if (mvdiag_is_suppressed(test.shortForm))
            print("Skipping (user request): %s\n", test.title);
        else
            result = firstFailure(result, mvdiag_run_test(test));
    }
    return result;
}

Status mvdiag_action_all()
{
    return runGroup(true, "(all option)Trying to run a test %s\n");
}

Status mvdiag_action_default()
{
    return runGroup(false, "(default option)Trying to run a test %s\n");
}

Status mvdiag_action_version()
{
    print("Morvek Diagnostic Tool: MVDiag version: %s\n", app_getProgramVersion());
    std::fflush(nullptr);
    return CLI_ERR_NONE;
}

Status viewInterface(int instance)
{
    const Port port = *findPort(instance);
    const InterfaceRecord* const found = introduce(port, TraceLevel::User);
    InterfaceRecord queried{};
    const Status status = cnaGetInterface(port.interfaceName().c_str(), &queried);
    if (status == CLI_ERR_NONE && found != nullptr)
        print("    Interface ID: \"%s\"\n", found->Description);
    return status;
}

Status mvdiag_action_viewinterfaces()
{
    return displayEachPort({.combine = Combine::LastFailure}, viewInterface);
}

Status testPort(int instance)
{
    constexpr Format kRule = "===========================================\n";
    print(kRule);
    const InterfaceRecord* const found = introduce(*findPort(instance), TraceLevel::User);
    print(kRule);

    const std::string name = found != nullptr ? std::string{textOf(found->Description)} : std::to_string(instance + 1);
    if (found != nullptr)
        mvdiag_state.selected.interfaceName = name;
    mvdiag_state.selected.instance = instance;

    const Status status = mvdiag_action_all();
    print(status == CLI_ERR_NONE ? Format{"Success for %s\n"} : Format{"FAILURE for %s\n"}, name);
    return status;
}

Status mvdiag_action_adapterstests()
{
    if (!hasCurrentPort())
        return reportNoPorts();

    const MvdiagState::Selection chosen = mvdiag_state.selected;
    const Status status = forEachPort({.combine = Combine::FirstFailure}, testPort);
    // The tests that follow are still meant for the port that "-i" named.
    if (!chosen.interfaceName.empty())
        mvdiag_state.selected = chosen;

    print(status == CLI_ERR_NONE ? Format{"Success for ALL Ports\n"} : Format{"FAILURE for ALL or some Ports\n"});
    return status;
}

constexpr MvdiagOption exclusion(std::string_view shortForm, std::string_view longForm, std::string_view usage,
                                 Needs needs = Needs::Nothing)
{
    return {.shortForm = shortForm, .longForm = longForm, .role = Role::Exclusion, .usage = usage, .needs = needs};
}

// In the order of the help, which is also the order in which a group runs its tests.
constexpr MvdiagOption kOptions[] = {
    {.shortForm = "-i",
     .longForm = "--interface",
     .role = Role::Setting,
     .usage = "    -i --interface inf  Set inf to work with; inf:[eth1, eth2, etc]",
     .set = mvdiag_action_interface},
    {.shortForm = "-a",
     .longForm = "--all",
     .role = Role::Group,
     .title = "Perform all test, regardless of default",
     .usage = "    -a, --all       : Perform all test, regardless of default",
     .action = mvdiag_action_all},
    {.shortForm = "-D",
     .longForm = "--default",
     .role = Role::Group,
     .title = "Perform Default tests only",
     .usage = "    -D, --default   : Perform Default tests only.",
     .action = mvdiag_action_default},
    {.shortForm = "-R",
     .longForm = "--CRegs",
     .role = Role::DefaultTest,
     .title = "Control Registers test (default)",
     .usage = "    -R, --CRegs     : Control Registers test (default)",
     .action = [] { return runCommand("-testregister"); }},
    {.shortForm = "-F",
     .longForm = "--FLASH",
     .role = Role::DefaultTest,
     .title = "FLASH Test (default)",
     .usage = "    -F, --FLASH     : FLASH Test (default)",
     .action = [] { return runAction(CNADIAG_FlashTest); }},
    {.shortForm = "-I",
     .longForm = "--IRQS",
     .role = Role::DefaultTest,
     .title = "Interrupt Test (default)",
     .usage = "    -I, --IRQS      : Interrupt Test (default)",
     .action = [] { return runCommand("-testinterrupt"); }},
    {.shortForm = "-S",
     .longForm = "--LinkSt",
     .role = Role::DefaultTest,
     .title = "Link Status Test (default)",
     .usage = "    -S, --LinkSt    : Link Status Test (default)",
     .action = [] { return runAction(CNADIAG_LinkTest); }},
    {.shortForm = "-L",
     .longForm = "--IntLB",
     .role = Role::DefaultTest,
     .title = "Internal loop-back Test (default)",
     .usage = "    -L, --IntLB     : Internal loop-back Test (default)",
     .needs = Needs::InternalLoopback,
     .action = [] { return runLoopback(Needs::InternalLoopback, "-intloopback"); }},
    {.shortForm = "-H",
     .longForm = "--Hw",
     .role = Role::DefaultTest,
     .title = "Hardware test (default)",
     .usage = "    -H, --Hw        : Hardware test (default)",
     .action = [] { return runCommand("-testhw"); }},
    {.shortForm = "-l",
     .longForm = "--LED",
     .role = Role::DefaultTest,
     .title = "LED Test (default)",
     .usage = "    -l, --LED       : LED Test (default)",
     .action = [] { return runCommand("-testled"); }},
    exclusion("-nR", "--noCRegs", "   -nR, --noCRegs   : No Control Registers Test(Combine -D or -a)"),
    exclusion("-nF", "--noFLASH", "   -nF, --noFLASH   : No FLASH Test(Combine -D or -a)"),
    exclusion("-nI", "--noIRQS", "   -nI, --noIRQS    : No Interrupt Test(Combine -D or -a)"),
    exclusion("-nS", "--noLinkSt", "   -nS, --noLinkSt  : No Link Status Test(Combine -D or -a)"),
    exclusion("-nL", "--noIntLB", "   -nL, --noIntLB   : No Internal Loop-back Test(Combine -D or -a)",
              Needs::InternalLoopback),
    exclusion("-nH", "--noHw", "   -nH, --noHw      : No Hardware test(Combine -D or -a)"),
    exclusion("-nl", "--noLED", "   -nl, --noLED     : No LED Test(Combine -D or -a)"),
    {.shortForm = "-E",
     .longForm = "--ExtLB",
     .role = Role::OtherTest,
     .title = "External Full Duplex loop-back Test",
     .usage = "   -E,  --ExtLB     : External Full Duplex loop-back Test",
     .needs = Needs::ExternalLoopback,
     .action = [] { return runLoopback(Needs::ExternalLoopback, "-extloopback"); }},
    {.shortForm = "-c",
     .longForm = "--count",
     .role = Role::Setting,
     .usage = "    -c, --count     : Number of Loops for external/internal loop-back Test(with -E/-L option)",
     .needs = Needs::AnyLoopback,
     .set = mvdiag_action_count},
    {.shortForm = "-h",
     .longForm = "--help",
     .role = Role::Information,
     .usage = "    -h, --help      : prints this help message",
     .action = mvdiag_action_help},
    {.shortForm = "-v",
     .longForm = "--version",
     .role = Role::Information,
     .usage = "    -v, --version   : Displays version Info",
     .action = mvdiag_action_version},
    {.shortForm = "-vi",
     .longForm = "--viewInterfaces",
     .role = Role::AllPorts,
     .title = "View available ports interfaces",
     .usage = "   Extended option:\n"
              "   -vi, --viewInterfaces  : Displays available Morvek Port Interfaces  (view interfaces)",
     .action = mvdiag_action_viewinterfaces},
    {.shortForm = "-z",
     .longForm = "--adapterstests",
     .role = Role::AllPorts,
     .title = "Run all tests for all adapters",
     .usage = "   -z, --adapterstests    : Run all tests for all adapters",
     .action = mvdiag_action_adapterstests},
};

std::span<const MvdiagOption> options()
{
    return kOptions;
}

} // namespace

const MvdiagOption* mvdiag_find_option(std::string_view word)
{
    const auto* const found = std::ranges::find_if(
        kOptions, [word](const MvdiagOption& option) { return option.shortForm == word || option.longForm == word; });
    return found != std::end(kOptions) ? found : nullptr;
}

Status mvdiag_run_test(const MvdiagOption& option)
{
    print("============== TEST: %s ==============\n", option.title);
    print("About to run test: %s\n", option.title);
    const Status status = option.action();
    if (status == CLI_ERR_NONE)
        print("Successfully executed test: %s\n", option.title);
    else
        printError("Failed to execute test: %s\n", option.title);
    return status;
}

Status mvdiag_action_help()
{
    mvdiag_action_version();
    print("\nUsage: mvdiag [command-options-and-arguments]\n\n  where command is:\n\n");
    for (const MvdiagOption& option : kOptions)
        if (isOffered(option.needs))
            print("%s\n", option.usage);
    print("\n");
    std::fflush(nullptr);
    return CLI_ERR_NONE;
}
