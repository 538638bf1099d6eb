#include "sim/library/call.h"

#include "sim/library/faults.h"
#include "sim/platform/platform.h"

#include <set>
#include <utility>

namespace sim {
namespace {

// A handle holds the adapter's number, from 1, in its upper half and the port's number, or 0, in its lower half.
constexpr uint32_t kPortBits = 16;
constexpr uint32_t kPortMask = (1u << kPortBits) - 1;

bool libraryLoaded = false;
std::set<uint32_t> openHandles;
std::string lastComplaint;

void complain(const std::string& problem)
{
    if (problem != lastComplaint)
        std::fprintf(stderr, "netPMXAPI simulator: %s\n", problem.c_str());
    lastComplaint = problem;
}

std::optional<Adapter> adapterOf(uint32_t handle)
{
    const uint32_t index = (handle >> kPortBits) - 1;
    if (!openHandles.contains(handle) || index >= adapterCount())
        return std::nullopt;
    return Adapter(index);
}

} // namespace

void setLoaded(bool loaded)
{
    libraryLoaded = loaded;
}

CNA_ADAPTER_HANDLE openHandle(const Adapter& adapter)
{
    return *openHandles.insert((adapter.index + 1) << kPortBits).first;
}

CNA_PORT_HANDLE openHandle(const Port& port)
{
    return *openHandles.insert(openHandle(port.adapter) | (port.index + 1)).first;
}

void closeAllHandles()
{
    openHandles.clear();
}

Call& Call::with(std::string_view name, uint64_t value)
{
    return with(name, std::to_string(value));
}

Call& Call::with(std::string_view name, std::string_view value)
{
    details.append(" ").append(name).append("=").append(value);
    return *this;
}

Call& Call::refreshing(bool refresh)
{
    refreshFirst = refresh;
    return *this;
}

Call& Call::warnsWith(CNA_STATUS status)
{
    warning = status;
    return *this;
}

Call& Call::aboutAdapter(uint32_t index)
{
    adapterIndex = index;
    return *this;
}

Call& Call::aboutPort(uint32_t index)
{
    portIndex = index;
    return *this;
}

CNA_STATUS Call::anytime(const Body<>& body)
{
    needsLoad = false;
    return onHost(body);
}

CNA_STATUS Call::onHost(const Body<>& body)
{
    return run([] {}, body.run);
}

CNA_STATUS Call::onAdapter(CNA_ADAPTER_HANDLE handle, const Body<Adapter>& body)
{
    std::optional<Adapter> adapter;
    const auto resolve = [&] {
        if ((handle & kPortMask) == 0)
            adapter = adapterOf(handle);
        if (adapter)
            aboutAdapter(adapter->index);
    };
    return run(resolve, [&] { return adapter ? body.run(*adapter) : CNA_STATUS_INVALID_HANDLE; });
}

CNA_STATUS Call::onPort(CNA_PORT_HANDLE handle, const Body<Port>& body)
{
    std::optional<Port> port;
    const auto resolve = [&] {
        const uint32_t index = (handle & kPortMask) - 1;
        if (const auto adapter = adapterOf(handle); adapter && index < adapter->portCount()) {
            port.emplace(*adapter, index);
            aboutAdapter(adapter->index).aboutPort(index);
        }
    };
    return run(resolve, [&] { return port ? body.run(*port) : CNA_STATUS_INVALID_HANDLE; });
}

CNA_STATUS Call::onInterface(const char* name, const Body<Interface>& body)
{
    std::optional<Interface> found;
    const auto resolve = [&] {
        if (name)
            found = findInterface(name);
        if (found && found->port)
            aboutAdapter(found->port->adapter.index).aboutPort(found->port->index);
        else
            withText("interface", name);
    };
    return needs(name).run(resolve, [&] { return found ? body.run(*found) : CNA_STATUS_INVALID_INTERFACE; });
}

std::string Call::logText() const
{
    std::string line = function;
    if (adapterIndex)
        line += " adapter=" + std::to_string(*adapterIndex);
    if (portIndex)
        line += " port=" + std::to_string(*portIndex);
    return line + details;
}

CNA_STATUS Call::answer(const std::function<void()>& resolve, const std::function<CNA_STATUS()>& body)
{
    const std::optional<CNA_STATUS> fault = injectedFault(function, adapterIndex, portIndex);
    if (fault && fault != warning)
        return *fault;
    if (pointerMissing)
        return CNA_STATUS_INVALID_PARAM;
    if (needsLoad && !libraryLoaded)
        return CNA_STATUS_LIB_NOT_LOADED;
    if (needsLoad)
        requireSoundState();

    CNA_STATUS status = CNA_STATUS_SUCCESS;
    bool again = false;
    const bool saved = runAsOneChange([&] {
        // A second run starts from a state that another process changed, where the handle may name something else.
        if (std::exchange(again, true))
            resolve();
        status = body();
    });
    if (!saved) {
        complain("the state file cannot be written");
        return CNA_STATUS_FILE_ACCESS_ERROR;
    }
    return status == CNA_STATUS_SUCCESS ? fault.value_or(status) : status;
}

CNA_STATUS Call::run(const std::function<void()>& resolve, const std::function<CNA_STATUS()>& body)
{
    bool logged = false;
    const CNA_STATUS status = logAndAnswer(resolve, body, logged);
    // With NETPMXAPI_SIM_ANSWERS=1 each logged call is followed by a line "= STATUS" with what it answered.
    if (logged && pathFromEnvironment("NETPMXAPI_SIM_ANSWERS") == "1")
        logLine("= " + std::to_string(status));
    return status;
}

CNA_STATUS Call::logAndAnswer(const std::function<void()>& resolve, const std::function<CNA_STATUS()>& body,
                              bool& logged)
{
    try {
        if (refreshFirst)
            refreshState();
        resolve();
        logLine(logText());
        logged = true;
        return answer(resolve, body);
    } catch (const StateAccessError& error) {
        discardChanges();
        complain(error.what());
        return CNA_STATUS_FILE_ACCESS_ERROR;
    } catch (const std::exception& error) {
        discardChanges();
        complain(error.what());
        return CNA_STATUS_DEMO_DATA_ERROR;
    }
}

} // namespace sim
