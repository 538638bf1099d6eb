// Named, typed values that the user gives as an option, as a "name value" pair or at a prompt.
#pragma once

#include "core/appTrace.h"
#include "framework/libraryStatus.h"

#include <array>
#include <optional>

struct AdapterRecord;
struct PortRecord;
struct VirtualInterfaceRecord;

// How a text becomes a value. The "kept" kinds survive paramEntry_freeValue.
enum class ParamValueKind {
    Integer = 0,
    Text = 1,
    WideText = 2,
    OnOff = 3,
    Pointer = 4, // set by the program, never from a text
    None = 5,
    KeptInteger = 6,
    KeptOnOff = 7,
    KeptText = 8,
    KeptWideText = 9,
    Flag = 10,
    Address = 11,
    KeptFlag = 12,
    SecondAddress = 13,
};

// The stored numbers of the on/off kinds.
constexpr std::int32_t kParamOn = 1;
constexpr std::int32_t kParamOff = 2;

constexpr std::size_t kMaxParamTextLength = 127;

// The group of the rows that cannot be set by name.
constexpr std::uint32_t kInternalGroup = 0x80000000;

// What CNA_readParam_gen answers when the user keeps the value.
constexpr Status kValueKept = 44;

using ParamAddress = std::array<std::uint8_t, 16>;
using ParamValue = std::variant<std::monostate, std::int32_t, std::string, std::wstring, ParamAddress>;

// The record that a row's value is shown from and put into.
using ParamTarget = std::variant<PortRecord*, AdapterRecord*, VirtualInterfaceRecord*>;

struct ParamRow;

// Stores the text by the row's kind. A text is cut to 127 characters; a refused one leaves no value.
Status paramEntry_set(ParamRow& row, std::string_view text);

// For texts that would name something else if they were cut: a file name over 260 characters is refused with 110,
// a list over 127 with 100.
Status paramEntry_setFileName(ParamRow& row, std::string_view text);
Status paramEntry_setList(ParamRow& row, std::string_view text);

// A handler gets its row, so that one function can serve a whole family of rows.
struct ParamRow {
    std::uint32_t id = 0;
    std::string_view name;
    std::string_view keyword; // a second name
    std::string_view label;
    ParamValueKind kind = ParamValueKind::Text;
    bool readOnly = false;
    Status (*set)(ParamRow& row, std::string_view text) = paramEntry_set;
    // A check that has to ask the port answers the failure of that read, which the caller may print.
    LibraryStatus (*check)(const ParamRow& row) = nullptr;
    Status (*put)(const ParamRow& row, ParamTarget target) = nullptr;
    Status (*get)(const ParamRow& row, ParamTarget target, std::string& text) = nullptr;
    Status (*act)(const ParamRow& row, int instance) = nullptr;
    std::uint32_t group = kInternalGroup;
    ParamValue value;

    bool given() const { return !std::holds_alternative<std::monostate>(value); }

    // Nothing when no value of that type is stored.
    std::optional<std::string> text() const;
    std::optional<std::int32_t> number() const;
};

using ParamTable = std::span<ParamRow>;

// The row's `set`, then its `check`: the first status that is not 0.
LibraryStatus paramEntry_setAndCheck(ParamRow& row, std::string_view text);

// Prompts with the row's label, and sets and checks the answer.
Status paramEntry_read(ParamRow& row);

// Finds a row that the user may set: 100 for an unknown or internal name, 107 for a read-only row.
Status paramEntry_findByName(ParamTable table, std::string_view name, ParamRow*& found);

void paramEntry_freeValue(ParamRow& row);
void paramEntry_freeAllValues(ParamTable table);

// The row's current value in the target record, as the user would type it.
Status CNA_getCharVal(const ParamRow& row, ParamTarget target, std::string& text);

// Prompts with the current value, which `prompt` takes as its one argument, and sets and checks the answer.
// An empty answer gives kValueKept. `lead` stands before the prompt, as it is.
Status CNA_readParam_gen(ParamTarget target, ParamRow& row, Format prompt, std::string_view lead = {});
