// The frame size and the MAC address. Teams and VLANs are built on both, so they are taken down around the writes.
#include "vantrel/settings/portSave.h"

#include "core/appConfig.h"
#include "core/scoped.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/placeholders.h"
#include "vantrel/support/addressText.h"

#include <cstring>

namespace {

constexpr Capability kAnyJumboFrames{CNA_PARAM_JUMBO_FRAMES | CNA_PARAM_JUMBO_FRAMES_RX | CNA_PARAM_JUMBO_FRAMES_TX};
constexpr Capability kAddress{CNA_PARAM_LOCAL_ADMIN_ADDRESS};

bool frameSizeChanged(const PortRecord& record)
{
    return std::memcmp(&record.port.JumboFrames, &record.port_saved.JumboFrames, sizeof(JumboFrames)) != 0 ||
           record.mtu_value != record.mtu_valueAtRefresh;
}

struct Edits {
    PortProperties properties;
    std::uint32_t mtu;
};

// Runs a teaming operation with its output sent to the trace. Should it reload the port model, the edits that are
// still to be written survive that.
template <typename Operation>
Status keepingEdits(int instance, const Edits& edits, const Operation& operation)
{
    const ScopeExit restoreEdits{[&] {
        if (const std::optional<Port> port = findPort(instance)) {
            port->record.port = edits.properties;
            port->record.mtu_value = edits.mtu;
        }
    }};
    const ScopedValue quiet{apptrace_state.force_trace,
                            apptrace_state.force_trace || !isOn(GenericFlag::ShowNestedTeamingOutput)};
    return operation();
}

// Counts the write, but not the setting: that is one however many ports take it.
void writeFrameSize(PortSave& save, PortRecord& record, bool asJumboSwitches)
{
    const CNA_PORT_HANDLE handle = record.info.port_handle;
    ++save.cnt_v2;
    if (!save.succeeded(asJumboSwitches ? cnainterface_setJumboFramesConfig_V2(handle, record.port.JumboFrames)
                                        : cnainterface_setMTUConfig(handle, record.mtu_value)))
        return;

    if (asJumboSwitches)
        record.port_saved.JumboFrames = record.port.JumboFrames;
    else
        record.mtu_valueAtRefresh = record.mtu_value;
    trace("rxMaxSize=%lld txMaxSize=%lld mtu_value=%lld\n", record.port.JumboFrames.rxMaxSize,
          record.port.JumboFrames.txMaxSize, record.mtu_value);
}

void update_MTU_for_all_team_members(PortSave& save, const Port& port)
{
    ++save.savedCnt;
    writeFrameSize(save, port.record, display_Jumbo_Frames_Config(port.instance));
}

void writeAddress(PortSave& save, const Port& port)
{
    ++save.savedCnt;
    ++save.cnt_v2;
    if (save.succeeded(cnainterface_setLocalAdminAddress_V2(port.handle(), port.record.port.MacAddr)))
        port.record.port_saved.MacAddr = port.record.port.MacAddr;
}

} // namespace

void saveFrameSizeAndAddress(PortSave& save)
{
    const PortRecord& record = findPort(save.instance)->record;
    const Edits edits{record.port, record.mtu_value};
    const bool applyAddress =
        kAddress.writable(save.support) && (save.saveAll || !sameMac(record.port.MacAddr, record.port_saved.MacAddr));
    const bool applyFrameSize = kAnyJumboFrames.writable(save.support) && (save.saveAll || frameSizeChanged(record)) &&
                                teamsAllowFrameSizeChange(save.instance);
    if (!applyFrameSize && !applyAddress)
        return;

    bool teamsSaved = false;
    const Status removal = keepingEdits(
        save.instance, edits, [&] { return vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(teamsSaved); });
    if (removal != CLI_ERR_CLI_FN_NOT_IMPLEMENTED)
        save.rct += removal;

    if (const std::optional<Port> port = findPort(save.instance); port && applyFrameSize)
        update_MTU_for_all_team_members(save, *port);
    if (const std::optional<Port> port = findPort(save.instance); port && applyAddress)
        writeAddress(save, *port);

    if (removal == CLI_ERR_NONE && teamsSaved)
        save.rct += keepingEdits(save.instance, edits, vtdriver_RESTORE_VT_upon_LLA_change_by_user);
}
