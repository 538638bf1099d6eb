#include "vantrel/commands/mvdiagTool.h"

#include "core/appTrace.h"
#include "vantrel/commands/mvdiagOptions.h"

namespace {

using Role = MvdiagOption::Role;
using Actions = std::vector<const MvdiagOption*>;

constexpr std::size_t kMaxSuppressed = 32;

// "-nR" excludes "-R".
void suppress(const MvdiagOption& exclusion)
{
    std::vector<std::string>& suppressed = mvdiag_state.suppressed;
    if (suppressed.size() == kMaxSuppressed)
        return;
    suppressed.push_back(formatText("-%c", exclusion.shortForm[2]));
    trace("Added %s to suppression table\n", suppressed.back());
}

// Applies the settings and the exclusions, wherever they stand, and collects the other options.
Status prepare(Words words, Actions& actions)
{
    for (auto word = words.begin(); word != words.end(); ++word) {
        const MvdiagOption* const option = mvdiag_find_option(*word);
        if (option == nullptr) {
            mvdiag_action_help();
            return CLI_ERR_CLI_INV;
        }

        if (option->role == Role::Exclusion) {
            suppress(*option);
        } else if (option->role != Role::Setting) {
            actions.push_back(option);
        } else if (++word == words.end() || word->starts_with('-')) {
            return CLI_ERR_CLI_INV;
        } else if (const Status status = option->set(*word); status != CLI_ERR_NONE) {
            return status;
        }
    }
    return CLI_ERR_NONE;
}

Status runInOrder(const Actions& actions)
{
    Status result = CLI_ERR_NONE;
    for (const MvdiagOption* const option : actions) {
        if (option->role == Role::Information)
            return firstFailure(option->action(), result);
        if (option->role != Role::AllPorts && mvdiag_state.selected.interfaceName.empty()) {
            printError("Interface must be specified with -i option. See help (-h) for details.\n");
            return CLI_ERR_CLI_INV;
        }
        if (const Status status = mvdiag_run_test(*option); status != CLI_ERR_NONE)
            result = status;
    }
    return result;
}

} // namespace

Status mvdiag_store_args(Words words)
{
    mvdiag_state = {.words = {words.begin(), words.end()}};
    for (std::size_t index = 0; index < words.size(); ++index)
        trace("argv[%lld]=%s\n", index, words[index]);
    if (!words.empty())
        return CLI_ERR_NONE;
    mvdiag_action_help();
    return CLI_ERR_CLI_INV;
}

Status mvdiag_process()
{
    if (mvdiag_state.words.empty())
        return CLI_ERR_CLI_INV;
    mvdiag_state.suppressed.clear();

    Actions actions;
    const Status status = prepare(mvdiag_state.words, actions);
    return status != CLI_ERR_NONE ? status : runInOrder(actions);
}
