#!/usr/bin/env bash
# Installs the optimised build, and uses it as a host written in plain C would. scripts/test package builds first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NETPMXAPI_SIM_STATE NETPMXAPI_SIM_LOG
cd "$work"

cmake --install "$root/build" --prefix prefix >/dev/null
cmake -DHEADERS="$work"/prefix/include/vrel -DOUTPUT=declared -P "$root/cmake/ListExports.cmake"
nm -D --defined-only --format=just-symbols prefix/lib*/libvrel.so | sed 's/.*/VREL_EXPORT(&)/' | sort | diff - <(sort declared)

cmake -S "$root/examples" -B example -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_C_FLAGS='-std=c11 -Wall -Wextra -Wpedantic -Werror' >/dev/null
cmake --build example >/dev/null
example/list_ports >out
grep -q '^8  MV4832  02:4d:56:04:00:02  Up$' out
grep -A3 -e '-link 1 said:' out | grep -q 'Link.*Up'
prefix/bin/vantrel -v | grep -q '^vrel version'

echo "package: the library exports what its headers declare, and the example runs"
