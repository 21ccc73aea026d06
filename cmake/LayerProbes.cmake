# The layers hold: each probe of the table breaks one on a scratch copy of src/ and must be caught,
# and the untouched copy must pass.
#   cmake -DSRC=<repo>/src -DBIN=<build folder> -DSCRATCH=<folder> -P LayerProbes.cmake
# Include probes: the line is added to the first source of the folder; CheckLayers.cmake must fail
# and name that file and both folders. Link probes: a target that links the engine library alone
# must link, and fail to link once it calls the run.
cmake_minimum_required(VERSION 3.25)

# folder of the file | line added | the folder it reaches
set(include_probes
  "reports|#include \"forms/layout/FormFile.h\"|forms/layout"
  "engine|#include \"run/ConversionRun.h\"|run"
  "forms/base|#include \"forms/controls/Writers.h\"|forms/controls"
  "forms/controls|#include \"forms/layout/FormFile.h\"|forms/layout"
  "translate|#include \"formcode/FormCode.h\"|formcode")

set(failures "")
function(fail text)
  set(failures ${failures} "${text}" PARENT_SCOPE)
endfunction()

function(check_layers src out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(COPY ${SRC}/ DESTINATION ${SCRATCH}/untouched)
check_layers(${SCRATCH}/untouched rc text)
if(NOT rc EQUAL 0)
  fail("the untouched copy of src/ fails the include check:\n${text}")
endif()

set(n 0)
foreach(probe ${include_probes})
  string(REPLACE "|" ";" parts "${probe}")
  list(GET parts 0 folder)
  list(GET parts 1 line)
  list(GET parts 2 reached)
  math(EXPR n "${n} + 1")
  set(copy ${SCRATCH}/probe${n})
  file(COPY ${SRC}/ DESTINATION ${copy})
  file(GLOB sources RELATIVE ${copy} ${copy}/${folder}/*.cpp)
  list(SORT sources)
  list(GET sources 0 file)
  file(APPEND ${copy}/${file} "\n${line}\n")
  check_layers(${copy} rc text)
  if(rc EQUAL 0)
    fail("${line} in ${file} passed the include check")
  else()
    foreach(word "${file}" "'${folder}'" "'${reached}'")
      string(FIND "${text}" "${word}" at)
      if(at LESS 0)
        fail("${line} in ${file}: the include check does not name ${word}:\n${text}")
      endif()
    endforeach()
  endif()
  file(REMOVE_RECURSE ${copy})
endforeach()
file(REMOVE_RECURSE ${SCRATCH})

function(build_probe target out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BIN} --target ${target}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()
build_probe(layer_probe_engine rc text)
if(NOT rc EQUAL 0)
  fail("the engine library alone does not link:\n${text}")
endif()
build_probe(layer_probe_engine_calls_run rc text)
if(rc EQUAL 0)
  fail("the engine library alone links with a call of the run")
elseif(NOT text MATCHES "run::ExecutableFromCommand")
  fail("the probe calling the run failed, but not for the run's function:\n${text}")
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH include_probes count)
message(STATUS "layer probes: ${count} include probes and 2 link probes as expected")
