// Python patterns compiled through the translation and matched over a text. The first byte picks
// the flags (the four that Python's re takes, and with its top bit one that it does not); the rest
// is the pattern, then after a zero byte the subject. A pattern compiles or is refused with an
// re error; every match and group lies inside the subject, in order, on character boundaries.
#include <algorithm>

#include "fuzz_checks.h"
#include "pyre/match.h"
#include "pyre/pattern.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

// Patterns and subjects beyond these add nothing the short ones do not reach, only time.
constexpr std::size_t kMaxPattern = 256;
constexpr std::size_t kMaxSubject = 512;

// A byte offset that starts a character (or is the end) of a valid UTF-8 text.
bool on_boundary(std::string_view text, std::size_t offset) {
    return offset == text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
}

void check_matches(const PyPattern& pattern, std::string_view subject) {
    const Result<std::vector<EngineMatch>> matches = re_collect_matches(pattern, subject);
    if (!matches.ok()) {
        require(matches.error().message().starts_with("re.error: "),
                "a failed search is an re error", matches.error().message());
        return;
    }
    const bool valid = is_valid_utf8(subject);
    std::size_t previous_end = 0;
    for (const EngineMatch& m : matches.value()) {
        require(m.size() == pattern.group_count + 1, "a match has every group", pattern.source);
        require(m[0].participated && m[0].start >= previous_end,
                "matches come in order without overlap", pattern.source);
        previous_end = m[0].end;
        for (const GroupSpan& g : m) {
            if (!g.participated) continue;
            require(g.start <= g.end && g.end <= subject.size(), "a group lies in the subject",
                    pattern.source);
            require(!valid || (on_boundary(subject, g.start) && on_boundary(subject, g.end)),
                    "a group starts and ends on characters", pattern.source);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::int64_t flags = 0;
    if (data[0] & 1) flags |= RE_IGNORECASE;
    if (data[0] & 2) flags |= RE_MULTILINE;
    if (data[0] & 4) flags |= RE_DOTALL;
    if (data[0] & 8) flags |= RE_VERBOSE;
    if (data[0] & 0x80) flags |= 1;  // a flag the translation does not know
    const std::string_view rest = bytes_text(data + 1, size - 1);
    const std::size_t zero = std::min(rest.find('\0'), rest.size());
    const std::string_view pattern = rest.substr(0, std::min(zero, kMaxPattern));
    const std::string_view subject =
        zero < rest.size() ? rest.substr(zero + 1, kMaxSubject) : std::string_view();

    const PyResult compiled = re_compile(pattern, flags);
    if (!compiled.ok()) {
        const PyError& e = compiled.error();
        require((e.kind() == PyErrorKind::Other && e.message().starts_with("re.error: ")) ||
                    (e.kind() == PyErrorKind::Unsupported && (flags & 1)),
                "a refused pattern is an re error", e.message());
    } else {
        require(!(flags & 1), "an unknown flag is refused", pattern);
        check_matches(pattern_of(compiled.value()), subject);
    }
    pattern_cache_clear();
    return 0;
}
