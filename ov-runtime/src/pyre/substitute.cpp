// pattern.sub: every match replaced by an expanded template or a function's result.
#include <algorithm>
#include <string>

#include "py/text.h"
#include "pyre/match.h"
#include "pyre/re_error.h"

namespace ov {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Appends the text of group `number` (nothing for a group that took no part); a number beyond
// the groups is `Other` "re.error: invalid group reference {}".
PyStatus template_group_text(std::uint32_t group_count, std::string_view text, const EngineMatch& m,
                             std::uint64_t number, std::string& out) {
    if (number > group_count) return re_error("invalid group reference " + std::to_string(number));
    const GroupSpan& g = m[number];
    if (g.participated) out.append(text.substr(g.start, g.end - g.start));
    return {};
}

// The group of a "\g<...>" name: decimal digits after at most one "+" are a number, anything
// else is looked up among the named groups.
PyStatus named_group_text(const PyPattern& pattern, std::string_view text, const EngineMatch& m,
                          std::string_view name, std::string& out) {
    std::string_view digits = name;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), is_digit)) {
        const std::size_t nonzero = digits.find_first_not_of('0');
        digits = nonzero == std::string_view::npos ? std::string_view("0") : digits.substr(nonzero);
        // Beyond nine digits the number exceeds every group count; it is quoted as written.
        if (digits.size() > 9) return re_error("invalid group reference " + std::string(digits));
        return template_group_text(pattern.group_count, text, m, std::stoull(std::string(digits)),
                                   out);
    }
    for (const auto& [group_name, number] : pattern.group_names) {
        if (group_name == name)
            return template_group_text(pattern.group_count, text, m, number, out);
    }
    return re_error("unknown group name '" + std::string(name) + "'");
}

// Appends the template expanded for one match.
PyStatus expand_template(const PyPattern& pattern, std::string_view tpl, std::string_view text,
                         const EngineMatch& m, std::string& out) {
    std::size_t i = 0;
    while (i < tpl.size()) {
        const char c = tpl[i];
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 == tpl.size()) {  // a backslash at the very end stays
            out += '\\';
            ++i;
            continue;
        }
        const char d = tpl[i + 1];
        if (is_digit(d)) {
            std::uint64_t number = static_cast<std::uint64_t>(d - '0');
            std::size_t len = 2;
            if (i + 2 < tpl.size() && is_digit(tpl[i + 2])) {
                number = number * 10 + static_cast<std::uint64_t>(tpl[i + 2] - '0');
                len = 3;
            }
            OV_CHECK(template_group_text(pattern.group_count, text, m, number, out));
            i += len;
            continue;
        }
        switch (d) {
            case '\\':
                out += '\\';
                break;
            case 'a':
                out += '\a';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'v':
                out += '\v';
                break;
            case 'g': {
                // The name runs from the fourth character of the escape to the next ">".
                const std::size_t close = tpl.find('>', i + 2);
                if (close == std::string_view::npos) return re_error("missing >");
                if (close < i + 3) return re_error("missing <");  // "\g>": no name at all
                OV_CHECK(named_group_text(pattern, text, m, tpl.substr(i + 3, close - i - 3), out));
                i = close + 1;
                continue;
            }
            default:
                if (is_ascii_letter(d)) return re_error(std::string("bad escape \\") + d);
                out += '\\';  // any other character after a backslash is kept as written
                ++i;
                continue;
        }
        i += 2;
    }
    return {};
}

}  // namespace

PyResult re_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject) {
    const PyPattern& p = pattern_of(pattern);
    const std::string_view text = subject.as_str();
    OV_TRY(matches, re_collect_matches(p, text));
    if (matches.empty()) return new_str(text);
    if (!repl.is(PyKind::Str) && !repl.is(PyKind::Function)) {
        return PyError::Type("repl must be a str or a function");
    }
    std::string out;
    std::size_t last = 0;
    for (const EngineMatch& m : matches) {
        out.append(text.substr(last, m[0].start - last));
        if (repl.is(PyKind::Str)) {
            OV_CHECK(expand_template(p, repl.as_str(), text, m, out));
        } else {
            const PyValue match = build_match_record(p, subject, m);
            const FunctionBlock& f = repl.function();
            OV_TRY(replacement, f.body(f.captured, std::span<const PyValue>(&match, 1)));
            out += py_str(replacement);
        }
        last = m[0].end;
    }
    out.append(text.substr(last));
    return new_str(out);
}

}  // namespace ov
