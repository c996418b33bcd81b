# ov_embed_file(<target> <name> <file>): compiles the bytes of <file> into <target> as
#   namespace ov_embedded { extern const unsigned char <name>[]; extern const std::size_t <name>_size; }
# The array ends in one extra zero byte that <name>_size does not count.
#
# The assembler reads the file itself (.incbin): a source spelling out a font's bytes took a
# second or more to write and as long again to compile, for each file. The small source below is
# written once, at configure time, and its object is rebuilt whenever <file> changes. It defines
# the two symbols under their C++ names (the Itanium ABI's mangling of ov_embedded::<name>), so
# that a user declares them as plain C++ variables.
function(ov_embed_file target name file)
  string(LENGTH "${name}" length)
  math(EXPR size_length "${length} + 5")
  set(bytes "_ZN11ov_embedded${length}${name}E")
  set(size "_ZN11ov_embedded${size_length}${name}_sizeE")
  set(out ${CMAKE_BINARY_DIR}/generated/embedded_${name}.cpp)
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT [=[
// The bytes of @file@, included by the assembler; written by cmake/embed.cmake.
#include <cstddef>

namespace ov_embedded {
extern const unsigned char @name@[];
extern const std::size_t @name@_size;
}  // namespace ov_embedded

asm(R"(
    .pushsection .rodata.ov_embedded.@name@, "a"
    .balign 16
    .globl @bytes@
    .type @bytes@, %object
@bytes@:
    .incbin "@file@"
.Lov_embedded_@name@_end:
    .byte 0
    .size @bytes@, . - @bytes@
    .balign 8
    .globl @size@
    .type @size@, %object
@size@:
    .quad .Lov_embedded_@name@_end - @bytes@
    .size @size@, 8
    .popsection
)");
]=])
  target_sources(${target} PRIVATE ${out})
  set_source_files_properties(${out} PROPERTIES OBJECT_DEPENDS ${file})
endfunction()
