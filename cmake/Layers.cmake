# The layers of src/, shared by the include check (CheckLayers.cmake) and the libraries' link
# declarations (pv_library in Portavex.cmake).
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

set(pv_layer_rank 0)
foreach(pv_layer ${pv_layers})
  string(REPLACE "," ";" pv_layer_folders "${pv_layer}")
  foreach(pv_layer_folder ${pv_layer_folders})
    set(rank_${pv_layer_folder} ${pv_layer_rank})
  endforeach()
  math(EXPR pv_layer_rank "${pv_layer_rank} + 1")
endforeach()

# Why `from` (a folder under src/: "engine", "forms/base") may not `verb` (include, use) `to`, in
# `out`; "" when it may. It may not when `to` is a layer above, a folder beside it in its layer, or
# a sub-layer above its own.
function(pv_layer_fault from to verb out)
  string(REGEX MATCH "^[^/]+" from_top "${from}")
  string(REGEX MATCH "^[^/]+" to_top "${to}")
  pv_sublayer(${from_top} "${from}/" from_sub from_sub_rank)
  pv_sublayer(${to_top} "${to}/" to_sub to_sub_rank)
  set(fault "")
  if(NOT DEFINED rank_${to_top} OR NOT DEFINED rank_${from_top})
    set(fault "")
  elseif(rank_${to_top} GREATER rank_${from_top})
    set(fault "layer '${from}' may not ${verb} '${to}', a layer above it")
  elseif(rank_${to_top} EQUAL rank_${from_top} AND NOT to_top STREQUAL from_top)
    set(fault "'${from}' may not ${verb} '${to}': they stand side by side")
  elseif(to_top STREQUAL from_top AND from_sub_rank GREATER_EQUAL 0 AND to_sub_rank GREATER from_sub_rank)
    set(fault "layer '${from}' may not ${verb} '${to}', a layer above it")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()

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

