// The library's description of each status.
#include "sim/library/call.h"

using namespace sim;

namespace {

// Maps status codes to fixed English texts and looks one up on request. The table is a
// compile-time constant, and the lookup walks it from first row to last, comparing codes. The
// order of the rows therefore carries no meaning as long as each code has one row. A code without
// a row gets no text at all, so a new status needs a row here before callers can describe it.
constexpr std::pair<CNA_STATUS, const char*> kDescriptions[] = {
    {CNA_STATUS_SUCCESS, "Success"},
    {CNA_STATUS_INVALID_PARAM, "Invalid parameter"},
    {CNA_STATUS_BUFFER_TOO_SMALL, "The buffer is too small"},
    {CNA_STATUS_NO_OS_SUPPORT, "Not supported by the operating system"},
    {CNA_STATUS_NON_MORVEK_PORT, "Not a Morvek port"},
    {CNA_STATUS_NOT_FOUND, "Not found"},
    {CNA_STATUS_NOT_UNIQUE, "Not unique"},
    {CNA_STATUS_INVALID_INTERFACE, "Invalid interface"},
    {CNA_STATUS_INVALID_PORT_TYPE, "Invalid port type"},
    {CNA_STATUS_OUT_OF_RANGE, "Value out of range"},
    {CNA_STATUS_INVALID_HANDLE, "Invalid handle"},
    {CNA_STATUS_LIB_NOT_LOADED, "The library is not loaded"},
    {CNA_STATUS_FILE_ACCESS_ERROR, "A file cannot be accessed"},
    {CNA_STATUS_MALLOC_ERROR, "Out of memory"},
    {CNA_STATUS_SYSTEM_ERROR, "System error"},
    {CNA_STATUS_LINK_DOWN, "The link is down"},
    {CNA_STATUS_ATOMIC_OPERATION, "Another operation is in progress"},
    {CNA_STATUS_DEVICE_BUSY, "The device is busy"},
    {CNA_STATUS_OUT_OF_RESOURCES, "Out of resources"},
    {CNA_STATUS_NOT_AVAILABLE, "Not available"},
    {CNA_STATUS_CONFIG_CONFLICT, "The configuration is in conflict with another"},
    {CNA_STATUS_SYNCH_ERROR, "Synchronization error"},
    {CNA_STATUS_WINDOWS_COM_ERROR, "COM error"},
    {CNA_STATUS_WBEM_CONNECT_ERROR, "Unable to connect to WBEM"},
    {CNA_STATUS_WBEM_SQL_ERROR, "A WBEM query failed"},
    {CNA_STATUS_DEMO_DATA_ERROR, "The description of the simulated host is damaged"},
    {CNA_STATUS_FLASH_READ_FAILED, "Unable to read the flash"},
    {CNA_STATUS_FLASH_WRITE_FAILED, "Unable to write the flash"},
    {CNA_STATUS_FLASH_DATA_ERROR, "Invalid flash data"},
    {CNA_STATUS_NOT_SUPPORTED, "Not supported"},
    {CNA_STATUS_NOT_ALL_PORTS_AVAILABLE, "Not all ports are available"},
    {CNA_STATUS_DRIVER_NOT_FOUND, "Driver not found"},
    {CNA_STATUS_IMAGE_MISMATCH, "The image does not match the adapter"},
    {CNA_STATUS_IMAGE_CORRUPT, "The image is corrupt"},
    {CNA_STATUS_DCBX_ERROR, "DCBX error"},
    {CNA_STATUS_MVNIC_NOT_FOUND, "The driver parameter utility was not found"},
    {CNA_STATUS_MVNIC_WPARAM_READ, "Unable to read a driver parameter"},
    {CNA_STATUS_MVNIC_WPARAM_WRITE, "Unable to write a driver parameter"},
    {CNA_STATUS_FCOE_DATA_RETRIEVE, "Unable to retrieve FCoE data"},
    {CNA_STATUS_REGKEY_NOT_FOUND, "Registry key not found"},
    {CNA_STATUS_PCI_LOC_INFO, "The PCI location is not known"},
    {CNA_STATUS_MVTOOLS_ERROR, "MVTools error"},
    {CNA_STATUS_MVVTAPI_ERROR, "VLAN/teaming driver error"},
    {CNA_STATUS_CANNOT_GET_SFP_DATA, "Unable to read the transceiver"},
    {CNA_STATUS_TIMEOUT, "Timed out"},
    {CNA_STATUS_NPAR_MGMT_PORT_NOT_FOUND, "NPAR management function not found"},
    {CNA_STATUS_CHIP_RESET_ERROR, "The chip reset failed"},
    {CNA_STATUS_VPD_PARSE_ERROR, "Unable to parse the VPD"},
    {CNA_STATUS_INVALID_MACADDR, "Invalid MAC address"},
    {CNA_STATUS_FLASHLOAD_ERROR, "The flash load failed"},
    {CNA_STATUS_REBOOT_REQUIRED, "A reboot is required"},
    {CNA_STATUS_ILT_SIGNATURE_MISMATCH, "The image layout table has a wrong signature"},
    {CNA_STATUS_FLASH_INVALID_DATA_SIGNATURE, "The flash data has a wrong signature"},
    {CNA_STATUS_VALIDATE_FLASH_IMAGE, "The flash image failed validation"},
    {CNA_STATUS_ERROR_UPDATE_CORETUNE_REGION, "Unable to update the CoreTune region"},
    {CNA_STATUS_UPDATED_NOT_ACTIVATED, "The flash was updated but not activated"},
    {CNA_STATUS_BLANK_VPD, "The VPD is blank"},
    {CNA_STATUS_ERROR_RETRIEVE_VPD, "Unable to retrieve the VPD"},
    {CNA_STATUS_BAD_CHECKSUM_VPD, "The VPD has a wrong checksum"},
    {CNA_STATUS_ERROR_READ_FLT_IMAGE, "Unable to read the flash layout table"},
    {CNA_STATUS_ERROR_UPDATE_BOOT_CODE_REGION, "Unable to update the boot code region"},
    {CNA_STATUS_ERROR_UPDATE_REGINIT_REGION, "Unable to update the RegInit region"},
    {CNA_STATUS_ERROR_UPDATE_NIC_BOOT_CODE_REGION, "Unable to update the NIC boot code region"},
    {CNA_STATUS_ERROR_UPDATE_ISCSI_BOOT_CODE_REGION, "Unable to update the iSCSI boot code region"},
    {CNA_STATUS_ERROR_UPDATE_FCOE_BOOT_CODE_REGION, "Unable to update the FCoE boot code region"},
    {CNA_STATUS_ERROR_UPDATE_FIRMWARE_REGION, "Unable to update the firmware region"},
    {CNA_STATUS_CORRUPT_ILT, "The image layout table is corrupt"},
    {CNA_STATUS_INCORRECT_CHIP_VERSION, "The image is for another chip version"},
    {CNA_STATUS_ISOLATION_NEEDS_REBOOT, "The adapters go offline only after a reboot"},
    {CNA_STATUS_MVVTAPI_INVALID_PRIMARY_ERROR, "Invalid primary team member"},
};

} // namespace

// The result points at a string literal in the table. It stays valid for the life of the library,
// and the caller must neither free nor change it. For a status that no row lists the result is
// null, not an empty or generic text, so a caller has to test it before printing.
const char* cnaGetStatusDescription(CNA_STATUS status)
{
    // Starts as null, which is also the answer when no row matches. It is declared outside the
    // lambda because the lambda returns nothing and hands its result out through this captured
    // variable.
    const char* description = nullptr;
    // The status goes along as a named argument of the call, so the number asked for is known
    // there even when the table has no text for it.
    Call(__func__).with("status", status).anytime([&] {
        // The scan does not stop at a match. With one row per code that makes no difference, but
        // if two rows shared a code, the later one would win. The rows are bound by reference, and
        // only the pointer to the text is copied.
        for (const auto& [code, text] : kDescriptions) {
            if (code == status)
                description = text;
        }
    });
    // Read after the call object has finished with the lambda, so the variable has its final value
    // here.
    return description;
}
