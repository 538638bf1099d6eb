// The JSON document that describes the simulated host, and the file that keeps it. Node (node.h) reads and writes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json_fwd.hpp>

namespace sim {

// sim/hosts/demo.json, the host in use until a state file exists.
extern const char* const kDemoHost;

// The state file, or a value in it, makes no sense.
struct StateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the state file lies when NETPMXAPI_SIM_STATE names none, in place of the executable's folder.
void keepStateIn(const std::filesystem::path& folder);

// Read on first use. Empty while the file is damaged.
const nlohmann::json& document();

// Takes in what other processes have written first, so that saving does not undo it. Throws for a damaged file.
nlohmann::json& documentForChange();

// Grows with every change, so that what is derived from the document can be cached.
uint64_t stateRevision();

// Reads the file again, unless there are unsaved changes.
void refreshState();

// Throws StateError while the file is damaged.
void requireSoundState();

// Replaces the file in one step if anything was changed. When that fails the changes are dropped.
[[nodiscard]] bool saveState();

void discardChanges();

} // namespace sim
