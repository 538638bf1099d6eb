#include "vantrel/adapter/portActions.h"

#include "core/scoped.h"
#include "vantrel/adapter/cnaDcbx.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/support/addressText.h"

namespace {

struct DcbxAction {
    Status (*run)(CNA_PORT_HANDLE);
    Format success;
    Format failure;
};

constexpr DcbxAction kReset{cnainterface_resetDCBX, "Successful DCBX reset for %lld. CNA Port\n",
                            "Failed DCBX reset for %lld. CNA Port\n"};
constexpr DcbxAction kEnable{[](CNA_PORT_HANDLE port) { return cnainterface_setDCBXEnabled(port, true); },
                             "Successful DCBX enable for %lld. CNA Port\n", "Failed DCBX enable for %lld. CNA Port\n"};
constexpr DcbxAction kDisable{[](CNA_PORT_HANDLE port) { return cnainterface_setDCBXEnabled(port, false); },
                              "Successful DCBX disable for %lld. CNA Port\n",
                              "Failed DCBX disable for %lld. CNA Port\n"};

Status runDcbxAction(const DcbxAction& action, int instance)
{
    if (!hasCurrentPort())
        return reportNoPorts();
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return kFailed;

    const Status status = action.run(port->handle());
    print(status == CLI_ERR_NONE ? action.success : action.failure, instance + 1);
    return status;
}

} // namespace

LibraryStatus conf_get_port_capabilities_CNA_DCBx_CAPABILITIES(int instance, DCBXCapabilities& capabilities)
{
    capabilities = {};
    const std::optional<Port> port = findPort(instance);
    return port ? cnainterface_getDCBxCapabilities(port->handle(), capabilities) : LibraryStatus{CLI_ERR_CLI_PORTINV};
}

Status readDcbxCapabilitiesToShow(int instance, DCBXCapabilities& capabilities)
{
    const LibraryStatus status = conf_get_port_capabilities_CNA_DCBx_CAPABILITIES(instance, capabilities);
    if (status != CLI_ERR_NONE)
        printError("Unable to read what the port can do with DCBX (%s).\n", status.reason());
    return status;
}

Status nicadapter_dcbx_reset_by_instance(int instance)
{
    return runDcbxAction(kReset, instance);
}

Status nicadapter_dcbx_enable_by_instance(int instance)
{
    return runDcbxAction(kEnable, instance);
}

Status nicadapter_dcbx_disable_by_instance(int instance)
{
    return runDcbxAction(kDisable, instance);
}

Status nicadapter_dcbx_reset_for_all_ports()
{
    return forEachPort({}, nicadapter_dcbx_reset_by_instance);
}

Status nicadapter_dcbx_enable_for_all_ports()
{
    return forEachPort({}, nicadapter_dcbx_enable_by_instance);
}

Status nicadapter_dcbx_disable_for_all_ports()
{
    return forEachPort({}, nicadapter_dcbx_disable_by_instance);
}

Status PORT_DCB_NotImplementedYet()
{
    printAt(TraceLevel::Detail, "CNA instance obtained is %d\n", nicadapter_getCurrentInstance());
    print("***** Functionality not implemented yet ...\n");
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

void set_loopback_active_defaults(const Port& port)
{
    // The availability tests look at the current port.
    const ScopedValue current{pglob.currentInstance, port.instance};

    LoopbackTestParams& parameters = port.record.port_misc.loopback_active = {};
    if (CNA_is_internal_loopback_suppressed(false) && !CNA_is_external_loopback_suppressed(false))
        parameters.Loopback_Type = CNA_TEST_EXTERNAL_LOOPBACK;
    trace("Loopback defaults: physical port=%lld port index=%lld MAC=%s Loopback_Type=%lld\n",
          port.record.port.PhysicalPort, port.row.port_index, nicadapter_MACADDRToStr(port.record.port.MacAddr),
          parameters.Loopback_Type);
}

void ping_set_defaults(PortRecord& record)
{
    record.port_misc.ping = {};
    record.port_misc.last_ping_target = {};
}
