# The system packages that the build uses. scripts/lib.sh installs them.

if(WIN32)
    set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)

# Makes vrel::<name> from a header-only package of the build machine. Its folder is linked into a folder of its own,
# because the cross compiler must not see the rest of the build machine's headers.
function(vrel_header_library name folder header)
    find_path(VREL_${name}_INCLUDE_DIR ${folder}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(private_folder ${CMAKE_BINARY_DIR}/headers/${name})
    file(MAKE_DIRECTORY ${private_folder})
    file(CREATE_LINK ${VREL_${name}_INCLUDE_DIR}/${folder} ${private_folder}/${folder} SYMBOLIC)
    add_library(vrel::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(vrel::${name} INTERFACE ${private_folder})
endfunction()

vrel_header_library(fmt fmt printf.h)
target_compile_definitions(vrel::fmt INTERFACE FMT_HEADER_ONLY)
vrel_header_library(json nlohmann json.hpp)
