# Sourced by the tests of both builds.

# The names that the public headers declare, sorted.
declared_exports() {
    cat "$root"/include/vrel/*.h | tr '\n' ' ' | grep -oE 'VREL_API [^;(#]*\bvrel_\w+\(' | grep -oE 'vrel_\w+' | sort
}
