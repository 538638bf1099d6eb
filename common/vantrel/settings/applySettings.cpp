#include "vantrel/settings/applySettings.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "os/time.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/settings/portSave.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/interfaceCache.h"

#include <cstring>

namespace {

constexpr int kSecondsBeforeActivation = 10;
constexpr int kSecondsAfterActivation = 3;

enum class Effect { AtOnce, OnActivation };

// How one setting gets from the port record to the adapter.
struct Transfer {
    bool (*changed)(const PortRecord& record);
    Status (*write)(const PortRecord& record);
    void (*markSaved)(PortRecord& record);
};

struct SaveStep {
    std::string_view name; // for the trace
    Capability capability;
    Transfer transfer;
    Effect effect = Effect::OnActivation;
    bool exceptOnWindows2012 = false;
};

template <auto Field, auto Setter>
constexpr Transfer kProperty{
    .changed =
        [](const PortRecord& record) {
            return std::memcmp(&(record.port.*Field), &(record.port_saved.*Field), sizeof(record.port.*Field)) != 0;
        },
    .write = [](const PortRecord& record) -> Status {
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(record.port.*Field)>>)
            trace("value=%lld saved value=%lld\n", record.port.*Field, record.port_saved.*Field);
        return Setter(record.info.port_handle, record.port.*Field);
    },
    .markSaved = [](PortRecord& record) { record.port_saved.*Field = record.port.*Field; },
};

Status writeVlanId(const PortRecord& record)
{
    trace("value=%lld saved value=%lld\n", record.vlan_id, record.vlan_id_at_refresh);
    const Status status = cnainterface_setPortVLANID_V2(record.info.port_handle, record.vlan_id);
    if (status != CLI_ERR_CLI_VT_DRIVER_INSTALLED)
        return status;
    trace("The teaming driver is installed and carries the VLANs; the port's VLAN id counts as saved\n");
    return CLI_ERR_NONE;
}

constexpr Transfer kVlanId{
    .changed = [](const PortRecord& record) { return record.vlan_id != record.vlan_id_at_refresh; },
    .write = writeVlanId,
    .markSaved = [](PortRecord& record) { record.vlan_id_at_refresh = record.vlan_id; },
};

constexpr Capability kAnyChecksum{CNA_PARAM_CHECKSUM_OFFLOAD | CNA_PARAM_IPV4_CHECKSUM | CNA_PARAM_IPV4_TCP_CHECKSUM |
                                  CNA_PARAM_IPV6_TCP_CHECKSUM | CNA_PARAM_IPV4_UDP_CHECKSUM |
                                  CNA_PARAM_IPV6_UDP_CHECKSUM};
constexpr Capability kAnyLso{CNA_PARAM_LSO | CNA_PARAM_LSO_IPV4_V1 | CNA_PARAM_LSO_IPV4_V2 | CNA_PARAM_LSO_IPV6_V2};

// clang-format off
constexpr SaveStep kBeforeFrameSize[] = {
    {"ToeConfig", kAnyChecksum,
     kProperty<&PortProperties::ToeConfig, cnainterface_setChecksumOffloadConfig_V2>},
    {"LSOEnabled", kAnyLso,
     kProperty<&PortProperties::LSOEnabled, cnainterface_setLargeSendOffloadEnabled_V2>},
    {"HeaderDataSplitEnabled", {CNA_PARAM_HEADER_DATA_SPLIT},
     kProperty<&PortProperties::HeaderDataSplitEnabled, cnainterface_setHeaderDataSplitEnabled>, Effect::AtOnce},
    {"RSSModeEnabled", {CNA_PARAM_RSS},
     kProperty<&PortProperties::RSSModeEnabled, cnainterface_setRSSModeEnabled_V2>},
    {"vlan_id", {CNA_PARAM_VLAN_ID}, kVlanId},
};

