// The commands that set and show the memory parity checks.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/adapter/portLoop.h"
#include "vantrel/settings/parity.h"
#include "vantrel/support/words.h"

#include <algorithm>
#include <optional>

namespace {

ParityRequest parsedRequest;

std::optional<bool> enableOrDisable(std::string_view value)
{
    if (equalsIgnoreCase(value, "enable"))
        return true;
    if (equalsIgnoreCase(value, "disable"))
        return false;
    return std::nullopt;
}

std::optional<bool> yesOrNo(std::string_view value)
{
    if (equalsIgnoreCase(value, "yes") || equalsIgnoreCase(value, "y"))
        return true;
    if (equalsIgnoreCase(value, "no") || equalsIgnoreCase(value, "n"))
        return false;
    return std::nullopt;
}

struct ParitySwitch {
    Keyword key;
    bool ParityRequest::*field;
    std::optional<bool> (*parse)(std::string_view value);
    bool namesCheck;
};

constexpr ParitySwitch kSwitches[] = {
    {{"data"}, &ParityRequest::data_parity, enableOrDisable, true},
    {{"instruct"}, &ParityRequest::instruction_parity, enableOrDisable, true},
    {{"reset"}, &ParityRequest::reset_card, yesOrNo, false},
};

void parity_print_args(Words words)
{
    trace("Args cnt: %d \n", words.size());
    for (std::size_t index = 0; index < words.size(); ++index)
        trace("argv[%d]=\"%s\"\n", index, words[index]);
}

void parity_print_usage()
{
    print("Parity Usage: \n");
    print(
        "  -parity     <cna_port_inst> <data=enable|disable>  <instruct=enable|disable>  [reset=yes|no] // Set parity \n");
    print("               NOTE: default: reset=no, if not specified\n");
    print("\n");
    print("  -parityinfo   // Display parity information\n");
    print("\n");
}

// Stores one key=value word in the request. Null when the word is refused.
const ParitySwitch* takeSwitch(std::string_view word, ParityRequest& request)
{
    if (word.find('=') == std::string_view::npos) {
        print("Suspected arg: %s\n", word);
        return nullptr;
    }
    const std::vector<std::string_view> pair = splitTokens(word, "=");
    if (pair.size() < 2)
        return nullptr;

    const auto* known = std::ranges::find_if(kSwitches, [&](const ParitySwitch& row) { return row.key(pair[0]); });
    if (known == std::end(kSwitches)) {
        print("Invalid switch following -parity\n");
        return nullptr;
    }
    const std::optional<bool> value = known->parse(pair[1]);
    if (!value) {
        print("Invalid value %s following %s switch\n", pair[1], pair[0]);
        return nullptr;
    }
    request.*known->field = *value;
    return known;
}

Status parity_parse_args(Words words, ParityRequest& request)
{
    request = {};
    parity_print_args(words);
    if (words.empty())
        return CLI_ERR_CLI_INV;
    if (!nutils_is_decimal_string(words.front())) {
        print("Invalid port instance: %s; Expecting digits.\n", words.front());
        return CLI_ERR_CLI_PORTINV;
    }
    request.port_index = toNumber(words.front()) - 1;

    bool checkNamed = false;
    for (const std::string& word : words.subspan(1)) {
        const ParitySwitch* taken = takeSwitch(word, request);
        if (taken == nullptr)
            return CLI_ERR_CLI_INV;
        checkNamed = checkNamed || taken->namesCheck;
    }
    if (!checkNamed) {
        print("One of the arguments: instruct or data must be used.\n");
        return CLI_ERR_CLI_INV;
    }
    return CLI_ERR_NONE;
}

Status cl2_parity_params(Words words)
{
    const Status status = parity_parse_args(words, parsedRequest);
    if (status != CLI_ERR_NONE)
        parity_print_usage();
    return status;
}

Status cl2_parity()
{
    return parity_set_parity(parsedRequest);
}

Status cl2_parityinfo_params(Words words)
{
    parity_print_args(words);
    return CLI_ERR_NONE;
}

Status cl2_parityinfo()
{
    return forEachPort({.makeCurrent = true, .failure = kFailed}, parity_display_info_by_instance);
}

constexpr CommandRow kCommands[] = {
    {.key = "-parity",
     .name = "cl2_parity",
     .params = cl2_parity_params,
     .handler = cl2_parity,
     .changes = alwaysChanges},
    {.key = "-parityinfo", .name = "cl2_parityinfo", .params = cl2_parityinfo_params, .handler = cl2_parityinfo},
};

} // namespace

CommandTable parityCommands()
{
    return kCommands;
}
