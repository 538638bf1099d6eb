// The steps that the wrappers of the adapter library share. The trace names the function that calls them.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

#include <algorithm>
#include <cstring>

// Loads the library unless it is loaded.
void loadOnDemand();

// Logs a failure and maps it; `kUnfilledAnswer` becomes `unfilledRecord`.
Status mapFailure(CNA_STATUS libraryStatus, Caller caller = {});

// The same, except that one failure keeps its number because callers act on it.
Status mapFailureExcept(CNA_STATUS kept, CNA_STATUS libraryStatus, Caller caller = {});

// For a record that the library answered with success and left unfilled: a failure like one of its own, whose reason
// says so.
Status unfilledRecord(Caller caller = {});

// Traces "<name>() function returns rc=..." and hands the status on.
Status traceResult(Status status, Caller caller = {});

// Traces the entry of a wrapper that changes the host; not 0 when the user may not do so.
Status beginChange(Caller caller = {});

// The whole of an ordinary wrapper.
template <typename Call>
Status callLibrary(Call call, Caller caller = {})
{
    traceEntry(caller);
    return mapFailure(call(), caller);
}

// The whole of an ordinary wrapper that changes an adapter, a team, a VLAN or the flash.
template <typename Call>
Status changeHost(Call call, Caller caller = {})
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

// Marks a field that the library must fill in, so that an answer that left it alone can be told (`unfilledRecord`).
template <typename T>
constexpr T kUnfilled = static_cast<T>(~T{});

// No status of the library has this value: a step answers it for a success that left its output as it was.
constexpr CNA_STATUS kUnfilledAnswer = UINT32_MAX;

// A record for the library to fill: every byte cleared, and each of `Fields` set to a value that the library never
// writes there.
template <auto... Fields, typename T>
T* marked(T& record)
{
    zeroed(record);
    ((record.*Fields = kUnfilled<std::remove_cvref_t<decltype(record.*Fields)>>), ...);
    return &record;
}

// Whether every one of `Fields` still holds its mark, so that the library did not write the record.
template <auto... Fields, typename T>
bool leftMarked(const T& record)
{
    return ((record.*Fields == kUnfilled<std::remove_cvref_t<decltype(record.*Fields)>>)&&...);
}

// The whole of a wrapper that reads a record: `call(T*)` gets it marked in `Fields`. A success that left the marks
// alone is an unfilled record. Whatever the status, a record that the library did not write is handed back cleared.
template <auto... Fields, typename T, typename Call>
Status readMarked(T& record, Call call, Caller caller = {})
{
    traceEntry(caller);
    const Status status = mapFailure(call(marked<Fields...>(record)), caller);
    if (!leftMarked<Fields...>(record))
        return status;
    zeroed(record);
    return status == CLI_ERR_NONE ? unfilledRecord(caller) : status;
}

// The byte of `markedThroughout`. Unlike all bits set, it makes no counter "not provided" and no float a NaN.
constexpr unsigned char kMarkByte = 0xA5;

// Sets every byte of an output to one pattern that no answer of the library holds throughout a record, for records
// in which any single field may take any value. An answer that still holds it everywhere left the record alone.
template <typename T>
T* markedThroughout(T& output)
{
    static_assert(std::is_trivial_v<T>);
    std::memset(&output, kMarkByte, sizeof output);
    return &output;
}

template <typename T>
bool isStillMarked(const T& output)
{
    const auto* const bytes = reinterpret_cast<const unsigned char*>(&output);
    return std::all_of(bytes, bytes + sizeof output, [](unsigned char byte) { return byte == kMarkByte; });
}

// The whole of a wrapper that reads a record in which any field may take any value: `call(T*)` gets it marked
// throughout, and a success that left it so is an unfilled record. A record that the library did not write is handed
// back cleared.
template <typename T, typename Call>
Status readMarkedThroughout(T& record, Call call, Caller caller = {})
{
    traceEntry(caller);
    const Status status = mapFailure(call(markedThroughout(record)), caller);
    if (!isStillMarked(record))
        return status;
    zeroed(record);
    return status == CLI_ERR_NONE ? unfilledRecord(caller) : status;
}

// An ordinary wrapper whose answer fills the given fields: each is marked before the call, and an answer of 0 that left
// one of them marked fails as `unfilledRecord`. No mark is left behind for the caller.
template <typename Field, typename Call>
Status callMarked(std::initializer_list<Field*> fields, Call call, Caller caller = {})
{
    for (Field* const field : fields)
        *field = kUnfilled<Field>;
    const Status status = callLibrary(call, caller);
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

// Lets `call(std::uint8_t*)` fill a flag. The library writes a flag as 0 or 1, so a success that left the mark is
// `kUnfilledAnswer`.
template <typename Call>
CNA_STATUS fillFlag(bool& flag, Call call)
{
    std::uint8_t byte = kUnfilled<std::uint8_t>;
    const CNA_STATUS status = call(&byte);
    const bool untouched = byte == kUnfilled<std::uint8_t>;
    flag = status == CNA_STATUS_SUCCESS && !untouched && byte != 0;
    return status == CNA_STATUS_SUCCESS && untouched ? kUnfilledAnswer : status;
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

// The same for a text that the library must write: a success that left the whole buffer as it was is
// `kUnfilledAnswer`, whereas an empty text is an answer.
template <std::uint32_t Size, typename Call>
CNA_STATUS fillMarkedText(std::string& text, Call call)
{
    char buffer[Size] = {};
    const CNA_STATUS status = call(*markedThroughout(buffer), Size);
    const bool untouched = isStillMarked(buffer);
    text = status == CNA_STATUS_SUCCESS && !untouched ? textOf(buffer) : std::string_view{};
    return status == CNA_STATUS_SUCCESS && untouched ? kUnfilledAnswer : status;
}

// Lets `call(T**, std::uint32_t*)` hand out a list, and takes it over. A success that left the count as it was is
// `kUnfilledAnswer`: an empty list is an answer, a count that was never written is none.
template <typename T, typename Call>
CNA_STATUS fillList(LibraryList<T>& list, Call call)
{
    T* records = nullptr;
    std::uint32_t count = kUnfilled<std::uint32_t>;
    CNA_STATUS status = call(&records, &count);
    if (status == CNA_STATUS_SUCCESS && count == kUnfilled<std::uint32_t>)
        status = kUnfilledAnswer;
    list = status == CNA_STATUS_SUCCESS ? LibraryList<T>{records, count} : LibraryList<T>{};
    return status;
}
