#include "vantrel/commands/helpText.h"

#include "core/text.h"

namespace {

constexpr std::string_view kHelpText = R"help(
The following is a simplified help.

Interactive mode syntax:

     vantrel

Non-interactive mode syntax:

     vantrel -switch [optional cna_port_instance]

where switch is one of the following:

     vantrel -allowedvalues [<cna_port_inst> <config_name>]             // Display allowed values for a specific CNA Port Configuration parameter
             NOTE: without arguments, all parameters are displayed

     vantrel -beacon [cna_port_inst] <on|off>                           // Enable/Disable Port Beacon

     vantrel -beacon_status [cna_port_inst]                             // Display Port Beacon Status

     vantrel -c [cna_port_inst]         // Display CNA Port Configuration

     vantrel -cardreset [cna_port_inst] // Reset the Card
             NOTE: interrupts the traffic on all ports of the card

     vantrel -ch [cna_port_inst]        // Display CNA Configuration

     vantrel -d <flash_file> [xml_output_file]                          // Generate XML discovery output
             NOTE: without xml_output_file, the report goes to standard output

     vantrel -ei                        // Display Application Error Info

     vantrel -extloopback <cna_port_inst> <tests_num> <on_error>        // Perform External Loopback Test
             NOTE: tests_num: number of tests (1-65535)
                   on_error: 0=Ignore; 1=Abort

     vantrel -g                         // Display General System Information

     vantrel -h                         // Display Application Help

     vantrel -?                         // Display Application Help

     vantrel ?                          // Display Application Help

     vantrel -i [cna_port_inst]         // List CNA Ports Detected
             NOTE: cna_port_inst is the CNA Port Index of this list, counted from 1

     vantrel -icna [cna_port_inst]      // Display CNA Information

     vantrel -idcbx [cna_port_inst]     // Display DCBx Settings

     vantrel -ieeedcbx [cna_port_inst]  // Display IEEE DCBx Settings
             NOTE: Tamsa CNAs only

     vantrel -intloopback <cna_port_inst> <tests_num> <on_error>        // Perform Internal Loopback Test
             NOTE: tests_num: number of tests (1-65535)
                   on_error: 0=Ignore; 1=Abort

     vantrel -iset [cna_port_inst]      // Display Configured Port Settings

     vantrel -link [cna_port_inst]      // Display Physical Link Status

     vantrel -minidump <cna_port_inst>  <minidump_file>  [force|noforce] // Save Firmware Mini Dump
             NOTE: noforce is the default
                   force may not be available in all releases

     vantrel -minidump_mask info [cna_port_inst|all]                    // Display Mini Dump Capture Mask Settings

     vantrel -minidump_mask set  <cna_port_inst|all> <on|off> [0|1|2|3|4|5|6|7] // Change Mini Dump Capture Mask Settings
             NOTE: on = enable; off = disable
                   7 = max level

     vantrel -n [cna_port_inst]         // Change CNA Port Configuration
             <config_name|config_alias> <value> [<config_name|config_alias> <value>]

             NOTE: The following properties can be set:
                   Port_Alias                        (up to 31 characters; config_alias: ALIAS)
                   Port_Physical_MAC_Alias           (up to 31 characters; config_alias: PHYMACALIAS)
                   Port_LAA_MAC_Alias                (up to 31 characters; config_alias: LAAMACALIAS)

