// Reading the user's answers, printing prompts, and the pause after output.
#pragma once

#include "core/appTrace.h"

#include <optional>

// How many characters a prompt takes.
constexpr std::size_t kShortAnswer = 127;
constexpr std::size_t kLongAnswer = 255;
constexpr std::size_t kFileNameAnswer = 256;

// One line without its line end, cut to `maxLength` characters; nothing at end of input.
std::optional<std::string> menu_readLine(std::size_t maxLength = kShortAnswer);

constexpr Format kInvalidFileName = "That filename is invalid.\n";

// The answer to a prompt for a file. One longer than kFileNameAnswer is refused with kInvalidFileName rather than cut
// into the name of another file.
struct FileNameAnswer {
    std::optional<std::string> name; // nothing at the end of the input or for a refused answer
    bool tooLong = false;
};

FileNameAnswer menu_readFileName();

// "Press the Enter key to continue.", unless the host has switched pausing off.
void menu_pause();

// The state of the option "-PA": whether output is followed by a pause.
void cfi_setPause(bool on);
bool cfi_checkPause();

// What ends most displays and menu actions: a pause, when the options and the mode allow one.
void pauseAfterOutput();

// The same for a function's last line: hands `status` through.
Status pauseAfterOutput(Status status);

void menu_printText(Format position, std::string_view text);

// Prints a menu line or a prompt, which reaches the console wherever the configuration sends other output.
template <typename... Args>
void printMenu(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    menu_printText(format, formatText(format, args...));
}
