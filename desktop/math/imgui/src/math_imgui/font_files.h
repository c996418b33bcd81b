#pragma once
// The DejaVu faces the typesetter measures and draws with, as TrueType bytes: the faces the program
// carries (fonts/font_faces.h), so the formulas are measured with the window's own fonts.
#include <span>

namespace ov::math {

enum class DejaVuFace { Sans, Serif, SerifItalic, SerifBold };

// The face's bytes, compiled into the program and kept for the life of the process (the font
// atlas refers to them in place).
std::span<const unsigned char> dejavu_face_bytes(DejaVuFace face);

// The file the face came from, for messages.
const char* dejavu_face_path(DejaVuFace face);

}  // namespace ov::math
