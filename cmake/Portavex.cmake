# Helpers that turn the folder layout into targets.
#   pv_library(folder [USES folders...] [TEST_USES folders...] [DEPS external targets...])
#       -> target pv_<folder with / as _>, linked with the libraries of the folders it uses
#   tests/<folder>/*.cpp -> test binary test_<folder>, one CTest entry, linked with pv_<folder>
#       and the libraries of TEST_USES (what its fixtures drive from above)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(PV_LIBRARIES "" CACHE INTERNAL "")
set(PV_FOLDERS "" CACHE INTERNAL "")

function(pv_target_name folder out)
  string(REPLACE "/" "_" n "${folder}")
  set(${out} "pv_${n}" PARENT_SCOPE)
endfunction()

function(pv_targets_of folders out)
  set(targets "")
  foreach(f ${folders})
    pv_target_name(${f} t)
    list(APPEND targets ${t})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(pv_library folder)
  cmake_parse_arguments(ARG "" "" "USES;TEST_USES;DEPS" ${ARGN})
  pv_target_name(${folder} tgt)
  # A library uses only layers below its own (cmake/Layers.cmake), as its includes do.
  foreach(used ${ARG_USES})
    pv_layer_fault("${folder}" "${used}" use fault)
    if(fault)
      message(FATAL_ERROR "pv_library(${folder}): USES ${used}: ${fault}")
    endif()
  endforeach()
  pv_targets_of("${ARG_USES}" uses)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(srcs)
    add_library(${tgt} STATIC ${srcs})
    target_include_directories(${tgt} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${tgt} PUBLIC ${uses} ${ARG_DEPS} Threads::Threads)
    set(PV_LIBRARIES ${PV_LIBRARIES} ${tgt} CACHE INTERNAL "")
  else()
    add_library(${tgt} INTERFACE)
    target_include_directories(${tgt} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${tgt} INTERFACE ${uses} ${ARG_DEPS})
  endif()
  pv_targets_of("${ARG_TEST_USES}" test_uses)
  set_property(TARGET ${tgt} PROPERTY PV_TEST_USES ${test_uses})
  set(PV_FOLDERS ${PV_FOLDERS} ${folder} CACHE INTERNAL "")
endfunction()

