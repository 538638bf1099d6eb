#include "framework/menu.h"

#include "core/appConfig.h"
#include "core/core.h"
#include "core/ossimpl.h"
#include "core/scoped.h"
#include "framework/menuInput.h"
#include "framework/upcalls.h"

#include <algorithm>

namespace {

// Of the innermost menu.
bool active = false;

// Answers the header's status.
Status menu_show(const MenuRecord& menu, Status (*header)())
{
    if (cfgn_trace_struct.van_trel_clear_screen.value)
        OSSClearScreen();
    trace("%s\n", menu.name);
    printMenu("%s\n\n", menu.title);
    const Status status = header();
    printMenu("\n");

    int number = 0;
    for (const CommandRow& item : menu.items)
        printMenu("%2d. %s\n", ++number, item.description);
    return status;
}

const CommandRow* menu_select(CommandTable items, std::string_view answer)
{
    if (consistsOf(answer, kDigits)) {
        const auto number = static_cast<std::size_t>(toNumber(answer));
        return number >= 1 && number <= items.size() ? &items[number - 1] : nullptr;
    }
    const auto item = std::ranges::find(items, toUpper(answer), &CommandRow::key);
    return item != items.end() && !answer.empty() ? &*item : nullptr;
}

} // namespace

Status menu_run(const MenuRecord& menu, Status (*header)())
{
    if (const Status status = menu.precondition != nullptr ? menu.precondition() : CLI_ERR_NONE; status != CLI_ERR_NONE)
        return pauseAfterOutput(status);

    const ScopedValue running{active, true};
    Status shown = CLI_ERR_NONE;
    while (active) {
        shown = firstFailure(shown, menu_show(menu, header));
        printMenu("%s: ", "enter selection");
        const std::optional<std::string> answer = menu_readLine();
        if (!answer) {
            printMenu("\n");
            break;
        }

        if (const CommandRow* const item = menu_select(menu.items, *answer)) {
            if (const Status refusal = cfi_checkRight(*item, {}); refusal != CLI_ERR_NONE) {
                pauseAfterOutput(refusal);
            } else {
                VLANS_forget_said_unread_list();
                item->handler();
            }
        } else {
            printError("Invalid input.\n");
            Core_Pause();
        }
    }
    return shown;
}

Status menu_exit()
{
    active = false;
    return CLI_ERR_NONE;
}
