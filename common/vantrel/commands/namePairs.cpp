#include "vantrel/commands/namePairs.h"

#include "vantrel/settings/portSupport.h"
#include "vantrel/support/words.h"

Status validateNamePairs(Words words, const PairSyntax& syntax)
{
    if (words.size() < 2)
        return CLI_ERR_CLI_INV;

    if (words.size() % 2 != 0) {
        if (const Status status = syntax.selectTarget(words.front()); status != CLI_ERR_NONE)
            return status;
        words = words.subspan(1);
    } else if (syntax.warnOfLeadingNumber && nutils_is_decimal_string(words.front())) {
        printWarning("Suspected %s parameter when even number of parameters.\n", words.front());
    }

    Status result = CLI_ERR_NONE;
    for (; !words.empty(); words = words.subspan(2)) {
        const Status status = syntax.takePair(words[0], words[1]);
        // A pair that the port could not judge is no bad input: the first such failure is the answer.
        if (isUnreadSupport(status))
            result = firstFailure(result == CLI_ERR_CLI_INV ? CLI_ERR_NONE : result, status);
        else if (status != CLI_ERR_NONE && result == CLI_ERR_NONE)
            result = CLI_ERR_CLI_INV;
    }
    return result;
}

LibraryStatus setParamByName(ParamTable table, std::string_view name, std::string_view value)
{
    ParamRow* row = nullptr;
    if (const Status status = paramEntry_findByName(table, name, row); status != CLI_ERR_NONE)
        return status;
    return paramEntry_setAndCheck(*row, value);
}

Status warnOfInvalidParameter(Status status, std::string_view name)
{
    if (status != CLI_ERR_NONE)
        printWarning("Parameter %s is invalid.\n", name);
    return status;
}
