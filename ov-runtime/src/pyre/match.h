#pragma once
// Running compiled patterns (pyre/pattern.h) over texts with Python's semantics, and the match
// objects they give. Every position a caller sees or passes counts Unicode characters; the engine
// works in byte offsets of the UTF-8 text, converted at this boundary.
//
//     OV_TRY(edge, re_compile(EDGE_DASH_PATTERN, 0));
//     OV_TRY(m, re_match(edge, MatchMode::Fullmatch, new_str("A-B 4")));   // a Match or None
//     if (!m.is(PyKind::None)) {
//         OV_TRY(parts, match_method(m, "groups", {}));   // ('A', 'B', '4')
//     }
//
// Errors of the engine while matching (such as its backtracking limit) are `Other` "re.error: {}".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.h"
#include "pyre/pattern.h"

namespace ov {

// One group of an engine match: whether it took part, and its byte span in the subject.
struct GroupSpan {
    bool participated = false;
    std::size_t start = 0;
    std::size_t end = 0;
};
// The spans of groups 0 (the whole match) to group_count of one search.
using EngineMatch = std::vector<GroupSpan>;

// Payload of PyValue::Match; immutable once built. It keeps its subject alive, not its pattern.
struct PyMatch final : Block {
    std::vector<GroupSpan> spans;  // group_count + 1 entries
    GroupNames group_names;
    PyValue subject;  // the Str the match was made on
    std::size_t subject_len = 0;
};

// The match of a Match value (another kind is a broken invariant).
const PyMatch& match_of(const PyValue& match);

enum class MatchMode { Match, Search, Fullmatch };

// pattern.match / search / fullmatch(subject, pos): a new Match or None. `subject` is a Str; `pos`
// counts characters (clamped to the text). Anchors keep meaning the start of the whole text, and
// look-behind sees the characters before pos.
PyResult re_match(const PyValue& pattern, MatchMode mode, const PyValue& subject,
                  std::int64_t pos = 0);

// pattern.findall(text, pos): a List of the whole matches (no group), of group 1's texts (one
// group) or of Tuples of the groups' texts; a group that took no part gives the empty Str. Over
// the whole text an empty match right after the previous match is dropped; from pos > 0 it is kept.
PyResult re_findall(const PyValue& pattern, std::string_view text, std::int64_t pos = 0);

// pattern.split(text, maxsplit): a List of the pieces between the matches, each followed by the
// groups of its match (a Str, or None for a group that took no part). maxsplit <= 0 splits at
// every match.
PyResult re_exec(const PyValue& pattern, std::string_view text, std::int64_t maxsplit = 0);

// pattern.sub(repl, subject) replacing every match: repl is a template Str (\1, \g<name>, \n ...)
// or a Function called with each Match (its result through str()). With no match the subject
// comes back unchanged and repl is not looked at; any other repl: `Type` "repl must be a str or a
// function".
PyResult re_sub(const PyValue& pattern, const PyValue& repl, const PyValue& subject);

// The Pattern and Match table of the runtime's hooks, through which py_call_method, subscripts and
// repr reach this module:
//   match_method(match, name, args): "group", "groups", "start", "end", "span"; any other name
//     `Unsupported` "Match.{}".
//   match_group(match, key): m[key] and m.group(key): a Str names a group, an Int numbers one; the
//     group's text, or None when it took no part. An unknown name, a number out of range, any
//     other kind (Bool too): `Index`.
//   pattern_method(pattern, name, args): "sub", "match", "search", "split", "findall"; any other
//     name `Unsupported` "re.{}". Too few arguments: `Type` "{}()"; a subject that is no Str:
//     `Type` "a str is required"; a position or count as by `py_index`.
//   pattern_repr(pattern): "re.compile('...')"; match_repr(match): "<re.Match object; span=(s,
//     e), match='...'>".
PyResult match_method(const PyValue& match, std::string_view name, std::span<const PyValue> args);
PyResult match_group(const PyValue& match, const PyValue& key);
PyResult pattern_method(const PyValue& pattern, std::string_view name,
                        std::span<const PyValue> args);
std::string pattern_repr(const PyValue& pattern);
std::string match_repr(const PyValue& match);

// Installs the table once per process; the makers of Pattern and Match values run it before the
// first one exists.
void install_regex_runtime_hooks();

// The successive matches of the search program over the whole text: after an empty match the
// search moves on by one character, and an empty match that ends where the previous match ended
// is dropped.
Result<std::vector<EngineMatch>> re_collect_matches(const PyPattern& pattern,
                                                    std::string_view text);

// Byte offsets of the character positions start and end (end absent: the text's end), each
// clamped to 0..length.
std::pair<std::size_t, std::size_t> char_span_to_bytes(std::string_view text, std::int64_t start,
                                                       std::optional<std::int64_t> end = {});

// A new Match value for an engine match on the subject Str.
PyValue build_match_record(const PyPattern& pattern, const PyValue& subject,
                           const EngineMatch& found);

}  // namespace ov
