// The yes/no questions that are asked before something is changed.
#pragma once

#include <string_view>

enum class Answer { Yes, No, Cancel };

// An empty line, like the end of the input, takes the default that the prompt shows in brackets.

// Default yes; an unknown answer is No.
Answer nutils_ProceedQuestion(std::string_view question);

// Default yes; an unknown answer is Cancel.
Answer nutils_ProceedQuestion_with_Cancel(std::string_view question);

// Default no; an unknown answer is No.
Answer nutils_ProceedQuestion_NO_default(std::string_view question);
Answer nutils_ProceedQuestion_NO_default_with_Cancel(std::string_view question);
