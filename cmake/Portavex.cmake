# Helpers that turn the folder layout into targets.
#   pv_library(folder [DEPS external targets...])  -> target pv_<folder with / as _>
#   tests/<folder>/*.cpp                           -> test binary test_<folder>, one CTest entry
set(PV_LIBRARIES "" CACHE INTERNAL "")
set(PV_FOLDERS "" CACHE INTERNAL "")

function(pv_target_name folder out)
  string(REPLACE "/" "_" n "${folder}")
  set(${out} "pv_${n}" PARENT_SCOPE)
endfunction()

function(pv_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  pv_target_name(${folder} tgt)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(srcs)
    add_library(${tgt} STATIC ${srcs})
    target_include_directories(${tgt} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${tgt} PUBLIC ${ARG_DEPS} Threads::Threads)
    set(PV_LIBRARIES ${PV_LIBRARIES} ${tgt} CACHE INTERNAL "")
  else()
    add_library(${tgt} INTERFACE)
    target_include_directories(${tgt} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${tgt} INTERFACE ${ARG_DEPS})
  endif()
  set(PV_FOLDERS ${PV_FOLDERS} ${folder} CACHE INTERNAL "")
endfunction()

function(pv_finish_libraries)
  add_library(pv_all INTERFACE)
  if(PV_LIBRARIES)
    list(JOIN PV_LIBRARIES "," joined)
    target_link_libraries(pv_all INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
    # LINK_GROUP drops usage requirements; bring include paths and external deps back.
    foreach(l ${PV_LIBRARIES})
      target_include_directories(pv_all INTERFACE $<TARGET_PROPERTY:${l},INTERFACE_INCLUDE_DIRECTORIES>)
      target_link_libraries(pv_all INTERFACE $<TARGET_PROPERTY:${l},INTERFACE_LINK_LIBRARIES>)
    endforeach()
  endif()
  target_include_directories(pv_all INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
endfunction()

# The shared corpus lies beside the repository (../shared/corpus), or two levels up for a git
# worktree under a folder of worktrees. Tests skip what needs it when it is absent.
set(pv_corpus_default "${CMAKE_SOURCE_DIR}/../shared/corpus")
if(NOT EXISTS "${pv_corpus_default}" AND EXISTS "${CMAKE_SOURCE_DIR}/../../shared/corpus")
  set(pv_corpus_default "${CMAKE_SOURCE_DIR}/../../shared/corpus")
endif()
set(PV_CORPUS_DIR "${pv_corpus_default}" CACHE PATH "Folder of the shared test corpus (sportsadmin/, strings/)")

# Test fixtures are read from the source tree; tests get these paths as compile definitions.
function(pv_add_folder_tests)
  foreach(folder ${PV_FOLDERS})
    file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(tsrcs)
      string(REPLACE "/" "_" n "${folder}")
      add_executable(test_${n} ${tsrcs})
      target_link_libraries(test_${n} PRIVATE pv_all GTest::gtest GTest::gmock GTest::gtest_main)
      target_include_directories(test_${n} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
      target_compile_definitions(test_${n} PRIVATE
        PV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PV_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/${folder}"
        PV_CORPUS_DIR="${PV_CORPUS_DIR}"
        PV_BINARY_DIR="${CMAKE_BINARY_DIR}")
      add_test(NAME ${n} COMMAND test_${n})
      set_tests_properties(${n} PROPERTIES TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
    endif()
  endforeach()
  # tests/app holds end-to-end tests of the portavex binary
  file(GLOB asrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/*.cpp)
  if(asrcs)
    add_executable(test_app ${asrcs})
    target_link_libraries(test_app PRIVATE pv_all GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(test_app PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(test_app PRIVATE
      PV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      PV_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/app"
      PV_CORPUS_DIR="${PV_CORPUS_DIR}"
      PV_BINARY_DIR="${CMAKE_BINARY_DIR}"
      PV_PORTAVEX_EXE="$<TARGET_FILE:portavex>")
    add_dependencies(test_app portavex)
    add_test(NAME app COMMAND test_app)
    set_tests_properties(app PROPERTIES TIMEOUT 300 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()

# The include graph follows the layers (cmake/CheckLayers.cmake); checked on every build.
function(pv_check_layers)
  add_custom_target(check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the include graph of src/"
    VERBATIM)
endfunction()
