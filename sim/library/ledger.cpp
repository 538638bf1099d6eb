#include "sim/library/ledger.h"

#include "sim/platform/platform.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace sim {
namespace {

using Memory = std::unique_ptr<std::byte[]>;

struct Block {
    std::string what;
    std::vector<Memory> parts;
};

// Built when the library is loaded, so it outlives the globals of whoever links the library.
struct Ledger {
    std::filesystem::path logPath;
    std::ofstream log;
    std::multiset<std::string> held;
    std::map<const void*, Block> blocks;

    ~Ledger()
    {
        for (const std::string& what : held)
            logLine("unreleased " + what);
    }
} ledger;

} // namespace

void logLine(std::string_view line)
{
    if (const auto path = pathFromEnvironment("NETPMXAPI_SIM_LOG"); path != ledger.logPath) {
        ledger.logPath = path;
        ledger.log = std::ofstream(path, std::ios::binary | std::ios::app);
    }
    if (ledger.log.is_open())
        ledger.log << line << std::endl;
}

void noteHeld(const std::string& what)
{
    ledger.held.insert(what);
}

void noteReleased(const std::string& what)
{
    if (const auto entry = ledger.held.find(what); entry != ledger.held.end())
        ledger.held.erase(entry);
}

void* allocateBlock(size_t size, const std::string& what)
{
    Memory memory = std::make_unique<std::byte[]>(size);
    void* address = memory.get();
    Block& block = ledger.blocks[address];
    block.what = what;
    block.parts.push_back(std::move(memory));
    noteHeld("block " + what);
    return address;
}

void* allocateWithin(const void* owner, size_t size)
{
    return ledger.blocks.at(owner).parts.emplace_back(std::make_unique<std::byte[]>(size)).get();
}

std::string blockName(const void* block)
{
    const auto entry = ledger.blocks.find(block);
    return entry == ledger.blocks.end() ? "" : entry->second.what;
}

bool releaseBlock(const void* block)
{
    const auto entry = ledger.blocks.extract(block);
    if (entry)
        noteReleased("block " + entry.mapped().what);
    return !entry.empty();
}

} // namespace sim
