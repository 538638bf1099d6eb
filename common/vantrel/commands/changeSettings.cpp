#include "vantrel/commands/changeSettings.h"

#include "core/scoped.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/namePairs.h"
#include "vantrel/settings/applySettings.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/settings/portParams.h"
#include "vantrel/settings/portSupport.h"

namespace {

constexpr Status kUnsupported = CLI_ERR_CLI_PARAM_CONFIG_UNSUPPORTED_ERROR;
constexpr Status kNotSaved = CLI_ERR_CLI_PARAM_CONFIG_SETTING_ERROR;

// The rows that "-n" applies. They are emptied when it ends, or the next "-n" would give their values to its port too.
constexpr std::uint32_t kAppliedGroups = kPortAliasGroup | kPortPropertyGroup;

constexpr PortLoop kChangingPort{.banner = "=== Changing Values for %lld. CNA Port Index ===\n", .spaced = true};

LibraryStatus setPortParam(std::string_view name, std::string_view value)
{
    if (const std::optional<std::string_view> renamed = conf_rename_deprecated_param_name(name)) {
        trace("Renamed deprecated name %s TO %s.\n", name, *renamed);
        name = *renamed;
    }

    ParamRow* row = nullptr;
    if (const Status status = paramEntry_findByName(PortParam, name, row); status != CLI_ERR_NONE)
        return status;
    const LibraryStatus status = paramEntry_setAndCheck(*row, value);
    if ((row->group & (kAppliedGroups | kAlternateEntryGroup)) != 0)
        return status;

    // However good the value, nothing would write it.
    paramEntry_freeValue(*row);
    return firstFailure(status, LibraryStatus{kUnsupported});
}

Status cl2_setSPortParam(std::string_view name, std::string_view value)
{
    const LibraryStatus status = setPortParam(name, value);
    if (status == kUnsupported)
        print("Parameter %s is not supported for this adapter/port/OS.\n", name);
    else if (isUnreadSupport(status))
        printUnreadSupport(TraceLevel::User, name, "this adapter/port", status);
    else if (status != CLI_ERR_NONE)
        print("Parameter %s is invalid.\n\n", name);
    return status;
}

Status cl2_setSAdapterParam(std::string_view name, std::string_view value)
{
    return warnOfInvalidParameter(setParamByName(CnaParams, name, value), name);
}

// The values were checked for one port only; each port has its own say.
Status actionValidateNamesForMultipleParameters(int instance)
{
    Status result = CLI_ERR_NONE;
    for (const ParamRow* const row : rowsOfGroups(PortParam, kAppliedGroups)) {
        const LibraryStatus status = row->check(*row);
        if (status == CLI_ERR_NONE || !row->given())
            continue;
        if (status == kUnsupported)
            print("Parameter %s is not supported for %lld. CNA Port Index\n", row->name, instance + 1);
        else if (isUnreadSupport(status))
            printUnreadSupport(TraceLevel::User, row->name, formatText("%lld. CNA Port Index", instance + 1), status);
        else
            print("Parameter %s is invalid.\n", row->name);
        result = CLI_ERR_CLI_INV;
    }
    return result;
}

// Checks and uses each row of the group that holds a value, until one fails.
template <typename Use>
Status useGivenRows(ParamTable table, std::uint32_t group, Format failure, const Use& use)
{
    for (const ParamRow* const row : rowsOfGroups(table, group)) {
        if (!row->given())
            continue;
        Status status = row->check(*row);
        if (status == CLI_ERR_NONE)
            status = use(*row);
        if (status != CLI_ERR_NONE) {
            trace(failure);
            return status;
        }
    }
    return CLI_ERR_NONE;
}

Status actionSetForMultipleParameters(ParamTable table, int instance, std::uint32_t group)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    return useGivenRows(table, group, "DBG:error while calling actionSet\n",
                        [instance](const ParamRow& row) { return row.act(row, instance); });
}

