#include "vantrel/commands/clFuncs.h"

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/words.h"

Status portGuard()
{
    // A command may name another port than the current one that could not be read.
    if (hasCurrentPort() || currentPortUnreadAmongOthers())
        return CLI_ERR_NONE;
    // The library has ports all the same, which could not be read.
    return anyPortUnread() ? reportUnreadPorts() : CLI_ERR_CLI_NO_PORT;
}

Status reportingPortGuard()
{
    if (!hasCurrentPort() && !anyPortUnread())
        print("No HBAs were discovered.\n");
    return portGuard();
}

Status selectPortWord(std::string_view word)
{
    if (!nutils_is_decimal_string(word))
        return CLI_ERR_CLI_PORTINV;
    const int instance = toNumber(word) - 1;
    if (isUnreadInstance(instance))
        return reportUnreadInstance(instance);
    if (!findPort(instance))
        return CLI_ERR_CLI_NO_PORT;
    cfi_setInstParam(instance);
    return CLI_ERR_NONE;
}

Status asInvalidWord(Status status)
{
    return status == CLI_ERR_NONE || status == CLI_ERR_CLI_PORTOPEN ? status : CLI_ERR_CLI_INV;
}

Status selectPortOrAllWord(std::string_view word)
{
    if (!nutils_is_all(word))
        return selectPortWord(word);
    clearOption(Option::Port);
    return CLI_ERR_NONE;
}

Status cl2_validate_port_args(Words words)
{
    if (words.empty())
        return CLI_ERR_NONE;
    return words.size() == 1 ? selectPortWord(words.front()) : CLI_ERR_CLI_INV;
}

Status cl2_validate_port_args_when_no_args_needed(Words words)
{
    if (words.empty())
        return CLI_ERR_NONE;
    print("Unexpected argument.\n");
    return CLI_ERR_CLI_INV;
}

Status noAction()
{
    return CLI_ERR_NONE;
}
