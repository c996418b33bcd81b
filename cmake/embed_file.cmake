# Script mode (cmake -DIN=<file> -DOUT=<cpp> -DNAME=<name> -P embed_file.cmake): writes a C++ source
# that holds the bytes of IN as ov_embedded::<NAME>[] and their count as ov_embedded::<NAME>_size.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}"
  "// The bytes of ${IN}, written at build time; do not edit.\n"
  "#include <cstddef>\n"
  "namespace ov_embedded {\n"
  "extern const unsigned char ${NAME}[] = {${bytes}0x00};\n"
  "extern const std::size_t ${NAME}_size = ${size};\n"
  "}  // namespace ov_embedded\n")
