# parlow_module(NAME [HEADER file | LIKE module] [FAST] [USES libraries...])
#
# Makes src/NAME an object library, with HEADER precompiled or sharing the precompiled header of another module.
# A FAST module is optimised even in unoptimised builds, since every frame runs through it.
function(parlow_module name)
    cmake_parse_arguments(ARG "FAST" "HEADER;LIKE" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    # A program's main() is its own.
    list(FILTER sources EXCLUDE REGEX "/(Tools)?Main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()

    set(target parlow_${name})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_USES})
    if(ARG_HEADER)
        target_precompile_headers(${target} PRIVATE ${ARG_HEADER})
    else()
        target_precompile_headers(${target} REUSE_FROM parlow_${ARG_LIKE})
    endif()
    if(ARG_FAST AND NOT CMAKE_BUILD_TYPE STREQUAL Release)
        target_compile_options(${target} PRIVATE -O1)
    endif()
    set_property(GLOBAL APPEND PROPERTY PARLOW_MODULES ${target})
endfunction()

# parlow_program(NAME sources... [WITHOUT modules...]) links the sources with every other module.
function(parlow_program name)
    cmake_parse_arguments(ARG "" "" "WITHOUT" ${ARGN})
    get_property(modules GLOBAL PROPERTY PARLOW_MODULES)
    foreach(module ${ARG_WITHOUT})
        list(REMOVE_ITEM modules parlow_${module})
    endforeach()

    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${modules})
endfunction()
