/*
 * Rewrites an SVG's text one attribute at a time. A scan finds each name="value", and only the
 * fifteen geometric names that follow a space are touched. A "d" value is parsed into commands. A
 * plain M/L polyline with every coordinate within 3000 is kept verbatim; one with a farther point
 * is clipped segment by segment to a box around the figure and written afresh. Any other path,
 * like every other numeric attribute, has each number bounded to ±100000 in place. All text
 * outside these values is copied byte for byte.
 */
#include "shell/figures/svg_guard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "num/fixed_decimals.h"
#include "num/read_decimal.h"

namespace ov::shell {
namespace {

// Bound for numbers that are clamped in place.
constexpr double kAttributeLimit = 100000.0;
// A coordinate beyond this sends a simple polyline to clipping.
constexpr double kPathLimit = 3000.0;
// The 520 by 340 figure widened by 4000 on every side.
constexpr double kBoxLeft = -4000.0, kBoxRight = 4520.0, kBoxTop = -4000.0, kBoxBottom = 4340.0;

// Only these names are guarded; "points" goes through plain clamping, since only "d" is parsed as
// a path.
constexpr std::array<std::string_view, 15> kNumericAttributes = {
    "d",  "x",  "y",  "r",  "cx",    "cy",     "x1",    "y1",
    "x2", "y2", "rx", "ry", "width", "height", "points"};

// Used to walk back from `="` to the start of the name. A colon ends the walk, so "svg:x" yields
// "x" preceded by ':', which is not treated as numeric.
bool is_name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool is_numeric_attribute(std::string_view name) {
    return std::find(kNumericAttributes.begin(), kNumericAttributes.end(), name) !=
           kNumericAttributes.end();
}

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Lets a sign stay inside a token right after its exponent mark, as in "1e-5".
bool ends_in_exponent_mark(const std::string& token) {
    return !token.empty() && (token.back() == 'e' || token.back() == 'E');
}

struct PathCommand {
    char32_t letter;
    std::vector<double> numbers;
};

struct ParsedPath {
    std::vector<PathCommand> commands;
    bool simple = true;  // only M and L commands, every token a number inside a command
};

// Splits a path into commands and their number tokens. A sign after a digit starts a new token, so
// "10-5" reads as 10 and -5. Numbers before any command, lowercase or other letters, and tokens
// that don't read as decimals all mark the path not simple.
ParsedPath parse_path(std::string_view value) {
    ParsedPath path;
    std::string token;
    auto finish = [&] {
        if (token.empty()) return;
        const std::optional<double> x = read_decimal(token);
        if (x && !path.commands.empty()) {
            const double number = *x;
            path.commands.back().numbers.push_back(number);
        } else {
            path.simple = false;
        }
        token.clear();
    };
    for (char c : value) {
        // Checked before letters, so 'e' and 'E' extend a token and never start a command.
        if (c == 'e' || c == 'E') {
            token += c;
        } else if (is_ascii_letter(c)) {
            finish();
            path.commands.push_back({static_cast<char32_t>(c), {}});
            if (c != 'M' && c != 'L') path.simple = false;
        } else if (c == ' ' || c == ',') {
            finish();
        } else if (c == '-') {
            if (token.empty() || ends_in_exponent_mark(token)) {
                token += c;
            } else {
                finish();
                token.push_back('-');
            }
        } else {
            // Digits, '.', '+' and any other character, including a tab, join the token; a token
            // that then fails to read marks the path not simple.
            token += c;
        }
    }
    finish();
    return path;
}

// Inclusive on all four sides, so a point exactly on the box counts as inside.
bool inside_box(double x, double y) {
    return x >= kBoxLeft && x <= kBoxRight && y >= kBoxTop && y <= kBoxBottom;
}

// One edge of the parametric clip: false when the segment is rejected.
bool clip_edge(double p, double q, double& t0, double& t1) {
    // This is one edge of the Liang–Barsky clip. p is the segment's movement toward the outside
    // and q the start's distance inside, so for the right edge p = dx and q = 4520 - x0.
    if (p == 0.0) return q >= 0.0;  // parallel to the edge: kept only when on its inner side
    const double r = q / p;
    if (p < 0.0) {  // entering
        if (r > t1) return false;
        if (r > t0) t0 = r;
    } else {  // leaving
        if (r < t0) return false;
        if (r < t1) t1 = r;
    }
    return true;
}

// A point along the segment; a parameter of 0 is the start itself, even when the other end is
// infinitely far.
double along(double start, double delta, double t) {
    // Skips the multiplication at t = 0, where an infinite delta times zero would give NaN.
    return t == 0.0 ? start : start + delta * t;
}

void write_point(std::string& out, char letter, double x, double y) {
    out += letter;
    out += format_clamped_number(x);
    out += ',';
    out += format_clamped_number(y);
    out += ' ';
}

// Each pair of numbers is a point. The first pair of an M only moves, while later pairs of an M
// and every pair of an L draw segments, as SVG's implicit lineto does. The pen position avoids
// writing a move that would repeat where the last line ended. Tracing "M0,0 L1e4,100": dx = 10000,
// the right edge gives t1 = 0.452, and the output is "M0,0 L4520,45.2".
std::string clip_path(const ParsedPath& path) {
    std::string out;
    bool have_previous = false;
    double x0 = 0.0, y0 = 0.0;
    bool pen_known = false;
    double px = 0.0, py = 0.0;
    for (const PathCommand& command : path.commands) {
        // guard_path_data calls this only when every command has an even count, so no number is
        // left over.
        for (std::size_t k = 0; k + 1 < command.numbers.size(); k += 2) {
            const double x = command.numbers[k], y = command.numbers[k + 1];
            const bool segment = have_previous && (command.letter == U'L' || k > 0);
            if (!segment) {
                pen_known = false;
                // A move to a point outside the box writes nothing; it only becomes the start of
                // the next segment.
                if (inside_box(x, y)) {
                    write_point(out, 'M', x, y);
                    px = x;
                    py = y;
                    pen_known = true;
                }
            } else {
                const double dx = x - x0, dy = y - y0;
                double t0 = 0.0, t1 = 1.0;
                if (clip_edge(-dx, x0 - kBoxLeft, t0, t1) &&
                    clip_edge(dx, kBoxRight - x0, t0, t1) && clip_edge(-dy, y0 - kBoxTop, t0, t1) &&
                    clip_edge(dy, kBoxBottom - y0, t0, t1)) {
                    const double sx = along(x0, dx, t0), sy = along(y0, dy, t0);
                    const double ex = along(x0, dx, t1), ey = along(y0, dy, t1);
                    // A new move is needed when the clipped start is not where the pen is, for
                    // instance when a segment re-enters the box after leaving it.
                    if (!pen_known || px != sx || py != sy) write_point(out, 'M', sx, sy);
                    write_point(out, 'L', ex, ey);
                    px = ex;
                    py = ey;
                    pen_known = true;
                }
            }
            x0 = x;
            y0 = y;
            have_previous = true;
        }
    }
    while (!out.empty() &&
           (out.back() == ' ' || out.back() == '\t' || out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    // When everything is clipped away, the attribute still gets a valid path.
    return out.empty() ? std::string("M0,0") : out;
}

}  // namespace

// Trailing zeros go first, then the point, so "4520.00" becomes "4520" and "12.50" becomes "12.5".
std::string format_clamped_number(double x) {
    std::string text = fixed_decimals(x, 2);
    while (!text.empty() && text.back() == '0') text.pop_back();
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void clamp_svg_number(std::string& token, std::string& out) {
    if (token.empty()) return;
    std::optional<double> x = read_decimal(token);
    // Tokens that don't read, such as a lone "." or "1.2.3", are copied unchanged.
    if (!x || std::fabs(*x) <= kAttributeLimit) {
        out += token;
    } else if (std::isinf(*x)) {
        // An infinite reading becomes 0 rather than the bound.
        out += '0';
    } else {
        // For example, "2e5" becomes 100000 and "-1e9" becomes -100000.
        out += format_clamped_number(std::clamp(*x, -kAttributeLimit, kAttributeLimit));
    }
    token.clear();
}

// Splits a value into number tokens and copies everything else. A letter ends a token, so "12px"
// keeps "px" after the bounded 12.
std::string clamp_svg_numbers(std::string_view value) {
    std::string out, token;
    for (char c : value) {
        if ((c >= '0' && c <= '9') || c == '.') {
            token += c;
        } else if (c == '+' || c == '-') {
            if (token.empty() || ends_in_exponent_mark(token)) {
                token += c;
            } else {
                // A sign after a finished number is written on its own and the digits after it
                // form a new token; "1-2e5" becomes "1-100000".
                clamp_svg_number(token, out);
                out += c;
            }
        } else if (c == 'e' || c == 'E') {
            if (!token.empty()) {
                token += c;
            } else {
                // An 'e' with no number before it is plain text and is copied.
                out += c;
            }
        } else {
            clamp_svg_number(token, out);
            out += c;
        }
    }
    clamp_svg_number(token, out);
    return out;
}

// The order matters. A path that isn't simple, or has an odd count in any command, is only
// clamped. A small simple path is returned untouched, and only the rest is clipped.
std::string guard_path_data(std::string_view value) {
    const ParsedPath path = parse_path(value);
    bool even = true;
    bool small = true;
    for (const PathCommand& command : path.commands) {
        even = even && command.numbers.size() % 2 == 0;
        for (double n : command.numbers) small = small && std::fabs(n) <= kPathLimit;
    }
    if (!path.simple || !even) return clamp_svg_numbers(value);
    if (small) return std::string(value);
    return clip_path(path);
}

std::string guard_svg_attributes(std::string_view svg) {
    std::string out;
    out.reserve(svg.size());
    std::size_t handled = 0;  // everything before this has been written
    while (true) {
        // Only `="` with nothing between the '=' and the quote is found; single-quoted values and
        // spaced forms like `x = "5"` are copied as they are.
        const std::size_t eq = svg.find("=\"", handled);
        if (eq == std::string_view::npos) break;
        std::size_t name_start = eq;
        while (name_start > 0 && is_name_char(svg[name_start - 1])) --name_start;
        const std::size_t value_start = eq + 2;
        const std::size_t close = svg.find('"', value_start);
        // A value with no closing quote ends the scan, and the rest of the text is copied after
        // the loop.
        if (close == std::string_view::npos) break;
        // Writes everything up to the value, including the name and `="`.
        out.append(svg.substr(handled, value_start - handled));
        const std::string_view name = svg.substr(name_start, eq - name_start);
        const std::string_view value = svg.substr(value_start, close - value_start);
        // The name must follow a plain space; a name after a tab, a newline or another character
        // is left alone.
        const bool numeric =
            is_numeric_attribute(name) && name_start > 0 && svg[name_start - 1] == ' ';
        if (!numeric) {
            out.append(value);
        } else if (name == "d") {
            out += guard_path_data(value);
        } else {
            out += clamp_svg_numbers(value);
        }
        out += '"';
        // The next search starts after the closing quote, so text inside a value is never taken
        // for a name.
        handled = close + 1;
    }
    out.append(svg.substr(handled));
    return out;
}

}  // namespace ov::shell
