/*
 * Turns a JSON value into the pack's one-line text by recursive descent, appending everything to a
 * single output string. Writer::value dispatches on the value's kind and calls Writer::string for
 * every string and key. Writer::string records the first non-ASCII text in error, and
 * write_pack_text then returns that error instead of the partial text.
 */
#include "pack_writer.h"

#include <algorithm>
#include <vector>

namespace packgen {
namespace {

struct Writer {
    std::string out;
    std::string error;

    void string(const std::string& s) {
        out += '"';
        for (char c : s) {
            unsigned char u = static_cast<unsigned char>(c);
            // Any byte at or above 0x80 stops this string, and only the first such text is kept in
            // error.
            if (u >= 0x80) {
                if (error.empty()) error = "the text \"" + s + "\" is not ASCII";
                return;
            }
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
        out += '"';
    }

    // The pack's values are at most a few levels deep, all built by the generator or read from
    // its own sources, so plain recursion is bounded here.
    void value(const ov::JsonValue& v) {
        switch (v.kind()) {
            case ov::JsonKind::Null:
                out += "null";
                break;
            case ov::JsonKind::Bool:
                out += v.as_bool() ? "true" : "false";
                break;
            case ov::JsonKind::Number:
                // number_text keeps the number as read, so 2.0 stays 2.0 instead of being
                // reformatted.
                out += v.number_text();
                break;
            case ov::JsonKind::String:
                string(v.as_string());
                break;
            case ov::JsonKind::Array: {
                out += '[';
                bool first = true;
                for (const ov::JsonValue& item : v.as_array()) {
                    if (!first) out += ", ";
                    first = false;
                    value(item);
                }
                out += ']';
                break;
            }
            case ov::JsonKind::Object: {
                // Members are sorted through pointers so no value is copied. std::string's <
                // compares byte by byte, which gives the key order the pack text promises,
                // whatever order the object was built in.
                std::vector<const ov::JsonMember*> members;
                for (const ov::JsonMember& m : v.as_object()) members.push_back(&m);
                std::sort(members.begin(), members.end(),
                          [](const ov::JsonMember* a, const ov::JsonMember* b) {
                              return a->key < b->key;
                          });
                out += '{';
                bool first = true;
                for (const ov::JsonMember* m : members) {
                    if (!first) out += ", ";
                    first = false;
                    string(m->key);
                    out += ": ";
                    value(m->value);
                }
                out += '}';
                break;
            }
        }
    }
};

}  // namespace

ov::Checked<std::string> write_pack_text(const ov::JsonValue& value) {
    Writer w;
    w.value(value);
    // An error discards all output built so far.
    if (!w.error.empty()) return ov::Failure{std::move(w.error)};
    return std::move(w.out);
}

}  // namespace packgen