constexpr SaveStep kAfterFrameSize[] = {
    {"ChimneyMode", {CNA_PARAM_CHIMNEY_MODE},
     kProperty<&PortProperties::ChimneyMode, cnainterface_setChimneyMode_V2>},
    {"LROEnabled", {CNA_PARAM_LRO},
     kProperty<&PortProperties::LROEnabled, cnainterface_setLargeReceiveOffloadEnabled_V2>, Effect::OnActivation, true},
    {"PriorityFlowControl", {CNA_PARAM_PRIORITY_FLOW_CONTROL},
     kProperty<&PortProperties::PriorityFlowControl, cnainterface_setPriorityFlowControl_V2>},
    {"FlowControl", {.second = CNA_PARAM2_FLOW_CONTROL},
     kProperty<&PortProperties::FlowControl, cnainterface_setFlowControl_V2>},
    {"VLANTaggingEnabled", {CNA_PARAM_VLAN_TAGGING},
     kProperty<&PortProperties::VLANTaggingEnabled, cnainterface_setVLANTaggingEnabled_V2>},
    {"RSSRingCount", {CNA_PARAM_RSS_RING_COUNT},
     kProperty<&PortProperties::RSSRingCount, cnainterface_setRSSRingCount_V2>},
    {"HealthMonitoringEnabled", {CNA_PARAM_HEALTH_MONITORING},
     kProperty<&PortProperties::HealthMonitoringEnabled, cnainterface_setHealthMonitoringEnabled_V2>},
    {"MaxJumboBuffers", {CNA_PARAM_MAX_JUMBO_BUFFERS},
     kProperty<&PortProperties::MaxJumboBuffers, cnainterface_setMaxJumboBuffers_V2>},
    {"MaxOffloadConnections", {CNA_PARAM_MAX_OFFLOAD_CONNECTIONS},
     kProperty<&PortProperties::MaxOffloadConnections, cnainterface_setMaxOffloadConnections>, Effect::AtOnce},
    {"ReceiveBufferCount", {CNA_PARAM_RECEIVE_BUFFER_COUNT},
     kProperty<&PortProperties::ReceiveBufferCount, cnainterface_setReceiveBufferCount_V2>},
    {"TransmitBufferCount", {CNA_PARAM_TRANSMIT_BUFFER_COUNT},
     kProperty<&PortProperties::TransmitBufferCount, cnainterface_setTransmitBufferCount_V2>},
    {"PortOptimizationMode", {CNA_PARAM_PORT_OPTIMIZATION},
     kProperty<&PortProperties::PortOptimizationMode, cnainterface_setPortOptimizationMode_V2>},
    {"TCPConnectionOffloadIPv4Enabled", {CNA_PARAM_TCP_CONNECTION_OFFLOAD_IPV4},
     kProperty<&PortProperties::TCPConnectionOffloadIPv4Enabled, cnainterface_setTCPConnectionOffloadIPv4Enabled>,
     Effect::AtOnce},
    {"RxCompletionQueueSize", {CNA_PARAM_RX_COMPLETION_QUEUE_SIZE},
     kProperty<&PortProperties::RxCompletionQueueSize, cnainterface_setRxCompletionQueueSize_V2>},
    {"InterruptModerationEnabled", {CNA_PARAM_INTERRUPT_MODERATION},
     kProperty<&PortProperties::InterruptModerationEnabled, cnainterface_setInterruptModerationEnabled_V2>},
};

// The activation restarts the port, so these are written after it.
constexpr SaveStep kAfterActivation[] = {
    {"WolConfig", {CNA_PARAM_WAKE_ON_LAN},
     kProperty<&PortProperties::WolConfig, cnainterface_setWOLConfig>, Effect::AtOnce},
    {"PXEEnabled", {.second = CNA_PARAM2_PXE},
     kProperty<&PortProperties::PXEEnabled, cnainterface_setPXEEnabled>, Effect::AtOnce},
};
// clang-format on

