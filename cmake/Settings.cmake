# Language, warnings and output layout shared by every target.

set(CMAKE_C_STANDARD 11)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# bin/ is a complete installation: its programs find their libraries beside themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Table rows name only the columns they use, so a missing initialiser is no mistake here.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(WIN32)
    set(VREL_PLATFORM windows)
    set(VREL_PLATFORM_LIBRARIES advapi32 setupapi shlwapi user32 ws2_32)
    set(CMAKE_SHARED_LIBRARY_PREFIX "")
    add_link_options(-static)
else()
    set(VREL_PLATFORM posix)
    set(VREL_PLATFORM_LIBRARIES "")
endif()

if(VREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    # An installation needs no C++ runtime beside it, and a short command starts in two thirds of the time.
    add_link_options(-static-libstdc++ -static-libgcc LINKER:--gc-sections)
endif()

# Sets `variable` to every C++ source below the given folders.
function(vrel_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Hides every symbol of a shared library but those that match one of the patterns. A DLL needs no such list.
function(vrel_export_only target)
    if(NOT WIN32)
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
        file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${ARGN}; local: *; };\n")
        target_link_options(${target} PRIVATE LINKER:--version-script=${script})
        # clang leaves the sanitizers' runtime to the program, so a library's calls into it stay open.
        if(NOT (VREL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL Clang))
            target_link_options(${target} PRIVATE LINKER:--no-undefined)
        endif()
    endif()
endfunction()
