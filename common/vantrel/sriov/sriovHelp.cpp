#include "vantrel/sriov/sriovHelp.h"

#include "core/appTrace.h"

#include <cstdio>

namespace {

constexpr const char* kHelpLines[] = {
    "",
    "Usage for zenquo -pr nic -sriov",
    "",
    "\t\t*** Basic operations for physical functions",
    "",
    "zenquo -pr nic -sriov <cna_port_inst|mac|SerialNumber|all> <on|off|x|x1,x2|status|pfstatus|ranges>",
    "        - Enable/Disable/Status/Display VFs Ranges for SR-IOV",
    "        where:",
    "        on    - Enable SR-IOV (set Number of VFs to default value 8)",
    "        off   - Disable SR-IOV (set Number of VFs to 0)",
    "        x     - Set same number of VFs to x for both ports",
    "        x1,x2 - Set number of VFs to x1 on physical port 1 and to x2 on physical port 2",
    "        status|info - Display SR-IOV status",
    "\t\tpfstatus|pfinfo - Display Physical Function Information",
    "",
    "        ranges - display SR-IOV available numbers of Virtual Functions (VFs) (for x,x1,x2)",
    "        cna_port_inst - port instance as displayed by 'zenquo -pr nic -i' option",
    "",
    "\t\t*** VF (Virtual Function) specific operations",
    "",
    "zenquo -pr nic -sriov <cna_port_inst|mac> <vf_instance|all> <vflist|vfstatus> ",
    "        - Display Virtual Function List",
    "\t\twhere:",
    "\t\tvflist - Display Virtual Function List",
    "\t\tvfstatus|vfinfo - Display Virtual Function Details",
    "\t\tcna_port_inst - port instance as displayed by 'zenquo -pr nic -i' option",
    "\t\tvf_instance - instance displayed by 'zenquo -pr nic -sriov all all vflist' option",
    "",
    "zenquo -pr nic -sriov <cna_port_inst|mac> <vmq_instance|all> <vmqstatus> ",
    "        - Display Virtual Machine Queue Information",
    "\t\twhere:",
    "\t\tvmqstatus|vmqinfo - Display Virtual Machine Queue Details",
    "\t\tcna_port_inst - port instance as displayed by 'zenquo -pr nic -i' option",
    "\t\tvmq_instance - instance displayed by 'zenquo -pr nic -sriov all all vmqinfo' option",
    " ",
    "\t\t*** VP (Virtual Port) specific operations",
    "",
    "zenquo -pr nic -sriov <cna_port_inst|mac|all> <vp_instance|all> <vplist|vpstatus> ",
    "        - Display Virtual Function List",
    "\t\twhere:",
    "\t\tvplist - Display Virtual Function List",
    "\t\tvpstatus|vpinfo - Display Virtual Function Details",
    "\t\tcna_port_inst - port instance as displayed by 'zenquo -pr nic -i' option",
    "\t\tvf_instance - instance displayed by 'zenquo -pr nic -sriov all all vplist' option",
    "",
    "      NOTE: Some of the above option are not available for all OSs/adapters/ports",
    "",
};

} // namespace

void nicsriov_display_help()
{
    for (const char* line : kHelpLines)
        print("%s\n", line);
}

Status nicsriov_display_help_v2()
{
    for (const char* line : kHelpLines)
        std::puts(line);
    return CLI_ERR_NONE;
}
