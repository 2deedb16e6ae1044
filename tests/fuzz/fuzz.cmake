# The readers' fuzz harnesses, built two ways:
#  - always with the tests: tests_fuzz_replay, which runs every file of tests/fuzz/corpus/
#    through every harness with the project's compiler (a ctest, no clang needed);
#  - with -DENGINE_FUZZ=ON and clang: one libFuzzer program per harness, fuzz_<name>, for
#    make fuzz (target fuzz_harnesses builds them all).
# A harness is a *_fuzz.cpp file here with FUZZ_HARNESS(name) blocks; a new one is listed in
# FUZZ_HARNESS_NAMES below and given its seeds in tests/fuzz/run_fuzzers.
set(FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB FUZZ_HARNESS_SOURCES CONFIGURE_DEPENDS ${FUZZ_DIR}/*_fuzz.cpp)
set(FUZZ_HARNESS_NAMES scenario_file map_objects initial_forces ship_names number_lines
    bmp jpeg png sprite_sheet saved_game score_table level_chart rank_file)

option(ENGINE_FUZZ "Build the libFuzzer harnesses (needs clang 19)" OFF)

if(ENGINE_TESTS)
  add_executable(tests_fuzz_replay ${FUZZ_DIR}/replay_main.cpp ${FUZZ_DIR}/harness.cpp ${FUZZ_HARNESS_SOURCES})
  target_link_libraries(tests_fuzz_replay PRIVATE app_forms)
  # The saved-game harness rebuilds missions from this build's naval data tree.
  target_compile_definitions(tests_fuzz_replay PRIVATE FUZZ_NAVAL_DATA_DIR="${ENGINE_DATA_DIR}/marvesh")
  add_test(NAME FuzzReplay.EveryKeptInputThroughEveryHarness
           COMMAND tests_fuzz_replay ${FUZZ_DIR}/corpus)
  # An input that makes a reader ask for more than 2 GB at once fails, as under libFuzzer.
  set_tests_properties(FuzzReplay.EveryKeptInputThroughEveryHarness PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=max_allocation_size_mb=2048;${ENGINE_LSAN}"
    TIMEOUT 300 LABELS fuzz)
endif()

if(ENGINE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ENGINE_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++-19)")
  endif()
  # Coverage guides the fuzzer through the rules and the kit's file readers; the kit's forms
  # (the message boxes the readers show) are left out, their painting would only slow it down.
  foreach(lib engine_code engine_pending app_forms)
    if(TARGET ${lib})  # engine_pending exists only while some routine has a stand-in
      target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
  # Warnings are held to account in the g++ test build; clang's own (such as libstdc++'s
  # deprecations seen from C++20) must not stop the fuzzing.
  foreach(lib kit engine_code engine_pending app_forms)
    if(TARGET ${lib})
      target_compile_options(${lib} PRIVATE -Wno-error)
    endif()
  endforeach()
  set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/platform/picture.cpp ${CMAKE_SOURCE_DIR}/platform/files.cpp
    ${CMAKE_SOURCE_DIR}/platform/data_path.cpp ${CMAKE_SOURCE_DIR}/platform/text_encoding.cpp
    TARGET_DIRECTORY kit PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
  add_library(fuzz_harness_objects OBJECT ${FUZZ_DIR}/harness.cpp ${FUZZ_HARNESS_SOURCES})
  target_compile_options(fuzz_harness_objects PRIVATE -fsanitize=fuzzer-no-link -Wno-error)
  target_link_libraries(fuzz_harness_objects PUBLIC app_forms)
  # make fuzz builds the release data tree first; the saved-game harness loads missions from it
  # (run_fuzzers passes the tree it was given through FUZZ_NAVAL_DATA).
  target_compile_definitions(fuzz_harness_objects PRIVATE
    FUZZ_NAVAL_DATA_DIR="${CMAKE_SOURCE_DIR}/build/data/marvesh")
  add_custom_target(fuzz_harnesses)
  foreach(name ${FUZZ_HARNESS_NAMES})
    add_executable(fuzz_${name} ${FUZZ_DIR}/libfuzzer_entry.cpp $<TARGET_OBJECTS:fuzz_harness_objects>)
    target_compile_definitions(fuzz_${name} PRIVATE FUZZ_HARNESS_NAME="${name}")
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer -Wno-error)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE app_forms)
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_harnesses fuzz_${name})
  endforeach()
  # Real score tables written by the game's own writer, the score-table harness's seeds.
  add_executable(seed_score_table ${FUZZ_DIR}/seeds/score_table_seeds.cpp)
  target_compile_options(seed_score_table PRIVATE -Wno-error)
  target_link_libraries(seed_score_table PRIVATE app_forms)
  set_target_properties(seed_score_table PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_harnesses seed_score_table)
endif()
