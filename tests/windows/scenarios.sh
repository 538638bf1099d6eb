# What smoke.sh runs: each scenario_* function in a fresh installation on the demo host. The first failing line ends it.

scenario_lists_the_same_ports_as_on_linux() {
    vantrel 0 -i
    # A copy, since the simulator keeps its lock beside the state.
    cp "$root/sim/hosts/demo.json" linux.json
    NETPMXAPI_SIM_STATE=$PWD/linux.json "$root/build/bin/vantrel" -i | diff - out
}

# Processes at once take turns with the host's lock, and a change removes the draft of a process that has ended.
scenario_keeps_the_changes_of_processes_at_once() {
    echo '{}' >netpmxapi-sim.json.4000000.new
    local port processes=()
    for port in 1 2 3 4; do
        wine vantrel.exe -n $port ALIAS "together$port" </dev/null >"raw$port" 2>&1 &
        processes+=($!)
    done
    for port in 1 2 3 4; do
        wait "${processes[port - 1]}" || { echo "port $port:" && cat "raw$port" && return 1; }
    done
    test "$(grep -c '"alias": "together' netpmxapi-sim.json)" = 4
    test ! -e netpmxapi-sim.json.4000000.new
}

scenario_reports_a_failure() {
    vantrel 113 -pinfo x
    shows "The specified CNA was invalid. (status 113)"
}

scenario_names_the_system() {
    vantrel 0 -g
    shows "Host Type   : Microsoft Windows"
}

scenario_writes_and_rotates_the_trace() {
    printf '%s\r\n' 'van.trel.trace.level = 400' 'van.trel.trace.output.console = 0' 'van.trel.trace.output.file = 1' \
        'van.trel.trace.output.file.maxsize = 2000' >vantrel.cfg
    vantrel 0 -pinfo
    shows "Debug: Entering:" vantrel.trace.txt.archive
    test -f vantrel.trace.txt
}

scenario_keeps_a_virtual_function_setting() {
    vantrel 0 -sriov 3 2 vfset_vlanid 42
    vantrel 0 -sriov 3 2 vflist
    shows "VLAN ID:  42"
}

scenario_resets_the_counters_and_brings_them_back() {
    vantrel 0 -sreset 1
    vantrel 0 -statport 1
    shows "txPkts                  : 0"
    vantrel 0 -sunreset 1
    vantrel 0 -statport 1
    shows "txPkts                  : 1100"
}

scenario_exports_what_the_headers_declare() {
    cmake -DHEADERS="$root/include/vrel" -DOUTPUT=declared -P "$root/cmake/ListExports.cmake"
    x86_64-w64-mingw32-objdump -p vrel.dll >headers
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] \(.*\)/VREL_EXPORT(\1)/p' headers | sort | diff - <(sort declared)
}

scenario_imports_only_the_system_and_the_adapter_library() {
    x86_64-w64-mingw32-objdump -p vrel.dll | sed -n 's/.*DLL Name: //p' >imports
    shows netPMXAPI_x64_mt.dll imports
    ! grep -viE '^(netPMXAPI_x64_mt|advapi32|kernel32|msvcrt|setupapi|shlwapi|user32|ws2_32)\.dll$' imports
}

scenario_walks_the_menus() {
    printf '6\r\n2\r\n\r\ne\r\ne\r\n' | wine vantrel.exe | tr -d '\r' >out
    shows "HBA (NIC) Instance          : 1"
}

scenario_updates_from_a_discovery_report() {
    cp "$root/sim/samples/k5k.img" "$root/sim/samples/kvutool.cfg" .
    vantrel 0 -flashsupport -d k5k.img report.xml
    vantrel 0 -flashsupport -u k5k.img report.xml outcome.xml
    shows '<action value="upgrade" />' outcome.xml
    vantrel 0 -kvutool mode=inventory output=stdout
    shows 'version="02.11.03"'
}

scenario_updates_and_validates_the_flash() {
    mkdir images
    cp "$root/sim/samples/k5k.img" images/
    vantrel 32 -updimages 3 images/k5k.img
    vantrel 0 -updimages 1 images/k5k.img
    shows 'Loading file images\k5k.img, please wait ...'
    vantrel 0 -validateflash 1 images/k5k.img
    vantrel 100 -offline_flash 1 images
}

