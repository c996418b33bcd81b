# ov_embed_file(<target> <name> <file>): compiles the bytes of <file> into <target> as
#   namespace ov_embedded { extern const unsigned char <name>[]; extern const std::size_t <name>_size; }
# The array ends in one extra zero byte that <name>_size does not count. The source is written at
# build time into the build tree and rewritten whenever <file> changes.
set(OV_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)

function(ov_embed_file target name file)
  set(out ${CMAKE_BINARY_DIR}/generated/embedded_${name}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DNAME=${name} -P ${OV_EMBED_SCRIPT}
    DEPENDS ${file} ${OV_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
