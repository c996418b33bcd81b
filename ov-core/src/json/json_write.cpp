/*
 * Writes a JsonValue tree as compact JSON text. append_json walks the tree depth-first with its
 * own stack rather than recursion, writing scalars at once and opening brackets for containers.
 * Every string and object key goes through append_json_string, which copies runs of bytes that
 * need no escape in bulk and escapes the rest. write_json is append_json into a fresh string.
 */
#include "json/json_write.h"

#include <vector>

#include "json/plain_bytes.h"
#include "text/unicode_text.h"

namespace ov {

void append_json_string(std::string& out, std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;  // start of the characters not yet copied
    // plain_run skips leading eight-byte words of printable ASCII without quote or backslash;
    // those bytes stay in the pending run that starts at 0.
    for (std::size_t i = json_bytes::plain_run(text, true); i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Texts from outside (a request line, a question) may hold malformed UTF-8 that ends
            // up in a message; the document stays valid UTF-8 with each such byte as U+FFFD.
            const Utf8Char ch = utf8_char_at(text, i);
            // A well-formed multibyte sequence stays in the run: i moves to its last byte and the
            // loop's increment passes it. A genuine U+FFFD in the text is three bytes long, so
            // only a single malformed byte is replaced.
            if (ch.code_point != U'\uFFFD' || ch.size != 1) {
                i += ch.size - 1;
                continue;
            }
            out.append(text, run, i - run);
            run = i + 1;
            out += "\xEF\xBF\xBD";
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
        }
    }
    // The tail after the last escape, or all of text when nothing needed escaping.
    out.append(text, run, text.size() - run);
    out += '"';
}

// Depth-first with an explicit stack of open containers and the next child of each.
void append_json(std::string& out, const JsonValue& root) {
    struct Frame {
        const JsonValue* container;
        std::size_t next;
    };
    std::vector<Frame> stack;
    const JsonValue* v = &root;
    // Each pass writes v, then takes the next child of the innermost open container. For [1,[]]:
    // write '[' and push; child 0 gives 1; child 1 writes ',' and opens '['; its index 0 equals
    // size 0, so ']' pops; index 2 closes the outer array and the stack empties.
    for (;;) {
        // v is null right after a container closes: nothing to write, only the parent's next child
        // to pick.
        if (v != nullptr) {
            switch (v->kind()) {
                case JsonKind::Null:
                    out += "null";
                    break;
                case JsonKind::Bool:
                    out += v->as_bool() ? "true" : "false";
                    break;
                case JsonKind::Number:
                    out += v->number_text();
                    break;
                case JsonKind::String:
                    append_json_string(out, v->as_string());
                    break;
                case JsonKind::Array:
                    out += '[';
                    stack.push_back({v, 0});
                    break;
                case JsonKind::Object:
                    out += '{';
                    stack.push_back({v, 0});
                    break;
            }
        }
        // An empty stack here means the root, scalar or closed container, is complete.
        if (stack.empty()) return;
        Frame& top = stack.back();
        const std::size_t i = top.next++;
        if (top.container->is_array()) {
            const JsonArray& items = top.container->as_array();
            if (i == items.size()) {
                out += ']';
                stack.pop_back();
                v = nullptr;
                continue;
            }
            if (i > 0) out += ',';
            v = &items[i];
        } else {
            const JsonObject& object = top.container->as_object();
            if (i == object.size()) {
                out += '}';
                stack.pop_back();
                v = nullptr;
                continue;
            }
            if (i > 0) out += ',';
            const JsonMember& m = object.member(i);
            append_json_string(out, m.key);
            out += ':';
            v = &m.value;
        }
    }
}

std::string write_json(const JsonValue& value) {
    std::string out;
    append_json(out, value);
    return out;
}

}  // namespace ov
