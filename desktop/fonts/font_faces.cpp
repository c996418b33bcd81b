/*
 * Holds the six built-in faces in one function-local static array. Each entry pairs a key with its
 * source file name and the embedded bytes. font_face searches the array linearly by key and stops
 * the program through fatal_stop when nothing matches.
 */
#include "fonts/font_faces.h"

#include <array>

#include "lib/fatal.h"
#include "platform/embedded_data.h"

OV_DECLARE_EMBEDDED(font_sans)
OV_DECLARE_EMBEDDED(font_sans_bold)
OV_DECLARE_EMBEDDED(font_sans_mono)
OV_DECLARE_EMBEDDED(font_serif)
OV_DECLARE_EMBEDDED(font_serif_italic)
OV_DECLARE_EMBEDDED(font_serif_bold)

namespace ov::shell {

std::span<const FontFace> font_faces() {
    // Built once, on the first call, and kept for the process, so the returned span and the
    // references font_face hands out stay valid.
    static const std::array<FontFace, 6> faces{
        FontFace{"sans", "DejaVuSans.ttf", OV_EMBEDDED_VIEW(font_sans)},
        FontFace{"bold", "DejaVuSans-Bold.ttf", OV_EMBEDDED_VIEW(font_sans_bold)},
        FontFace{"mono", "DejaVuSansMono.ttf", OV_EMBEDDED_VIEW(font_sans_mono)},
        FontFace{"serif", "DejaVuSerif.ttf", OV_EMBEDDED_VIEW(font_serif)},
        FontFace{"serif-it", "DejaVuSerif-Italic.ttf", OV_EMBEDDED_VIEW(font_serif_italic)},
        FontFace{"serif-bf", "DejaVuSerif-Bold.ttf", OV_EMBEDDED_VIEW(font_serif_bold)},
    };
    return faces;
}

const FontFace& font_face(std::string_view key) {
    for (const FontFace& face : font_faces()) {
        if (face.key == key) return face;
    }
    fatal_stop("no built-in font face is called " + std::string(key));
}

}  // namespace ov::shell