             NOTE: The following parameters can be set where the port supports them;
                   -allowedvalues displays the values that a given port accepts:
                   Checksum_Offload_Enable           (on, off)
                   IPv4_Checksum_Offload_Enable      (off, Rx, Tx, RxTx)
                   IPv4_TCP_Checksum_Offload_Enable  (off, Rx, Tx, RxTx)
                   IPv6_TCP_Checksum_Offload_Enable  (off, Rx, Tx, RxTx)
                   IPv4_UDP_Checksum_Offload_Enable  (off, Rx, Tx, RxTx)
                   IPv6_UDP_Checksum_Offload_Enable  (off, Rx, Tx, RxTx)
                   Large_Send_Offload_Enable         (on, off)
                   IPv4_Large_Send_Offload_v1_Enable (on, off)
                   IPv4_Large_Send_Offload_v2_Enable (on, off)
                   IPv6_Large_Send_Offload_v2_Enable (on, off)
                   Receive_Side_Scaling_Enable       (on, off)
                   Header_Data_Split_Enable          (on, off)
                   Frame_Size                        (516 .. 9614)
                   Jumbo_Frames_MTU_Enable           (on, off)
                   Jumbo_Frames_MTU_Enable_Rx        (on, off)
                   Jumbo_Frames_MTU_Enable_Tx        (on, off)
                   LOCAL_Administered_Address_MAC    (xx:xx:xx:xx:xx:xx)
                   Port_Wake_On_LAN_Option           (0 = Disabled, 1 = Wake on Magic Frame)
                   VLAN_ID                           (1..4094)
                   Chimney_Mode                      (1 = CPU, 2 = Throughput)
                   Large_Receive_Offload             (on, off)
                   Priority_Tagging                  (off, auto, Rx, Tx, RxTx)
                   Flow_Control                      (off, auto, Rx, Tx, RxTx)
                   Vlan_Tagging                      (on, off)
                   Receive_Side_Scaling_Ring         (see -allowedvalues)
                   Health_Monitoring                 (on, off)
                   Max_Jumbo_Buffers                 (see -viewranges)
                   Max_Offload_Connections           (0 .. 1024)
                   Receive_Buffer_Size               (see -viewranges)
                   Transmit_Buffer_Size              (see -viewranges)
                   Port_Optimize                     (1 = Default, 2 = IP Forward)
                   TCP_Connection_Offload_IPv4       (on, off)
                   Completion_Queue_Size             (1024, 2048, 4096, 8192, 16384, 32768)
                   Interrupt_Moderation              (on, off)
                   Port_PXE_Enable                   (on, off)

             NOTE: The following names are deprecated:
                   Jumbo_Frames_MTU_Value (current name: Frame_Size)
                   Receive_Buffer_Count (current name: Receive_Buffer_Size)
                   Transmit_Buffer_Count (current name: Transmit_Buffer_Size)

             NOTE: Deprecated names are recognized only with non-interactive -n command.

     vantrel -nh [cna_port_inst]        // Change CNA Configuration
             <config_name|config_alias> <value> [<config_name|config_alias> <value>]

             NOTE: The following property can be set:
                   CNA_Alias                         (up to 31 characters)

     vantrel -pinfo [cna_port_inst]     // Display Port Information

     vantrel -ping <cna_port_inst>  <hostname_or_IPv4> [<count> <packet_size> <timeout_ms> <TTL>] // Ping a Host
             NOTE: default values count=5; packet_size=526; timeout_ms=1000; TTL=30

     vantrel -rc                        // Display Return Codes

     vantrel -rd <cna_port_inst>        // Restore Port Default Values

     vantrel -set_dcbxparam <cna_port_inst>                             // Change DCBx Settings
             NOTE: prompts for the values
                   K5K and Rovin CNAs only

     vantrel -set_dcbxieee <cna_port_inst>                              // Change IEEE DCBx Settings
             NOTE: prompts for the values
                   Tamsa CNAs only

     vantrel -sreset [cna_port_inst]    // Reset Port Statistics
             NOTE: -statport counts from this moment on; the adapter keeps its own counters

     vantrel -statport [cna_port_inst]  // Display Port Statistics

     vantrel -sunreset [cna_port_inst]  // Undo Reset of Port Statistics
             NOTE: -statport displays the counters of the adapter again

     vantrel -testflash [cna_port_inst] // Perform Flash Test

     vantrel -testhw [cna_port_inst]    // Perform Hardware Test

     vantrel -testinterrupt [cna_port_inst]                             // Perform Interrupt Test

     vantrel -testled [cna_port_inst]   // Perform LED Test

     vantrel -testlink [cna_port_inst]  // Perform Link Test

     vantrel -testregister [cna_port_inst]                              // Perform Register Test

     vantrel -tlvdetails [cna_port_inst]                                // Display DCBx TLV Details
             NOTE: K5K and Rovin CNAs only

     vantrel -trans [cna_port_inst]     // Display Transceiver DMI Data

     vantrel -updimages [cna_port_inst] [reset|noreset] <image_file>    // Update Flash (Boot & Firmware images)
             NOTE: reset is the default
                   with noreset, the update takes effect after the next reboot

