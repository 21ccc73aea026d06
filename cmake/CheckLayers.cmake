# Checks the include graph of src/: each folder includes only its own folder and the layers below
# it. Run as a build step (target check_layers); a violation fails the build.
#   cmake -DSRC=<repo>/src -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# Layers from the bottom. Folders of one layer are separated by commas (a semicolon would split the
# layer in the list) and stand side by side: none includes another. The converters are such a
# layer; the run above them is what joins them.
set(pv_layers
  "vb"
  "resources"
  "platform"
  "engine"
  "forms,formcode,reports,cforms,macros,translate"
  "run"
  "addin"
  "app")

# Folders with layers of their own inside, from the bottom: the layout calls the control writers,
# and both stand on the form file's base.
set(pv_sublayers_forms "base" "controls" "layout")

set(rank 0)
foreach(layer ${pv_layers})
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder ${folders})
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The sub-layer of a path below a folder with sub-layers ("forms/base/X.h" -> "base"), in `out`
# with its rank in `out_rank`; -1 when the path is in none of them.
function(pv_sublayer top path out out_rank)
  set(sub "")
  set(r -1)
  if(DEFINED pv_sublayers_${top} AND path MATCHES "^${top}/([^/]+)/")
    set(sub "${CMAKE_MATCH_1}")
    list(FIND pv_sublayers_${top} "${sub}" r)
  endif()
  set(${out} "${sub}" PARENT_SCOPE)
  set(${out_rank} ${r} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "No sources under SRC=${SRC}")
endif()
set(faults "")
foreach(f ${files})
  string(REGEX MATCH "^[^/]+" top "${f}")
  if(NOT DEFINED rank_${top})
    list(APPEND faults "${f}: folder '${top}' has no layer (add it to cmake/CheckLayers.cmake)")
    continue()
  endif()
  pv_sublayer(${top} "${f}" sub sub_rank)
  if(DEFINED pv_sublayers_${top} AND sub_rank LESS 0)
    list(APPEND faults "${f}: folder '${top}/${sub}' has no layer (add it to cmake/CheckLayers.cmake)")
    continue()
  endif()
  set(from "${top}")
  if(sub)
    set(from "${top}/${sub}")
  endif()
  # Qt belongs to the window: only src/addin/qt/ and src/app/ include it.
  if(NOT f MATCHES "^(addin/qt|app)/")
    file(STRINGS "${SRC}/${f}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]*>")
    if(qt_includes)
      list(APPEND faults "${f}: includes Qt (only src/addin/qt/ and src/app/ may)")
    endif()
  endif()
  file(STRINGS "${SRC}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${line}")
    string(REGEX MATCH "^[^/]+" target "${path}")
    if(NOT DEFINED rank_${target})
      continue()
    endif()
    pv_sublayer(${target} "${path}" target_sub target_sub_rank)
    set(to "${target}")
    if(target_sub)
      set(to "${target}/${target_sub}")
    endif()
    if(rank_${target} GREATER rank_${top})
      list(APPEND faults "${f}: ${line} (layer '${from}' may not include '${to}', a layer above it)")
    elseif(rank_${target} EQUAL rank_${top} AND NOT target STREQUAL top)
      list(APPEND faults "${f}: ${line} ('${from}' may not include '${to}': they stand side by side)")
    elseif(target STREQUAL top AND sub_rank GREATER_EQUAL 0 AND target_sub_rank GREATER sub_rank)
      list(APPEND faults "${f}: ${line} (layer '${from}' may not include '${to}', a layer above it)")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Include graph out of layer order:\n  ${text}")
endif()
