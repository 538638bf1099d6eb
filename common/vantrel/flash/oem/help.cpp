#include "vantrel/flash/oem/help.h"

#include "core/modes.h"
#include "vantrel/flash/reportOutput.h"
#include "vantrel/support/program.h"

namespace {

// One entry is one line of output, with the blanks at its end.
// clang-format off
constexpr std::string_view kFlashSupportHelp[] = {
    "",
    " -flashsupport/vodezav options:",
    " ==============================",
    "  NOTE: The following -flashsupport options must be preceded by the \"-i\" option: -a, -info, -w0, -w1, -p0, -p1",
    "        The Bus:Device.Function which can be used with the \"-i\" option is displayed with the -vi option",
    "",
    "",
    " -v | --version                            // display version",
    " -h | --help                               // display help",
    " -ei| --error-info                         // display error information",
    " -asn | --activate <serial_number>|ALL     // activate adapter with serial number or ALL adapters",
    " -vi  | --view-all-interfaces              // view all available interfaces",
    "                                           // NOTE: you can filter available interfaced (of -vi) when proceeded with -i",
    " -s   | --supported <flash_file>           // display adapters supported by the specified file",
    " -val | --validate <flash_file>            // validate flash on adapter vs. flash in file",
    "",
    " -i | --interface <Bus:Device.Function>|ALL   // set application interface prior to the following switches:",
    "                                              // -a, -info, -w0, -w1, -p0, -p1 -val",
    "                                              // where Bus:Device.Function is displayed by -vi or -info switch",
    "",
    "               NOTE: The -i option accepts also in addition to Bus:Device.Function the following:",
    "                      Serial Number, MAC address, Interface ID, SSVID:SSDID,",
    "                      port instance number as displayed with -vi and 'ALL'",
    "",
    " -a | --all [mv_romimage]    // Burn/update (all flash regions) ",
    "                             // the -a is the primary command line option ",
    "                             // to update firmware flash image on the card",
    "                             // if file is not specified, the default file with name: mv_romimage ",
    "                             // from working dir will be used, if present",
    "",
    " -info | --information      // display info for specified interface",
    " -w0 | --wol-off            // set Wake on LAN off",
    " -w1 | --wol-on             // set Wake on LAN on",
    " -p0 | --pxe-off            // set PXE LAN off",
    " -p1 | --pxe-on             // set PXE LAN on",
    "",
    " special feature:",
    "",
    " -d <flash_file>  [out_xml_file] [-k5]                   // discovery with xml report",
    " -u <flash_file>  <input_xml_file>  [out_xml_file] [-k5] // flash update and xml report",
    "",
    "   NOTE: -k5 is optional for xml compatibility for K5 cards",
    "          and must be last, following out_xml_file",
    "",
    " examples:",
    "",
    " Display help:",
    " zenquo -pr nic -flashsupport -h",
    "",
    " Display version of the application:",
    " zenquo -pr nic -flashsupport -v",
    "",
    " Display all available interfaces:",
    " zenquo -pr nic -flashsupport -vi",
    "",
    " Display supported adapters for specified flash update file:",
    " zenquo -pr nic -flashsupport -s k5k10203.bin ",
    "",
    " Update flash for the card indicated by specified interface (Bus:Device.Function):",
    " zenquo -pr nic -flashsupport -i 6:0.3 -a k5k10203.bin ",
    "",
    " Update flash for all cards supported by the specified file:",
    " zenquo -pr nic -flashsupport -i ALL -a k5k10203.bin ",
    "",
    " Update flash for the card via port indicated by specified MAC:",
    " zenquo -pr nic -flashsupport -i 02:4d:56:01:00:01 -a k5k10203.bin ",
    "",
    " Update flash for the card via port indicated by specified Interface ID :",
    " zenquo -pr nic -flashsupport -i \"Morvek Converged Network Adapter #2\" -a k5k10203.bin ",
    "",
    " Update flash for the card via port indicated by specified port instance number :",
    " zenquo -pr nic -flashsupport -i 1 -a k5k10203.bin ",
    "",
    " Update flash for the card indicated by Serial Number:",
    " zenquo -pr nic -flashsupport -i MVK7100T01 -a k5k10203.bin ",
    "",
    " Validate flash on the card indicated by specified interface (Bus:Device.Function) vs. the flash in the file:",
    " zenquo -pr nic -flashsupport -i 6:0.3 -val k5k10203.bin ",
    "",
};

constexpr std::string_view kNetUtilsHelp[] = {
    "",
    " -netutils options:",
    " ==================",
    "",
    " -v --version                                       // display version",
    " -h --help                                          // display help",
    "",
    "",
    " -i  --interface <interface_id>  // set interface prior to the following switches",
    "                                 // where interface_id is an 'Interface ID' value displayed by -vi or -info switch",
    " -ai --all-interfaces            // set all interfaces prior to the following switches ",
    "                                 // NOTE: switch -i and -ai are EXCLUSIVE ",
    "",
    " switches available with [-i|-ai]:",
    "",
    " -info --information            // display info for specified interface",
    "                                // (or all discovered adapters when interface not specified for -info)",
    " -w0 --wol-off                  // set Wake on LAN off",
    " -w1 --wol-on                   // set Wake on LAN on",
    " -p0 --pxe-off                  // set PXE LAN off",
    " -p1 --pxe-on                   // set PXE LAN on",
    "",
    " extra switches:",
    "",
    " -vi --view-all-interfaces      // view all available interfaces",
    " -s --supported <flash_file>    // display supported adapters",
    "",
};

constexpr std::string_view kBoardConfigHelp[] = {
    "",
    "",
    " -flashsupport options:",
    " =======================",
    "",
    " -v  | --version                    // Display version",
    " -bh | --boardcfg-help              // Display help",
    " -ei | --error-info                 // Display error information",
    " -vi | --view-all-interfaces        // View all available interfaces",
    "",
    "",
    " -i | --interface <Bus:Device.Function> // Set application interface (Bus:Device.Function)",
    "                                        // prior to the following switches: (-b, -info)",
    "                                        // where Bus:Device.Function is displayed by -vi or -info switch",
    "",
    " -b | --boardcfg <config_file>     // Update board with the given configuration file",
    "",
    " -info | --information             // Display info for specified interface",
    "                                   // (or all discovered adapters when interface not specified for -info)",
    "",
    " examples:",
    " =========",
    "",
    " Display this help for board update functionality: ",
    "     mvflash -bh ",
    "",
    "",
    " Display version of the application: ",
    "     mvflash -v ",
    "",
    "",
    " View all available interfaces: ",
    "     mvflash -vi ",
    "",
    "",
    " Display info for specified interface (Bus:Device.Function): ",
    "     mvflash -i 6:0.3 -info ",
    "",
    "",
    " Configure flash for cards indicated by specified interface (Bus:Device.Function): ",
    "     mvflash -i 6:0.3 -b BOARD01.DAT ",
    "",
    " Configure flash for cards indicated by specified interface (SSVID:SSDID): ",
    "     mvflash -i 7a31:0a01 -b BOARD01.DAT ",
    "",
    "",
    " Configure flash for all cards supported by the specified file:",
    "     mvflash -i ALL -b BOARD01.DAT ",
    "",
    "",
};
// clang-format on

Status show(std::span<const std::string_view> lines)
{
    ReportOutput out;
    out.addStandardOutput();
    for (const std::string_view line : lines)
        out.write(std::string{line} + '\n');
    return CLI_ERR_NONE;
}

} // namespace

Status rztool_dispaly_version()
{
    const std::string version = app_getProgramVersion();
    const std::string_view lines[] = {version};
    return show(lines);
}

Status rztool_dispaly_help()
{
    return netutils_support_mode ? show(kNetUtilsHelp) : show(kFlashSupportHelp);
}

Status rztool_display_boardcfg_help()
{
    return show(kBoardConfigHelp);
}
