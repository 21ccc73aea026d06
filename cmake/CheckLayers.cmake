# Checks the include graph of src/: each folder includes only its own layer and the layers
# below it. Run as a build step (target check_layers); a violation fails the build.
#   cmake -DSRC=<repo>/src -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# Layers from the bottom; the converters share one layer, as they call each other's entry points
# (folders of one layer are separated by commas: a semicolon would split the layer in the list).
set(pv_layers
  "vb"
  "resources"
  "platform"
  "engine"
  "forms,formcode,reports,cforms,macros,translate"
  "run"
  "addin"
  "app")

set(rank 0)
foreach(layer ${pv_layers})
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder ${folders})
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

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
  # Qt belongs to the window: only src/addin/qt/ and src/app/ include it.
  if(NOT f MATCHES "^(addin/qt|app)/")
    file(STRINGS "${SRC}/${f}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]*>")
    if(qt_includes)
      list(APPEND faults "${f}: includes Qt (only src/addin/qt/ and src/app/ may)")
    endif()
  endif()
  file(STRINGS "${SRC}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*" "\\1" target "${line}")
    if(DEFINED rank_${target} AND rank_${target} GREATER rank_${top})
      list(APPEND faults "${f}: ${line} (layer '${top}' may not include '${target}')")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Include graph out of layer order:\n  ${text}")
endif()
