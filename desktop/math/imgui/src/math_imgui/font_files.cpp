#include "math_imgui/font_files.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

namespace ov::math {
namespace {

constexpr int FACE_COUNT = 4;

struct FaceStore {
    std::once_flag once[FACE_COUNT];
    std::vector<unsigned char> bytes[FACE_COUNT];
};

// Built on first use and never destroyed, so that no atlas can outlive the bytes it refers to.
FaceStore& store() {
    static FaceStore* s = new FaceStore;
    return *s;
}

}  // namespace

const char* dejavu_face_path(DejaVuFace face) {
    switch (face) {
    case DejaVuFace::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case DejaVuFace::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    case DejaVuFace::SerifItalic: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf";
    case DejaVuFace::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    }
    return "";
}

std::span<const unsigned char> dejavu_face_bytes(DejaVuFace face) {
    const int i = static_cast<int>(face);
    FaceStore& s = store();
    std::call_once(s.once[i], [&] {
        std::ifstream in(dejavu_face_path(face), std::ios::binary);
        if (in) s.bytes[i].assign(std::istreambuf_iterator<char>(in), {});
    });
    return s.bytes[i];
}

}  // namespace ov::math
