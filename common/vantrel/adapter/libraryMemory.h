// Owners of the memory that the adapter library hands out.
#pragma once

#include "core/status.h"

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

// Releases a block unless it is null; always succeeds.
Status cnainterface_freeMem(void* block);

// Releases a block with a trace; kFailed when the library objects.
Status cnainterface_cnaFreeMem(void* block);

struct LibraryDeleter {
    void operator()(void* block) const { cnainterface_freeMem(block); }
};

// One record, or none.
template <typename T>
using LibraryBlock = std::unique_ptr<T, LibraryDeleter>;

// An array of records; it converts to a span.
template <typename T>
class LibraryList {
public:
    LibraryList() = default;
    LibraryList(T* records, std::size_t count) : records_(records), count_(count) {}

    T* data() const { return records_.get(); }
    std::size_t size() const { return records_ ? count_ : 0; }
    bool empty() const { return size() == 0; }
    T* begin() const { return data(); }
    T* end() const { return data() + size(); }
    T& operator[](std::size_t index) const { return data()[index]; }
    std::span<T> span() const { return {data(), size()}; }

    // Releases the records now, for a caller that wants the library's answer.
    Status reset() { return records_ ? cnainterface_cnaFreeMem(records_.release()) : CLI_ERR_NONE; }

    // Hands the records to a caller who releases them with the library.
    T* release()
    {
        count_ = 0;
        return records_.release();
    }

private:
    LibraryBlock<T> records_;
    std::size_t count_ = 0;
};