Status actionPutForMultipleParameters(PortRecord& record)
{
    return useGivenRows(PortParam, kPortPropertyGroup, "DBG:error while calling actionPut\n",
                        [&record](const ParamRow& row) { return row.put(row, &record); });
}

void dump_CNAPortParams(ParamTable table)
{
    for (const ParamRow& row : table) {
        if (const std::optional<std::string> text = row.text()) {
            trace("DBG:%s\n", *text);
            print("%-25s : %s\n", row.name, *text);
        } else if (const std::optional<std::int32_t> state = row.number()) {
            trace("DBG:%s\n", *state == kParamOn ? "on" : "off");
        }
    }
}

Status applyHeldValues(int instance, bool waitFirst)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    if (const Status status = actionValidateNamesForMultipleParameters(instance); status != CLI_ERR_NONE)
        return status;
    if (waitFirst)
        conf_sleep_secs(1);

    Status status = actionSetForMultipleParameters(PortParam, instance, kPortAliasGroup);
    status += actionPutForMultipleParameters(findPort(instance)->record);
    status += conf_savePortConfiguration_by_instance(instance);
    dump_CNAPortParams(PortParam);
    return status;
}

// 0, 198 or 199.
Status changePort(int instance, bool asOneOfAll)
{
    printBanner(kChangingPort, instance);
    pglob.currentInstance = instance;

    const Status status = applyHeldValues(instance, asOneOfAll && instance > 0);
    if (status == CLI_ERR_NONE)
        print("Successfully saved configured value(s) for %lld. CNA Port Index ===\n", instance + 1);
    else if (status == kUnsupported && asOneOfAll)
        print("Parameter(s) are not supported for %lld. CNA Port Index ===\n", instance + 1);
    else
        print("Failed to save one or all values for %lld. CNA Port Index ===\n", instance + 1);
    return status == CLI_ERR_NONE || status == kUnsupported ? status : kNotSaved;
}

Status changeAllPorts()
{
    Status last = CLI_ERR_NONE;
    const Status result =
        forEachPort({.failure = kNotSaved}, [&last](int instance) { return last = changePort(instance, true); });
    return firstFailure(last, result);
}

Status changeAdapter(int instance)
{
    const Status status = actionSetForMultipleParameters(CnaParams, instance, kAdapterAliasGroup);
    dump_CNAPortParams(CnaParams);
    return status == CLI_ERR_NONE ? CLI_ERR_NONE : kNotSaved;
}

} // namespace

Status cl2_SETCNAPORTCFG_params(Words words)
{
    if (words.empty())
        return CLI_ERR_CLI_INV;
    if (const Status status = portGuard(); status != CLI_ERR_NONE)
        return status;

    // "-vtparconfig" leaves values in these rows, and they were not meant for this port.
    releasePortParams(kAppliedGroups);
    param_set_get_mask(false);
    const Status status = validateNamePairs(words, {selectPortWord, cl2_setSPortParam});
    if (status != CLI_ERR_NONE)
        releasePortParams(kAppliedGroups);
    return status;
}

Status cl2_SETCNAPORTCFG()
{
    const ScopeExit release{[] { releasePortParams(kAppliedGroups); }};
    param_set_get_mask(false);
    const std::optional<int> port = selectedPort();
    return port ? changePort(*port, false) : changeAllPorts();
}

Status cl2_validate_port_args_for_nh_or_ch_switch(Words words)
{
    if (words.size() == 1)
        return warnOfInvalidParameter(CLI_ERR_CLI_INV, words.front());
    return validateNamePairs(
        words, {.selectTarget = selectPortWord, .takePair = cl2_setSAdapterParam, .warnOfLeadingNumber = false});
}

Status cl2_SETCNACFG()
{
    if (const std::optional<int> port = selectedPort())
        return changeAdapter(*port);
    return forEachPort(
        {.banner = "=== Changing CNA Values for %lld. CNA Port Index ===\n", .spaced = true, .failure = kNotSaved},
        changeAdapter);
}
