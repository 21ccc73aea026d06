# Embeds every file under src/resources/files/ into pv_resources (see src/resources/Resources.h).
# The generated source pulls the bytes in with the assembler's .incbin, so files of any size cost
# nothing at configure time; it also carries each file's SHA-256, so a changed file changes the
# source (and no compiler cache hands back stale bytes).
function(pv_embed_resource_files)
  set(dir ${CMAKE_SOURCE_DIR}/src/resources/files)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
  list(FILTER files EXCLUDE REGEX "(^|/)\\.")
  list(SORT files)
  set(deps "")
  foreach(f ${files})
    list(APPEND deps ${dir}/${f})
  endforeach()
  list(JOIN files "|" joined)
  set(out ${CMAKE_BINARY_DIR}/generated/resources/EmbeddedFiles.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DSRC_DIR=${dir} -DOUT=${out} "-DFILES=${joined}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    DEPENDS ${deps} ${CMAKE_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    COMMENT "Embedding resource files"
    VERBATIM)
  target_sources(pv_resources PRIVATE ${out})
endfunction()
