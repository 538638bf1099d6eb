#include "sim/model/state.h"

#include "sim/platform/platform.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct State {
    json document = json::object();
    std::optional<std::string> source; // the text that the document came from; none before the first read
    std::string damage;
    bool changed = false;
    uint64_t revision = 0;
    std::optional<fs::path> folder;
} state;

fs::path statePath()
{
    const fs::path chosen = pathFromEnvironment("NETPMXAPI_SIM_STATE");
    return chosen.empty() ? state.folder.value_or(executableFolder()) / "netpmxapi-sim.json" : chosen;
}

// A file that cannot be read yields no text, and so counts as damaged.
std::string readSource(const fs::path& path)
{
    std::error_code error;
    if (!fs::exists(path, error) && !error)
        return kDemoHost;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

bool replaceFile(const fs::path& path, const std::string& text)
{
    const fs::path draft = fs::path(path) += ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();

    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (file && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

} // namespace

void keepStateIn(const fs::path& folder)
{
    state.folder = folder;
}

void refreshState()
{
    if (state.changed)
        return;
    const fs::path path = statePath();
    std::string text = readSource(path);
    if (text == state.source)
        return;

    ++state.revision;
    state.source = std::move(text);
    std::string problem;
    try {
        state.document = json::parse(*state.source);
        if (!state.document.is_object())
            problem = "it must hold one JSON object";
    } catch (const json::exception& error) {
        problem = error.what();
    }
    state.damage.clear();
    if (!problem.empty()) {
        state.damage = "the state file " + path.string() + " is damaged: " + problem;
        state.document = json::object();
    }
}

const json& document()
{
    if (!state.source)
        refreshState();
    return state.document;
}

json& documentForChange()
{
    refreshState();
    requireSoundState();
    state.changed = true;
    ++state.revision;
    return state.document;
}

uint64_t stateRevision()
{
    document();
    return state.revision;
}

void requireSoundState()
{
    document();
    if (!state.damage.empty())
        throw StateError(state.damage);
}

bool saveState()
{
    if (!state.changed)
        return true;
    // Aliases and names arrive in the console's code page, which need not be UTF-8.
    std::string text = state.document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    if (!replaceFile(statePath(), text)) {
        discardChanges();
        return false;
    }
    state.source = std::move(text);
    state.changed = false;
    return true;
}

void discardChanges()
{
    if (state.changed)
        state.source.reset();
    state.changed = false;
}

} // namespace sim
