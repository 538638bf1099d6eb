/*
 * Turns typed text into typed parameter values, and shows current values as text in prompts. A
 * row's set handler stores the value first and its check then judges what was stored; the prompts
 * here go through that pair in that order. A refused conversion leaves the row's value empty, and
 * that emptiness is how the default setters recognise a failure.
 */
#include "framework/paramEntry.h"

#include "framework/menuInput.h"

#include <algorithm>

namespace {

// What the engine answers for a row that cannot hold a value.
constexpr Status kNoStorage = 201;

constexpr std::size_t kMaxFileNameLength = 260;
constexpr std::size_t kMaxRowsFreed = 64;

ParamValue toOnOff(std::string_view text)
{
    // Only these exact lower-case words count: "ON" or "yes" gives an empty value, which
    // paramEntry_set turns into a refusal.
    if (text != "on" && text != "off")
        return {};
    return text == "on" ? kParamOn : kParamOff;
}

ParamValue toWideText(std::string_view text)
{
    std::wstring wide;
    // Each byte is widened through unsigned char, so 0xE9 becomes 0x00E9 and not a negative number
    // carried into the wide character. Multibyte sequences are not decoded.
    for (const char character : text.substr(0, kMaxParamTextLength))
        wide += static_cast<wchar_t>(static_cast<unsigned char>(character));
    return wide;
}

ParamValue toAddress(std::string_view bytes)
{
    // Starting from zeros matters for short input: 6 bytes leave the last 10 at 0. Anything beyond
    // 16 bytes is cut, because the copy must not run past the array.
    ParamAddress address{};
    std::ranges::copy(bytes.substr(0, address.size()), address.begin());
    return address;
}

ParamValue convert(std::string_view text, ParamValueKind kind)
{
    using enum ParamValueKind;
    switch (kind) {
    case Integer:
    case KeptInteger:
        return consistsOf(text, kDigits) ? ParamValue{toNumber(text)} : ParamValue{};
    case Text:
    case KeptText:
        // A cut text would be taken for what the user typed.
        return text.size() <= kMaxParamTextLength ? ParamValue{std::string{text}} : ParamValue{};
    case WideText:
    case KeptWideText:
        return toWideText(text);
    case OnOff:
    case KeptOnOff:
        return toOnOff(text);
    case Flag:
    case KeptFlag:
        // The text is not looked at: naming the flag is what sets it.
        return 1;
    case Address:
    case SecondAddress:
        return toAddress(text);
    case Pointer:
    case None:
        break;
    }
    return {};
}

bool survivesFreeing(ParamValueKind kind)
{
    using enum ParamValueKind;
    constexpr std::array kKept{WideText, None, KeptInteger, KeptOnOff, KeptText, KeptWideText, KeptFlag};
    return std::ranges::find(kKept, kind) != kKept.end();
}

Status storeWhole(ParamRow& row, std::string_view text, std::size_t maxLength, Status refusal)
{
    // The value is assigned in both cases, so a refused text also wipes an earlier one. With a
    // limit of 260, a text of 261 characters leaves the row empty and gives the refusal.
    row.value = text.size() <= maxLength ? ParamValue{std::string{text}} : ParamValue{};
    return row.given() ? CLI_ERR_NONE : refusal;
}

template <typename T>
std::optional<T> stored(const ParamValue& value)
{
    const T* const held = std::get_if<T>(&value);
    return held != nullptr ? std::optional<T>{*held} : std::nullopt;
}

} // namespace

std::optional<std::string> ParamRow::text() const
{
    return stored<std::string>(value);
}

std::optional<std::int32_t> ParamRow::number() const
{
    return stored<std::int32_t>(value);
}

