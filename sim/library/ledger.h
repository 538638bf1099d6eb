// What tests can learn about the library's use: the log of calls, and the things that were never given back.
#pragma once

#include "netpmxapi/base.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sim {

// Appends a line to the file that NETPMXAPI_SIM_LOG names.
void logLine(std::string_view line);

// For anything that the caller has to give back. What is still held at exit is logged as "unreleased <what>".
void noteHeld(const std::string& what);
void noteReleased(const std::string& what);

// A zeroed block for cnaFreeMem; never null, even without content.
void* allocateBlock(size_t size, const std::string& what);

// A zeroed block that goes when `owner`, an allocated block, goes.
void* allocateWithin(const void* owner, size_t size);

// Empty for anything but an allocated block.
std::string blockName(const void* block);
bool releaseBlock(const void* block);

// A copy of the records in a block for cnaFreeMem.
template <typename T>
T* handOut(const std::vector<T>& records, const std::string& what)
{
    static_assert(std::is_trivially_copyable_v<T>);
    auto* block = static_cast<T*>(allocateBlock(records.size() * sizeof(T), what));
    std::copy(records.begin(), records.end(), block);
    return block;
}

template <typename T>
void handOut(const std::vector<T>& records, const std::string& what, T** list, uint32_t* count)
{
    *list = handOut(records, what);
    *count = static_cast<uint32_t>(records.size());
}

} // namespace sim