# Linux would cut the exit code to eight bits, so a batch file reads it.
scenario_hands_over_a_status_above_255() {
    echo '{"adapters": [{"ports": [{"vlans": [{"id": 10}]}]}]}' >netpmxapi-sim.json
    printf '%s\r\n' '@vantrel.exe -vlandel 1 20' '@echo exit code %errorlevel%' >run.bat
    wine cmd /c run.bat </dev/null >out 2>&1 || true
    shows "exit code 9999"
}

# Creating a team or a VLAN waits half a minute, so the host starts with both.
scenario_edits_a_team_and_removes_its_vlan() {
    echo '{"adapters": [{"ports": [{"interfaceName": "one"}]}],
           "teams": [{"members": ["one"], "vlans": [{"id": 10}]}]}' >netpmxapi-sim.json
    vantrel 0 -vt_n 1 VT_MODE 2 User_Assigned_Name blue
    vantrel 0 -vlandel ALL 10
    vantrel 0 -teaminfo 1
    shows "Team Type       : Load Balanced"
    shows "VLAN ID         : None"
}

scenario_keeps_and_restores_port_settings() {
    vantrel 0 -n 1 Frame_Size 9000 ALIAS lab
    vantrel 0 -iset 1
    shows "Frame_Size                          : 9000"
    vantrel 0 -rd 1
    vantrel 0 -iset 1
    shows "Frame_Size                          : 1500"
}

scenario_tests_a_port_and_pings_from_it() {
    vantrel 0 -intloopback 1 3 0
    shows "Passed: 3,  Failed: 0"
    vantrel 0 -ping 1 10.1.1.1 1 64 1000 30
    shows "Ping Response Received"
}

# The setup tool is a real child process. SetupAPI picks out the old INF file, which then stays for want of DIFx.
scenario_installs_a_teaming_driver_and_finds_its_old_inf_file() {
    echo '{"adapters": [{"ports": [{}]}], "drivers": {"secondFamily": {"loaded": false}}}' >netpmxapi-sim.json
    local inf=$WINEPREFIX/drive_c/windows/inf
    sed 's/2\.2\.0\.4/2.1.0.0/' "$root/sim/packages/zyepodx64.inf" >"$inf/oem90.inf"
    sed 's/ZyEpod/Other/' "$inf/oem90.inf" >"$inf/oem91.inf"
    printf '%s\r\n' 2 4 n y '' | wine vantrel.exe | tr -d '\r' >out
    shows "Successfully installed IM vt driver: 02.02.00.04"
    test "$(grep -c 'LoadLibrary .*DIFxAPI.dll failed' out)" = 1
}

# The setup tool runs as a child process, SetupAPI picks the old INF, and Wine's own DIFx plays the maker's.
scenario_updates_the_teaming_driver() {
    local store=$WINEPREFIX/drive_c/windows/inf inf=drivers/win2k8/x64/driver/zyepodx64.inf
    echo '{"adapters": [{"ports": [{"vlans": [{"id": 30}]}]}]}' >netpmxapi-sim.json
    echo 'van.trel.trace.param.vantrel.mask.1.bit.4 = ALL-1' >vantrel.cfg
    sed 's/2\.2\.0\.4/1.0.0.1/' $inf >"$store/oem901.inf"
    sed 's/2\.2\.0\.4/1.0.0.1/; s/ZyEpod//' $inf >"$store/oem902.inf"
    mkdir -p difxapi/amd64
    cp "$WINEPREFIX/drive_c/windows/system32/difxapi.dll" difxapi/amd64/DIFxAPI.dll

    vantrel 0 -updaate_imvtdriver
    shows "Successfully installed IM vt driver: 02.02.00.04"
    shows '"id": 30' netpmxapi-sim.json
    test ! -e "$store/oem901.inf"
    rm "$store/oem902.inf"
}

# The check reads the version from the unpacked INF file, so only an archive whose INF was unpacked passes it; the
# check leaves nothing unpacked.
scenario_unpacks_a_driver_archive() {
    zip -qr package.zip VlanTeaming/6_64
    zip -qr noinf.zip VlanTeaming/6_64/mvvt.exe
    vantrel 190 -update_imvtdriver package.zip
    vantrel 190 -update_imvtdriver package.zip
    test ! -e wip
    vantrel 100 -update_imvtdriver noinf.zip
}