Status paramEntry_set(ParamRow& row, std::string_view text)
{
    if (row.readOnly || row.kind == ParamValueKind::Pointer || row.kind == ParamValueKind::None) {
        row.value = {};
        return kNoStorage;
    }
    row.value = convert(text, row.kind);
    return row.given() ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

Status paramEntry_setFileName(ParamRow& row, std::string_view text)
{
    return storeWhole(row, text, kMaxFileNameLength, CLI_ERR_CLI_INVFILE);
}

Status paramEntry_setList(ParamRow& row, std::string_view text)
{
    return storeWhole(row, text, kMaxParamTextLength, CLI_ERR_CLI_INV);
}

LibraryStatus paramEntry_setAndCheck(ParamRow& row, std::string_view text)
{
    if (row.set == nullptr)
        return CLI_ERR_CLI_INV;
    // The value is already stored when the check runs, and a failing check does not remove it; a
    // caller that must not keep it has to free it.
    if (const Status status = row.set(row, text); status != CLI_ERR_NONE)
        return status;
    if (row.check == nullptr)
        return CLI_ERR_NONE;
    return row.check(row);
}

Status paramEntry_read(ParamRow& row)
{
    printMenu("%s : ", row.label);
    const std::optional<std::string> answer = menu_readLine();
    if (!answer)
        return CLI_ERR_CLI_INV;
    return paramEntry_setAndCheck(row, *answer);
}

Status paramEntry_findByName(ParamTable table, std::string_view name, ParamRow*& found)
{
    found = nullptr;
    const auto row = std::ranges::find_if(table, [name](const ParamRow& candidate) {
        // A row without a second name has an empty keyword, which an empty search name would
        // otherwise match.
        return !name.empty() && (candidate.keyword == name || candidate.name == name);
    });
    // The first match decides, and an internal row gets the same answer as an unknown name.
    // `found` stays null on every failing return.
    if (row == table.end() || row->group == kInternalGroup) {
        trace("DBG:%s is not a settable parameter for this table\n.\n", name);
        return CLI_ERR_CLI_INV;
    }
    if (row->readOnly)
        return CLI_ERR_CLI_RO_PARAM;
    found = &*row;
    return CLI_ERR_NONE;
}

void paramEntry_freeValue(ParamRow& row)
{
    if (!survivesFreeing(row.kind))
        row.value = {};
}

void paramEntry_freeAllValues(ParamTable table)
{
    // Asking first() for more rows than the span holds is undefined, hence the smaller of the two
    // sizes: a table of 10 rows has all 10 visited.
    std::ranges::for_each(table.first(std::min(table.size(), kMaxRowsFreed)), paramEntry_freeValue);
}

Status CNA_getCharVal(const ParamRow& row, ParamTarget target, std::string& text)
{
    text.clear();
    if (row.get == nullptr)
        return CLI_ERR_CLI_INV;
    // A row that has nothing to show for this record is shown empty; one whose value could not be read is not shown.
    const Status status = row.get(row, target, text);
    return isLibraryFailure(status) ? status : CLI_ERR_NONE;
}

Status CNA_readParam_gen(ParamTarget target, ParamRow& row, Format prompt, std::string_view lead)
{
    std::string current;
    if (const Status status = CNA_getCharVal(row, target, current); status != CLI_ERR_NONE)
        return status;

    print("%s%s", lead, formatText(prompt, current));
    // The end of the input becomes an empty answer, so it keeps the current value just as a bare
    // Enter does.
    const std::string answer = menu_readLine(kLongAnswer).value_or("");
    if (answer.empty())
        return kValueKept;
    const Status status = paramEntry_setAndCheck(row, answer);
    if (status == CLI_ERR_NONE)
        return CLI_ERR_NONE;
    // The set handler may have stored the value before the check refused it, so it is dropped
    // here, unless the row's kind survives freeing.
    paramEntry_freeValue(row);
    // A check that could not ask the port is no verdict on the value.
    if (isLibraryFailure(status)) {
        printError("Unable to tell whether %s can take the value %s.\n", row.name, answer);
        return status;
    }
    printError("CNA parameter value %s invalid for %s.\n", answer, row.name);
    return CLI_ERR_CLI_INV;
}
