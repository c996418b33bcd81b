#pragma once
// The DejaVu faces the typesetter measures and draws with, as TrueType bytes. This is the one
// place that knows where they come from.
#include <span>

namespace ov::math {

enum class DejaVuFace { Sans, Serif, SerifItalic, SerifBold };

// The face's file bytes, read once and kept for the life of the process (the font atlas refers
// to them in place); empty when the file cannot be read.
std::span<const unsigned char> dejavu_face_bytes(DejaVuFace face);

// The file the face is read from, for messages.
const char* dejavu_face_path(DejaVuFace face);

}  // namespace ov::math
