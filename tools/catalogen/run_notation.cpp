/*
 * Splits a line of text into styled runs in one left-to-right pass over its bytes. Plain bytes
 * collect in a buffer that is flushed as a style-0 run before each script and at the end, so
 * neighbouring plain text forms one run. Each "_{...}" or "^{...}" becomes its own run. A
 * misplaced mark stops the pass with a failure positioned in characters.
 */
#include "run_notation.h"

namespace catalogen {
namespace {

constexpr int kPlain = 0;
constexpr int kSuperscript = 1;
constexpr int kSubscript = 2;

// "{what} at character {n}": the position counted in characters (UTF-8 lead bytes), from 1.
ov::Failure fail(std::string what, std::string_view text, std::size_t byte) {
    std::size_t chars = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++chars;
    return {what + " at character " + std::to_string(chars)};
}

void add_run(ov::JsonValue& runs, std::string text, int style) {
    runs.push_back(ov::JsonValue::array({ov::JsonValue(std::move(text)), style}));
}

}  // namespace

ov::Checked<ov::JsonValue> read_run_notation(std::string_view text) {
    ov::JsonValue runs = ov::JsonValue::array();
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{' || c == '}') return fail("a brace outside a script", text, i);
        if (c != '_' && c != '^') {
            plain += c;
            ++i;
            continue;
        }
        if (i + 1 >= text.size() || text[i + 1] != '{')
            return fail(std::string("'") + c + "' without a {script}", text, i);
        // The first "}" ends the script. Any "{", "_" or "^" before it is refused below, which
        // rules out nesting.
        const std::size_t close = text.find('}', i + 2);
        if (close == std::string_view::npos) return fail("a script without its '}'", text, i);
        std::string_view script = text.substr(i + 2, close - i - 2);
        if (script.empty()) return fail("an empty script", text, i);
        for (char s : script)
            if (s == '{' || s == '_' || s == '^') return fail("a mark inside a script", text, i);
        // The plain run is flushed first so runs stay in text order. The buffer is cleared after
        // the move so it can be reused.
        if (!plain.empty()) add_run(runs, std::move(plain), kPlain);
        plain.clear();
        add_run(runs, std::string(script), c == '_' ? kSubscript : kSuperscript);
        i = close + 1;
    }
    if (!plain.empty()) add_run(runs, std::move(plain), kPlain);
    // Only empty text ends with no runs, since any other text yields at least one run.
    if (runs.size() == 0) return fail("no runs", text, 0);
    return runs;
}

}  // namespace catalogen