# pv_all: every library, for the programs that drive the whole system (the app's tests, the
# benchmarks). The link order follows what each library declares; there is no group to rescan.
# Each library is also linked alone, whole, with what it declares (target pv_link_checks, part of
# every build): a library that calls a library it does not use, or one above it, fails there.
function(pv_finish_libraries)
  add_library(pv_all INTERFACE)
  target_link_libraries(pv_all INTERFACE ${PV_LIBRARIES})
  target_include_directories(pv_all INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  set(stub ${CMAKE_BINARY_DIR}/generated/link_check_main.cpp)
  file(WRITE ${stub}.in "int main() { return 0; }\n")
  configure_file(${stub}.in ${stub} COPYONLY)
  add_custom_target(pv_link_checks ALL)
  foreach(l ${PV_LIBRARIES})
    add_executable(${l}_link_check ${stub})
    target_link_libraries(${l}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${l}>")
    add_dependencies(pv_link_checks ${l}_link_check)
  endforeach()
endfunction()

# The shared corpus lies beside the repository (../shared/corpus), or two levels up for a git
# worktree under a folder of worktrees. Tests that need it fail without it in continuous
# integration and are skipped elsewhere (tests/Corpus.h).
set(pv_corpus_default "${CMAKE_SOURCE_DIR}/../shared/corpus")
if(NOT EXISTS "${pv_corpus_default}" AND EXISTS "${CMAKE_SOURCE_DIR}/../../shared/corpus")
  set(pv_corpus_default "${CMAKE_SOURCE_DIR}/../../shared/corpus")
endif()
set(PV_CORPUS_DIR "${pv_corpus_default}" CACHE PATH "Folder of the shared test corpus (sportsadmin/, strings/)")
if(NOT EXISTS "${PV_CORPUS_DIR}")
  message(WARNING "No shared corpus at ${PV_CORPUS_DIR}: the tests that read it will be skipped "
                  "(they fail instead with PORTAVEX_REQUIRE_CORPUS=1, as in continuous integration).")
endif()

# GoogleTest's assertion macros are written to stand safely under an unbraced "if" (an "else"
# after one binds as it reads); GCC's -Wdangling-else warns about each such use all the same.
set(PV_TEST_WARNINGS -Wno-dangling-else)

# A test's time limit: `seconds` times PV_TEST_TIMEOUT_SCALE, into `out`.
function(pv_test_timeout seconds out)
  math(EXPR scaled "${seconds} * ${PV_TEST_TIMEOUT_SCALE}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# Test fixtures are read from the source tree; tests get these paths as compile definitions.
function(pv_add_folder_tests)
  foreach(folder ${PV_FOLDERS})
    file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(tsrcs)
      string(REPLACE "/" "_" n "${folder}")
      add_executable(test_${n} ${tsrcs})
      pv_target_name(${folder} lib)
      get_property(test_uses TARGET ${lib} PROPERTY PV_TEST_USES)
      target_link_libraries(test_${n} PRIVATE ${lib} ${test_uses} GTest::gtest GTest::gmock GTest::gtest_main)
      target_include_directories(test_${n} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_options(test_${n} PRIVATE ${PV_TEST_WARNINGS})
      target_compile_definitions(test_${n} PRIVATE
        PV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PV_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/${folder}"
        PV_CORPUS_DIR="${PV_CORPUS_DIR}"
        PV_BINARY_DIR="${CMAKE_BINARY_DIR}")
      add_test(NAME ${n} COMMAND test_${n})
      pv_test_timeout(120 timeout)
      set_tests_properties(${n} PROPERTIES TIMEOUT ${timeout}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
    endif()
  endforeach()
  # tests/app holds end-to-end tests of the portavex binary
  file(GLOB asrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/*.cpp)
  if(asrcs)
    add_executable(test_app ${asrcs})
    target_link_libraries(test_app PRIVATE pv_all GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(test_app PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(test_app PRIVATE ${PV_TEST_WARNINGS})
    target_compile_definitions(test_app PRIVATE
      PV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      PV_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/app"
      PV_CORPUS_DIR="${PV_CORPUS_DIR}"
      PV_BINARY_DIR="${CMAKE_BINARY_DIR}"
      PV_PORTAVEX_EXE="$<TARGET_FILE:portavex>")
    add_dependencies(test_app portavex)
    # The end-to-end tests convert the corpus many times (the stopped runs alone some 35 times)
    # and check the converted applications with the VB6 checkers (two minutes in the release
    # build): they stand in three entries, so that ctest runs the long ones beside the rest. Under
    # the sanitizer on two cores they take about nine minutes of processor time.
    set(checked ConvertedCode.ApplicationsCompileButForCallsTheSourceLacks)
    add_test(NAME app COMMAND test_app --gtest_filter=-StoppedRun.*:${checked})
    add_test(NAME app_stopped_runs COMMAND test_app --gtest_filter=StoppedRun.*)
    add_test(NAME app_checked_applications COMMAND test_app --gtest_filter=${checked})
    pv_test_timeout(1500 timeout)
    set_tests_properties(app app_stopped_runs app_checked_applications PROPERTIES
      TIMEOUT ${timeout} ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()

# The include graph follows the layers (cmake/CheckLayers.cmake); checked on every build. The test
# "layers" breaks them on purpose (cmake/LayerProbes.cmake): includes on scratch copies of src/,
# and a program linked with the engine library alone, built as is and calling the run.
function(pv_check_layers)
  add_custom_target(check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the include graph of src/"
    VERBATIM)
  add_executable(layer_probe_engine EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layers/LinkProbe.cpp)
  target_link_libraries(layer_probe_engine PRIVATE pv_engine)
  add_executable(layer_probe_engine_calls_run EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layers/LinkProbe.cpp)
  target_link_libraries(layer_probe_engine_calls_run PRIVATE pv_engine)
  target_compile_definitions(layer_probe_engine_calls_run PRIVATE PV_PROBE_CALLS_RUN)
  add_test(NAME layers
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -DBIN=${CMAKE_BINARY_DIR}
            -DSCRATCH=${CMAKE_BINARY_DIR}/layer_probes -P ${CMAKE_SOURCE_DIR}/cmake/LayerProbes.cmake)
  pv_test_timeout(120 timeout)
  set_tests_properties(layers PROPERTIES TIMEOUT ${timeout})
endfunction()
