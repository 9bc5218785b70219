# One fuzzing program for each reader of outside input, fuzz-<target>, on libFuzzer (docs/fuzzing.md). The targets
# live with the tests, which replay what the fuzzers kept.

set(fuzz_sources
    tests/fuzz/FuzzTargets.cpp tests/fuzz/LevelFileTarget.cpp tests/fuzz/KeyedArchiveTarget.cpp
    tests/fuzz/StringTableTarget.cpp tests/fuzz/ConfigTablesTarget.cpp)
add_library(parlow_fuzz_targets OBJECT ${fuzz_sources})
target_include_directories(parlow_fuzz_targets PRIVATE tests)

foreach(target level-file keyed-archive string-table config-tables)
    parlow_program(fuzz-${target} tests/fuzz/FuzzMain.cpp $<TARGET_OBJECTS:parlow_fuzz_targets> WITHOUT playtest tools)
    target_include_directories(fuzz-${target} PRIVATE tests)
    target_compile_definitions(fuzz-${target} PRIVATE PARLOW_FUZZ_TARGET="${target}")
    target_link_options(fuzz-${target} PRIVATE -fsanitize=fuzzer)
endforeach()