     vantrel -updtdiscover <flash_file> [xml_output_file]               // Generate XML discovery output
             NOTE: without xml_output_file, the report goes to standard output

     vantrel -updimages_viewver <image_file>                            // View Version of Flash (Boot & Firmware images)

     vantrel -v                         // Display Program Version Information

     vantrel -ver                       // Display Program Version Information

     vantrel -validateflash <cna_port_inst|all>  <flash_file>           // Validate Flash on Card compared with flash_file

     vantrel -viewranges [cna_port_inst]                                // Display Ranges of Port Parameters

     vantrel -vpd [cna_port_inst]       // Display VPD Information
             NOTE: displays nothing without a port

     vantrel -z [cna_port_inst]         // Display All Information




VLANs and Teaming
-----------------

     vantrel -vlanlist                  // List VLANs

     vantrel -vlaninfo [vlan_inst|ALL]  // Display VLAN Information

     vantrel -vlanadd_preview           // List Ports and Teams a VLAN can be added to

     vantrel -vlanadd   <list_insts>  <vlan_id>                         // Add VLAN to Port or Team
             NOTE: list_insts: comma separated indices from -vlanadd_preview, e.g.: 1,2
                   vlan_id: comma separated numeric value 1...4094

     vantrel -vlandel_preview           // List Ports and Teams a VLAN can be removed from

     vantrel -vlandel   <list_insts|ALL>  <vlan_id|ALL>                 // Remove VLAN from Port or Team
             NOTE: list_insts: comma separated indices from -vlandel_preview, e.g.: 1,2
                   vlan_id: comma separated numeric value 1...4094

     vantrel -teamlist                  // List Teams

     vantrel -teaminfo <team_inst|ALL>  // Display Team Information
             NOTE: team_inst: index from -teamlist

     vantrel -teamnew_portspreview      // List Ports available for a New Team

     vantrel -teamnew   <team_type>  <port_insts|ALL> [user_assigned_name] // Configure New Team
             NOTE: port_insts: comma separated indices from -teamnew_portspreview, e.g.: 1,2
                   team_type:
                   1=Failsafe Team; 2=Switch Independent Load Balancing
                   3=802.3ad Static Team; 4=802.3ad Dynamic Team - Active  LACP
                   5=802.3ad Dynamic Team - Passive LACP
             NOTE: team types: 3,4 and 5 require non-CNA ports

     vantrel -teamdel  <team_inst|ALL>  // Delete Team
             NOTE: team_inst: index from -teamlist

     vantrel -team_setname  <team_inst> <user_assigned_name>            // Change Team Name
             NOTE: team_inst: index from -teamlist

     vantrel -team_setprimary  <team_inst> <description_id>             // Set Primary Team Member
             NOTE: description_id: member as displayed by -team_primarypreview

     vantrel -team_unsetprimary  <team_inst>                            // Clear Primary Team Member

     vantrel -team_primarypreview       // List Team Members that can be Primary

     vantrel -team_allowCNAsIn8023adTeam   <on|off>                     // Allow 802.3ad Team over CNA
             NOTE: on permits CNA ports in team types 3,4 and 5

     vantrel -vtcfgview [state_cfg_file]                                // View Content of Saved Configuration File
             NOTE: state_cfg_file defaults to vtstate.cfg in the installation directory

     vantrel -vtsave [state_cfg_file]   // Save VLAN and Teaming Configuration
             NOTE: state_cfg_file defaults to vtstate.cfg in the installation directory

     vantrel -vtrestore [state_cfg_file]                                // Restore VLAN and Teaming Configuration
             NOTE: state_cfg_file defaults to vtstate.cfg in the installation directory

     vantrel -zvt                       // Display All VLAN and Teaming Information




KVU FW Update Tool
------------------

     vantrel -kvutool [options]         // Inventory or Update Firmware, with XML report

     where options are:

             mode=[version|ver|inventory|update]        // version, ver: display the program version
                                                        // inventory: report the firmware versions
                                                        // update: update the firmware from the fwup file

             fwup=<flash_file>                          // firmware file to update from

             output=[stdout|stderr|output_file_name]    // where the report is written
                                                        // may be repeated, to write it to several places

             mac=<mac_address>                          // update only the adapter that has this address

             fwdump=<dump_file>                         // not implemented

