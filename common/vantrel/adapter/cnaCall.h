// The steps that the wrappers of the adapter library share. The trace names the function that calls them.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/recordMarks.h"

#include <algorithm>
#include <cstring>
#include <tuple>

// Loads the library unless it is loaded.
void loadOnDemand();

// Logs a failure and maps it; an unwritten answer becomes `unfilledRecord`.
LibraryStatus mapFailure(CNA_STATUS libraryStatus, Caller caller = {});
LibraryStatus mapFailure(LibraryAnswer answer, Caller caller = {});

// The same, except that one failure keeps its number because callers act on it.
LibraryStatus mapFailureExcept(CNA_STATUS kept, CNA_STATUS libraryStatus, Caller caller = {});
LibraryStatus mapFailureExcept(CNA_STATUS kept, LibraryAnswer answer, Caller caller = {});

// For a record that the library answered with success and left unfilled: a failure like one of its own, whose reason
// says so.
LibraryStatus unfilledRecord(Caller caller = {});

// Traces "<name>() function returns rc=..." and hands the status on.
Status traceResult(Status status, Caller caller = {});
LibraryStatus traceResult(LibraryStatus status, Caller caller = {});

// Traces the entry of a wrapper that changes the host; not 0 when the user may not do so.
Status beginChange(Caller caller = {});

// The whole of an ordinary wrapper.
template <typename Call>
LibraryStatus callLibrary(Call call, Caller caller = {})
{
    traceEntry(caller);
    return mapFailure(call(), caller);
}

// The whole of an ordinary wrapper that changes an adapter, a team, a VLAN or the flash.
template <typename Call>
LibraryStatus changeHost(Call call, Caller caller = {})
{
    if (const Status status = beginChange(caller); status != CLI_ERR_NONE)
        return status;
    return mapFailure(call(), caller);
}

// An output for the library to fill, with every byte cleared.
template <typename T>
T* zeroed(T& output)
{
    static_assert(std::is_trivial_v<T>);
    std::memset(&output, 0, sizeof output);
    return &output;
}

// All bits set: the mark of a field whose declaration says that no answer holds it.
template <typename T>
constexpr T kUnfilled = static_cast<T>(~T{});

// The place of a field that holds its mark: the field, or the first character of a text.
template <typename Field>
auto& markPlace(Field& field)
{
    if constexpr (std::is_array_v<Field>)
        return field[0];
    else
        return field;
}

// Clears a record for the library, and sets the fields of its `UnwrittenMark` to their mark.
template <typename T>
T* markedForAnswer(T& record)
{
    zeroed(record);
    std::apply(
        [&](auto... field) {
            ((markPlace(record.*field) = kUnfilled<std::remove_cvref_t<decltype(markPlace(record.*field))>>), ...);
        },
        UnwrittenMark<T>::fields);
    return &record;
}

// Whether the library left every mark of the record where it was, so that it did not write the record. A mark that is
// left while others were written is cleared, so that no mark reaches a display.
template <typename T>
bool leftUnwritten(T& record)
{
    if constexpr (std::tuple_size_v<std::remove_cvref_t<decltype(UnwrittenMark<T>::fields)>> == 0) {
        return false;
    } else {
        bool every = true;
        std::apply(
            [&](auto... field) {
                const auto check = [&](auto member) {
                    auto& place = markPlace(record.*member);
                    using Field = std::remove_cvref_t<decltype(place)>;
                    if (place == kUnfilled<Field>)
                        place = Field{};
                    else
                        every = false;
                };
                (check(field), ...);
            },
            UnwrittenMark<T>::fields);
        return every;
    }
}

// The whole of a wrapper that reads a record: `call(T*)` gets it marked as its type declares, or zeroed. A success
// that left every mark is an unwritten record; a record that a failure left is handed back cleared.
template <typename T, typename Call>
LibraryStatus readRecord(T& record, Call call, Caller caller = {})
{
    traceEntry(caller);
    const LibraryStatus status = mapFailure(call(markedForAnswer(record)), caller);
    const bool unwritten = leftUnwritten(record);
    if (status != CLI_ERR_NONE || unwritten)
        zeroed(record);
    return status == CLI_ERR_NONE && unwritten ? unfilledRecord(caller) : status;
}

// An ordinary wrapper whose answer fills the given words, each of which no answer holds with all bits set (the caller
// says why): each is marked before the call, and an answer of 0 that left one of them marked fails as
// `unfilledRecord`. No mark is left behind for the caller.
template <typename Field, typename Call>
LibraryStatus callMarked(std::initializer_list<Field*> fields, Call call, Caller caller = {})
{
    for (Field* const field : fields)
        *field = kUnfilled<Field>;
    const LibraryStatus status = callLibrary(call, caller);
    bool untouched = false;
    for (Field* const field : fields) {
        if (*field == kUnfilled<Field>) {
            untouched = true;
            *field = Field{};
        }
    }
    return status == CLI_ERR_NONE && untouched ? unfilledRecord(caller) : status;
}

// The length of a buffer or a list as the library takes it.
template <typename Range>
std::uint32_t lengthOf(const Range& range)
{
    return static_cast<std::uint32_t>(std::size(range));
}

// Lets `call(std::uint8_t*)` fill a flag, which is set when it is not zero. Any byte is an answer.
template <typename Call>
CNA_STATUS fillFlag(bool& flag, Call call)
{
    std::uint8_t byte = 0;
    const CNA_STATUS status = call(&byte);
    flag = status == CNA_STATUS_SUCCESS && byte != 0;
    return status;
}

// Lets `call(char*, size)` fill a text of at most `Size` bytes.
template <std::uint32_t Size, typename Call>
CNA_STATUS fillText(std::string& text, Call call)
{
    char buffer[Size] = {};
    const CNA_STATUS status = call(buffer, Size);
    text = status == CNA_STATUS_SUCCESS ? textOf(buffer) : std::string_view{};
    return status;
}

// The same for a text that the library must write. The buffer goes to the library without a terminator, and a text
// ends within its buffer: a success that left no terminator did not write it, whereas an empty text is an answer.
template <std::uint32_t Size, typename Call>
LibraryAnswer fillMarkedText(std::string& text, Call call)
{
    char buffer[Size];
    std::memset(buffer, kUnfilled<unsigned char>, Size);
    const CNA_STATUS status = call(buffer, Size);
    const bool unwritten = status == CNA_STATUS_SUCCESS && std::find(buffer, buffer + Size, '\0') == buffer + Size;
    text = status == CNA_STATUS_SUCCESS && !unwritten ? textOf(buffer) : std::string_view{};
    return {.status = status, .unwritten = unwritten};
}

// Lets `call(T**, std::uint32_t*)` hand out a list, and takes it over. No list in memory holds 2^32 - 1 records, so a
// success that left the count marked is unwritten: an empty list is an answer, a count never written is none. Records
// that come with no answer are released.
template <typename T, typename Call>
LibraryAnswer fillList(LibraryList<T>& list, Call call)
{
    T* records = nullptr;
    std::uint32_t count = kUnfilled<std::uint32_t>;
    const CNA_STATUS status = call(&records, &count);
    const bool unwritten = status == CNA_STATUS_SUCCESS && count == kUnfilled<std::uint32_t>;
    LibraryList<T> handedOut{records, count};
    list = status == CNA_STATUS_SUCCESS && !unwritten ? std::move(handedOut) : LibraryList<T>{};
    return {.status = status, .unwritten = unwritten};
}
