# Shared by the scripts: installing packages and building a preset.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

BUILD_PACKAGES=(g++ cmake ninja-build zlib1g-dev libfmt-dev nlohmann-json3-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev zip libxml2-utils)
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 zip)

JOBS=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Installs those of the named Debian packages that are missing.
require_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER: says nothing when there is nothing to do, and never writes to standard output.
build() (
    cd "$ROOT"
    [[ -f $2/build.ninja ]] || cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$JOBS" |
        { grep --line-buffered -v -e 'Re-checking globbed directories' -e '^ninja: no work to do' || true; } >&2
)
