#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "py/text.h"
#include "pyre/match.h"
#include "pyre/pattern.h"
#include "text/unicode_text.h"

namespace ov {

const char* const EDGE_SPLIT_PATTERN = R"([;,]\s*)";
const char* const EDGE_DASH_PATTERN =
    "\\s*([^\\s\\-\u2013]+)\\s*[-\u2013]\\s*([^\\s\\-\u2013]+)"
    "(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
const char* const EDGE_SPACE_PATTERN =
    "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

namespace {

// The groups of a full match of `piece` against the pattern that took part, or nothing.
Result<std::optional<std::vector<InputValue>>> edge_groups(const PyValue& pattern,
                                                           std::string_view piece) {
    OV_TRY(m, re_match(pattern, MatchMode::Fullmatch, new_str(piece)));
    if (m.is(PyKind::None)) return std::optional<std::vector<InputValue>>();
    OV_TRY(groups, match_method(m, "groups", {}));
    std::vector<InputValue> entries;
    for (const PyValue& g : groups.tuple_items()) {
        if (g.is(PyKind::Str)) entries.push_back(InputValue::make_text(std::string(g.as_str())));
    }
    return std::optional<std::vector<InputValue>>(std::move(entries));
}

using EdgeEntries = std::vector<std::vector<InputValue>>;

// The entries, or the refusal of the first piece that no edge pattern matches; an error of the
// runtime itself as its own.
Result<Checked<EdgeEntries>> read_edge_text(const InputSpec& spec, std::string_view text) {
    EdgeEntries entries;
    OV_TRY(split, re_compile(EDGE_SPLIT_PATTERN, 0));
    OV_TRY(dash, re_compile(EDGE_DASH_PATTERN, 0));
    OV_TRY(space, re_compile(EDGE_SPACE_PATTERN, 0));
    OV_TRY(pieces, re_exec(split, text, 0));
    auto items = pieces.list_cell().read();
    for (const PyValue& item : *items) {
        if (!item.is(PyKind::Str)) continue;
        std::string_view piece = item.as_str();
        if (trim_white_space(piece).empty()) continue;
        OV_TRY(groups, edge_groups(dash, piece));
        if (!groups) {
            OV_TRY_ASSIGN(groups, edge_groups(space, piece));
        }
        if (!groups) {
            return Checked<EdgeEntries>(coerce_refusal(
                spec.symbol, "cannot read the edge " + str_repr(trim_white_space(piece)),
                "; write 'A-B 4' or 'A B 4'"));
        }
        entries.push_back(std::move(*groups));
    }
    return Checked<EdgeEntries>(std::move(entries));
}

}  // namespace

// Every piece is matched before any edge is built, so an unreadable piece is reported before a bad
// weight of an earlier one. A failure of the runtime itself counts as a value the type never takes.
Checked<EdgeEntries> edge_text_entries(const InputSpec& spec, const InputValue& text) {
    Result<Checked<EdgeEntries>> read = read_edge_text(spec, trim_white_space(text.as_text()));
    if (!read.ok()) return coerce_mismatch(spec, text);
    return std::move(read).value();
}

}  // namespace ov