bool isDue(const SaveStep& step, PortSave& save, const PortRecord& record)
{
    const bool writable =
        step.capability.writable(save.support) && !(step.exceptOnWindows2012 && nutils_isWindows2012());
    return save.isDue(writable, step.transfer.changed(record));
}

// A failed write does not stop the others.
void runSteps(std::span<const SaveStep> steps, PortSave& save, PortRecord& record)
{
    for (const SaveStep& step : steps) {
        if (!isDue(step, save, record))
            continue;
        trace("Saving %s\n", step.name);
        ++save.savedCnt;
        save.cnt_v2 += step.effect == Effect::OnActivation ? 1 : 0;
        if (save.succeeded(step.transfer.write(record)))
            step.transfer.markSaved(record);
    }
}

void activate(PortSave& save, const Port& port)
{
    if (save.savedCnt > 1)
        conf_sleep_secs(kSecondsBeforeActivation);
    save.succeeded(cnainterface_activateConfigParameters(port.handle()));
    conf_sleep_secs(kSecondsAfterActivation);
}

// The other members of a team take the frame size as the port does; one that is not activated is named.
void activateOtherMembers(PortSave& save, bool activating)
{
    for (const int instance : save.otherMembers) {
        const LibraryStatus status =
            activating ? cnainterface_activateConfigParameters(findPort(instance)->handle()) : LibraryStatus{kFailed};
        if (save.succeeded(status))
            continue;
        if (activating)
            printError("Unable to activate the frame size of port %lld: %s\n", instance + 1, status.reason());
        else
            printError("The frame size of port %lld was written and is not active.\n", instance + 1);
    }
}

void writeSettings(PortSave& save)
{
    const Port port = *findPort(save.instance);
    runSteps(kBeforeFrameSize, save, port.record);
    saveFrameSizeAndAddress(save);
    runSteps(kAfterFrameSize, save, port.record);
    const bool activating = save.rct == CLI_ERR_NONE && save.cnt_v2 > 0;
    if (activating)
        activate(save, port);
    activateOtherMembers(save, activating);
    if (save.rct == CLI_ERR_NONE)
        runSteps(kAfterActivation, save, port.record);
}

void report(const PortSave& save)
{
    if (!save.complete())
        printError(save.saveAll ? Format{"Failed to save all values.\n"}
                                : Format{"Failed to save configured values.\n"});
    else if (save.savedCnt > 0)
        print("Successfully saved configured values.%s\n",
              isInteractive() ? " Select refresh to update displayed information." : "");
    else if (isInteractive())
        print("Nothing saved. The values are not changed since the last refresh or start of the application.\n");

    if (save.rebootRequired) {
        print("\n");
        print("Reboot required to complete save operation.\n");
        print("\n");
    }
    trace("savedCnt=%d\n", save.savedCnt);
}

} // namespace

Status conf_savePortConfiguration_by_instance(int instance)
{
    if (const Status status = checkPortInstance(instance, NoPortNotice::Warn); status != CLI_ERR_NONE)
        return status;

    // Without the masks nothing is written, which must not pass for "nothing to save".
    PortSave save{.instance = instance};
    const LibraryStatus support = cnainterface_getCNAParamSupportInfo(findPort(instance)->handle(), save.support);
    save.rct = support;
    if (support != CLI_ERR_NONE)
        printError("Unable to read which settings the port takes: %s\n", support.reason());
    teams_refresh_flag = true;
    interfaces_refresh_flag = true;
    save.saveAll = isInteractive() && nutils_ProceedQuestion("Only save parameters that were modified?") != Answer::Yes;

    print("About to save configured values ... Please wait ...\n");
    writeSettings(save);
    report(save);
    return save.complete() ? CLI_ERR_NONE : kFailed;
}

Status conf_savePortConfiguration()
{
    return pauseAfterOutput(conf_savePortConfiguration_by_instance(nicadapter_getCurrentInstance()));
}

void conf_sleep_secs(int seconds)
{
    trace("sleeping %d secs\n", seconds);
    os::sleep(std::chrono::seconds{seconds});
}