             comment=[true|false]                       // write comment lines into the report

             discoverall=[true|false]                   // list every port, not only those in kvutool.cfg
             -all                                       // same as discoverall=true
             all                                        // same as discoverall=true

     Examples:

     vantrel -kvutool mode=version

     vantrel -kvutool mode=inventory output=stdout output=inventory.xml

     vantrel -kvutool mode=update fwup=firmware.bin output=update.xml



Flash Support Tool
------------------

     vantrel -flashsupport -d <flash_file> [out_xml_file] [-k5]         // Discovery with XML report
             flash_file:     firmware file to compare the adapters with
             out_xml_file:   receives the report; standard output without it
             NOTE: -d can also be written -D, /d or /D

     vantrel -flashsupport -u <flash_file> <input_xml_file> [out_xml_file] [-k5] // Flash Update with XML report
             flash_file:     firmware file to update from
             input_xml_file: discovery report that names the adapters to update
             out_xml_file:   receives the report; no report is written without it
             NOTE: -u can also be written -U, /u or /U

     vantrel -flashsupport -v           // Display Version
             NOTE: -v can also be written -V, /v or /V

     vantrel -flashsupport -h           // Display Help with all options of the tool
             NOTE: -h can also be written -H, /h or /H

     vantrel -flashsupport -asn <serial_number|ALL>                     // Activate Updated Flash
             serial_number:  adapter to reset; ALL resets every adapter
             NOTE: -asn can also be written -ASN, /asn or /ASN

     NOTE: -k5 is optional, for XML compatibility with K5 cards.
           It must be the last word, following out_xml_file.

     Examples:

     vantrel -flashsupport -d firmware.bin discovery.xml

     vantrel -flashsupport -u firmware.bin discovery.xml update.xml


MVDiag Diagnostic Tool
----------------------

     vantrel -mvdiag [options]          // Run Diagnostic Tests
             -i, --interface <inf>      // Set the interface to work with
             -a, --all                  // Perform all tests, regardless of default
             -D, --default              // Perform default tests only
             -R, --CRegs                // Control Registers Test (default)
             -F, --FLASH                // FLASH Test (default)
             -I, --IRQS                 // Interrupt Test (default)
             -S, --LinkSt               // Link Status Test (default)
             -L, --IntLB                // Internal loop-back Test (default)
             -H, --Hw                   // Hardware Test (default)
             -l, --LED                  // LED Test (default)
             -nR, --noCRegs             // No Control Registers Test
             -nF, --noFLASH             // No FLASH Test
             -nI, --noIRQS              // No Interrupt Test
             -nS, --noLinkSt            // No Link Status Test
             -nL, --noIntLB             // No Internal loop-back Test
             -nH, --noHw                // No Hardware Test
             -nl, --noLED               // No LED Test
             -E, --ExtLB                // External Full Duplex loop-back Test
             -c, --count <loops>        // Number of loops for the loop-back Tests (with -E/-L)
             -h, --help                 // Display the help of the tool
             -v, --version              // Display version information
             -vi, --viewInterfaces      // View available port interfaces
             -z, --adapterstests        // Perform the tests on every port


NOTE: When optional parameter [cna_port_inst] is not present, the action
      will be taken for all CNA detected by the vantrel.

NOTE: Comments following // are same as interactive menu commands.

NOTE: Not all switches are functional in this release

SR-IOV
------
     vantrel -sriov <all|mac|SerialNumber> <on|off|x|x1,x2|status|ranges>
             all                        // every adapter
             mac                        // the adapter that has this MAC address
             SerialNumber               // the adapter that has this serial number
             on                         // enable SR-IOV, with 8 virtual functions on each port
             off                        // disable SR-IOV
             x                          // enable SR-IOV, with x virtual functions on each port
             x1,x2                      // enable SR-IOV, with x1 on port 1 and x2 on port 2
             status                     // display the SR-IOV status
             ranges                     // display how many virtual functions are possible

Description:

     SR-IOV (Single Root I/O Virtualization) lets a port appear as several
     virtual functions, which can be assigned to virtual machines.
     A change of the SR-IOV settings takes effect after the next reboot.

*** The End ***
)help";

} // namespace

std::vector<std::string_view> helpLines()
{
    return splitFields(kHelpText, '\n');
}
