#include "vantrel/support/prompts.h"

#include "core/appTrace.h"
#include "core/text.h"
#include "framework/menuInput.h"

namespace {

struct QuestionStyle {
    Format prompt;
    Answer onEmpty;
    Answer onCancel;
    Answer onUnknown;
};

constexpr QuestionStyle kDefaultYes{
    .prompt = "%s (yes, no) [yes]: ", .onEmpty = Answer::Yes, .onCancel = Answer::No, .onUnknown = Answer::No};
constexpr QuestionStyle kDefaultYesWithCancel{.prompt = "%s (yes, no, cancel) [yes]: ",
                                              .onEmpty = Answer::Yes,
                                              .onCancel = Answer::Cancel,
                                              .onUnknown = Answer::Cancel};
constexpr QuestionStyle kDefaultNo{
    .prompt = "%s (yes, no) [no]: ", .onEmpty = Answer::No, .onCancel = Answer::No, .onUnknown = Answer::No};
constexpr QuestionStyle kDefaultNoWithCancel{.prompt = "%s (yes, no, cancel) [no]: ",
                                             .onEmpty = Answer::No,
                                             .onCancel = Answer::Cancel,
                                             .onUnknown = Answer::No};

Answer ask(const QuestionStyle& style, std::string_view question, Caller caller = {})
{
    traceEntry(caller);
    print(style.prompt, question);
    const std::string answer = toUpper(menu_readLine().value_or(""));
    if (answer.empty())
        return style.onEmpty;
    if (answer == "C" || answer.starts_with("CANCEL"))
        return style.onCancel;
    if (answer == "Y" || answer == "YES")
        return Answer::Yes;
    if (answer == "N" || answer == "NO")
        return Answer::No;
    return style.onUnknown;
}

} // namespace

Answer nutils_ProceedQuestion(std::string_view question)
{
    return ask(kDefaultYes, question);
}

Answer nutils_ProceedQuestion_with_Cancel(std::string_view question)
{
    return ask(kDefaultYesWithCancel, question);
}

Answer nutils_ProceedQuestion_NO_default(std::string_view question)
{
    return ask(kDefaultNo, question);
}

Answer nutils_ProceedQuestion_NO_default_with_Cancel(std::string_view question)
{
    return ask(kDefaultNoWithCancel, question);
}
