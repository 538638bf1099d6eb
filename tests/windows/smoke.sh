#!/usr/bin/env bash
# Runs the real DLL under Wine, in a copy of the output folder. scripts/test windows builds first.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
export WINEPREFIX=$root/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
unset NETPMXAPI_SIM_STATE NETPMXAPI_SIM_LOG
wineboot --init >/dev/null 2>&1

# Runs vantrel.exe, leaving its output in the file "out", and checks its exit code.
vantrel() {
    local expected=$1 status=0
    shift
    wine vantrel.exe "$@" </dev/null >raw 2>&1 || status=$?
    tr -d '\r' <raw >out
    ((status == expected)) || { echo "vantrel.exe $* ended with $status, not $expected:" && cat out && return 1; }
}

shows() {
    grep -qF -- "$1" "${2:-out}" || { echo "missing in ${2:-out}: $1" && cat "${2:-out}" && return 1; }
}

source "$root/tests/windows/scenarios.sh" || exit 1

passed=0
failed=0
for scenario in $(compgen -A function scenario_); do
    cp -r "$root/build-windows/bin" "$work/$scenario"
    (
        set -e
        cd "$work/$scenario"
        rm -f netpmxapi-sim.json
        "$scenario"
    )
    if (($? == 0)); then
        passed=$((passed + 1))
    else
        echo "FAILED: $scenario"
        failed=$((failed + 1))
    fi
done

echo "windows: $passed passed, $failed failed"
((failed == 0))
