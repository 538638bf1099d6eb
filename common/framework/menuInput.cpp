/*
 * Reads the user's typed answers and decides whether output is followed by a pause. Answers pass
 * through one traced line reader, which the file name prompt calls with its own limit. A pause
 * depends on a stored option that starts out absent, on library mode and on the prompt switch.
 */
#include "framework/menuInput.h"

#include "core/appConfig.h"
#include "core/console.h"
#include "core/core.h"
#include "core/modes.h"
#include "core/scoped.h"

namespace {

// Absent until "-PA" is given or the host sets its output routing.
std::optional<bool> pauseOption;

} // namespace

std::optional<std::string> menu_readLine(std::size_t maxLength)
{
    std::optional<std::string> line = readConsoleLine(maxLength);
    if (line)
        trace("\nUser entered: \"%s\"\n", *line);
    else
        trace("User entered: ENTER\n");
    return line;
}

FileNameAnswer menu_readFileName()
{
    // One character more than fits tells a name that fits from one that does not.
    std::optional<std::string> line = menu_readLine(kFileNameAnswer + 1);
    if (!line || line->size() <= kFileNameAnswer)
        return {.name = std::move(line)};
    printError(kInvalidFileName);
    return {.tooLong = true};
}

void menu_pause()
{
    if (!library_mode_flag || library_pause)
        Core_Pause();
}

void cfi_setPause(bool on)
{
    pauseOption = on;
}

bool cfi_checkPause()
{
    // Outside library mode it is enough that the option was given; in library mode its value has
    // to be true as well.
    return pauseOption.has_value() && (!library_mode_flag || *pauseOption);
}

void pauseAfterOutput()
{
    if (cfi_checkPause() && !no_prompt_mode)
        menu_pause();
}

Status pauseAfterOutput(Status status)
{
    pauseAfterOutput();
    return status;
}

void menu_printText(Format position, std::string_view text)
{
    const ScopedValue menuItem{cfgn_trace_struct.menu_item, true};
    const ScopedValue level{cfgn_trace_struct.van_trel_trace_level.value, 0};
    const ScopedValue console{cfgn_trace_struct.van_trel_trace_output_console.value, true};
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    print(Format{"%s", position.line, position.file}, text);
}
