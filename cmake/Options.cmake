# Compiler and linker options shared by every target.

option(PARLOW_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(PARLOW_FUZZ "Build the fuzzing programs, with coverage for the fuzzer and the sanitizers" OFF)
option(PARLOW_ASSERTIONS "Turn on the standard library's assertions" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wno-deprecated-declarations -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -pthread # Some libraries ask for it, and a precompiled header must agree with all its users.
    -ffp-contract=off # A level must play out alike on every processor.
    "SHELL:-Xclang -fno-pch-timestamp") # Lets ccache reuse precompiled headers.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)
include_directories(src)

if(PARLOW_ASSERTIONS)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(PARLOW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(PARLOW_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
