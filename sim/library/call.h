// The frame around every function of the library:
//
//     return Call(__func__).with("enabled", enabled).onPort(handle, [&](const Port& port) { ... });
//
// It logs the call, applies injected faults, checks pointers, the loaded state and the handle, runs the body and
// saves what the body changed. A body returns a status, or nothing for success.
#pragma once

#include "netpmxapi/netpmxapi.h"
#include "sim/library/interfaceTable.h"
#include "sim/library/ledger.h"
#include "sim/model/host.h"
#include "sim/model/text.h"

#include <functional>
#include <optional>

namespace sim {

template <typename... Target>
class Body {
public:
    template <typename Function>
    Body(Function function) // NOLINT(google-explicit-constructor): a lambda stands for a body
        : run([function](const Target&... target) -> CNA_STATUS {
              if constexpr (std::is_void_v<decltype(function(target...))>) {
                  function(target...);
                  return CNA_STATUS_SUCCESS;
              } else {
                  return function(target...);
              }
          })
    {
    }

    std::function<CNA_STATUS(const Target&...)> run;
};

// The body of a function that the simulator does not model.
inline constexpr auto notSimulated = [](const auto&...) { return CNA_STATUS_NOT_SUPPORTED; };

class Call {
public:
    explicit Call(const char* name) : function(name) {}

    // Adds name=value to the log line.
    Call& with(std::string_view name, uint64_t value);
    Call& with(std::string_view name, std::string_view value);
    Call& withText(std::string_view name, const char* value) { return with(name, value ? value : "(null)"); }

    // A null among these answers CNA_STATUS_INVALID_PARAM.
    template <typename... Pointers>
    Call& needs(Pointers... pointers)
    {
        pointerMissing = pointerMissing || ((pointers == nullptr) || ...);
        return *this;
    }

    // Reads the state file again first.
    Call& refreshing(bool refresh = true);

    // An injected fault with this status is a warning: the body still runs.
    Call& warnsWith(CNA_STATUS status);

    // Name the adapter or port of a call that has no handle for it, for the log and for faults.
    Call& aboutAdapter(uint32_t index);
    Call& aboutPort(uint32_t index);

    // Runs even when the library is not loaded or the state file is damaged.
    CNA_STATUS anytime(const Body<>& body);

    CNA_STATUS onHost(const Body<>& body);
    CNA_STATUS onAdapter(CNA_ADAPTER_HANDLE handle, const Body<Adapter>& body);
    CNA_STATUS onPort(CNA_PORT_HANDLE handle, const Body<Port>& body);
    CNA_STATUS onInterface(const char* name, const Body<Interface>& body);

private:
    CNA_STATUS run(const std::function<void()>& resolve, const std::function<CNA_STATUS()>& body);
    CNA_STATUS logAndAnswer(const std::function<void()>& resolve, const std::function<CNA_STATUS()>& body,
                            bool& logged);
    CNA_STATUS answer(const std::function<void()>& resolve, const std::function<CNA_STATUS()>& body);
    std::string logText() const;

    const char* function;
    std::string details;
    std::optional<uint32_t> adapterIndex;
    std::optional<uint32_t> portIndex;
    std::optional<CNA_STATUS> warning;
    bool pointerMissing = false;
    bool needsLoad = true;
    bool refreshFirst = false;
};

void setLoaded(bool loaded);

CNA_ADAPTER_HANDLE openHandle(const Adapter& adapter);
CNA_PORT_HANDLE openHandle(const Port& port);
void closeAllHandles();

} // namespace sim
