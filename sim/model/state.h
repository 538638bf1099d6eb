// The JSON document that describes the simulated host, and the file that keeps it. Node (node.h) reads and writes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ios>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sim {

// sim/hosts/demo.json, the host in use until a state file exists.
extern const char* const kDemoHost;

// The state file, or a value in it, makes no sense.
struct StateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The state file cannot be locked for a change, as when its folder is missing.
struct StateAccessError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the state file lies when NETPMXAPI_SIM_STATE names none, in place of the executable's folder.
void keepStateIn(const std::filesystem::path& folder);

// Read on first use. Empty while the file is damaged.
const nlohmann::json& document();

// Locks the state file against other processes' changes until the state is saved or discarded, and takes in what they
// wrote first, so that saving does not undo it. Throws StateAccessError when the lock cannot be had.
void prepareChange();

// Prepares a change, and throws for a damaged file.
nlohmann::json& documentForChange();

// Runs `change` as one change of the host, and replaces the file in one step if anything was changed; false when that
// fails, and then the changes are dropped. Should the change find the file replaced by another process since it began
// reading, it starts again from the new state, under the lock, so that its decisions rest on what it replaces. Within
// another change it only runs, and the outer one saves.
[[nodiscard]] bool runAsOneChange(const std::function<void()>& change);

// Grows with every change, so that what is derived from the document can be cached.
uint64_t stateRevision();

// Reads the file again, unless there are unsaved changes.
void refreshState();

// Throws StateError while the file is damaged.
void requireSoundState();

// Drops the changes and releases the lock of a change.
void discardChanges();

// Afterwards the file holds either all of the text or what it held before; no reader sees a part. A symbolic link
// stays, and its target is replaced. A device or a pipe is written in place. `mode` adds to std::ios::out, so
// std::ios::binary keeps the line ends as they are.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, const std::string& text, std::ios::openmode mode);

} // namespace sim
