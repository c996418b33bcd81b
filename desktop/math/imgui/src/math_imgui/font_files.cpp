#include "math_imgui/font_files.h"

#include <string_view>

#include "fonts/font_faces.h"

namespace ov::math {
namespace {

std::string_view face_key(DejaVuFace face) {
    switch (face) {
        case DejaVuFace::Sans:
            return "sans";
        case DejaVuFace::Serif:
            return "serif";
        case DejaVuFace::SerifItalic:
            return "serif-it";
        case DejaVuFace::SerifBold:
            return "serif-bf";
    }
    return "sans";
}

}  // namespace

const char* dejavu_face_path(DejaVuFace face) {
    // The faces are compiled into the program; the name says which file they came from.
    return shell::font_face(face_key(face)).file_name.data();
}

std::span<const unsigned char> dejavu_face_bytes(DejaVuFace face) {
    const std::string_view bytes = shell::font_face(face_key(face)).bytes;
    return {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
}

}  // namespace ov::math
