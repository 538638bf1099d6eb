/*
 * Prints the framed block about the current port: its position and scope id, then versions, model
 * and MAC addresses. When there is no port, the first line says whether it could not be read or no
 * CNA was detected, and the remaining lines are still printed from empty records. Only the address
 * status of an existing port is returned, so both of those other cases answer 0.
 */
#include "vantrel/display/instanceHeader.h"

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/program.h"
#include "vantrel/support/versions.h"

namespace {

constexpr Format kRule = "-----------------------------------------------------------------------\n";

Status printPortLine(const Port& port)
{
    // Stored numbers start at 0 and shown ones at 1: instance 0 on CNA 0 gives " 1. CNA:  1 CNA
    // Port index:  1".
    const std::string position = formatText("%2lld. CNA: %2lld CNA Port index: %2lld", port.instance + 1,
                                            port.row.cna_number + 1, port.instance + 1);
    const Status status = port.record.ip_props_status;
    // The status is tested first, so that a failed read shows as unknown and not as an empty scope
    // id.
    const std::string_view scopeId = status != CLI_ERR_NONE ? kUnknownValue
                                     : port.record.ip_props ? textOf(port.record.ip_props->ScopeId)
                                                            : "";
    print("%-37s I/F Scope ID  : %s\n", position, scopeId);
    return status;
}

} // namespace

Status dsp_display_instance_header()
{
    const std::optional<Port> port = currentPort();
    const AdapterProperties adapter = port ? port->adapter.adapter : AdapterProperties{};
    const PortProperties properties = port ? port->record.port : PortProperties{};

    print(kRule);
    Status status = CLI_ERR_NONE;
    if (port)
        status = printPortLine(*port);
    else if (isUnreadInstance(pglob.currentInstance))
        print("***** %lld. CNA Port could not be read *****\n", pglob.currentInstance + 1);
    else
        print("***** %s *****\n", kNoCnasDetected);
    print("Program Version : %-19s Driver Version: %s\n", app_getProgramVersion(), adapter.DriverVersion);
    // Both labels are padded to 16 characters, the width of "Program Version ", to keep the colons
    // in line.
    print("%s: %-19s Model         : %s\n",
          nicadapter_isBrannotPort(kCurrentInstance) ? "MPI FW Version  " : "Active FW Ver.  ",
          nutils_get_trimmed_fw_version(textOf(adapter.MPIFirmwareVersion)), adapter.Model);
    print("Physical MAC    : %-19s Active/LAA MAC: %s\n", nicadapter_MACADDRToStr(properties.PhysicalMacAddr),
          nicadapter_MACADDRToStr(properties.MacAddr));
    print(kRule);
    return status;
}
