// Match objects: their record, groups, positions in characters, methods and repr.
#include <string>

#include "lib/fatal.h"
#include "py/text.h"
#include "pyre/match.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

// The group number a key selects: a Str by name, an Int by number; else `Index`.
Result<std::size_t> resolve_group(const PyMatch& m, const PyValue& key) {
    // Names are searched in order, and the first equal name gives its group number.
    if (key.is(PyKind::Str)) {
        for (const auto& [name, number] : m.group_names) {
            if (name == key.as_str()) return static_cast<std::size_t>(number);
        }
        return PyError::Index();
    }
    if (key.is(PyKind::Int)) {  // a Bool is no group number
        const std::int64_t n = key.as_int();
        // Valid numbers run from 0 to group_count. Negative or larger numbers, for example 3 with
        // two groups, give `Index`.
        if (n < 0 || static_cast<std::uint64_t>(n) >= m.spans.size()) return PyError::Index();
        return static_cast<std::size_t>(n);
    }
    return PyError::Index();
}

// Spans are byte offsets into the subject. A group that took no part has the span 0..0 and gives
// the empty text.
std::string_view group_text(const PyMatch& m, std::size_t group) {
    const GroupSpan& g = m.spans[group];
    return m.subject.as_str().substr(g.start, g.end - g.start);
}

// The character index of a byte offset of the subject, counted on request.
std::int64_t char_index(const PyMatch& m, std::size_t byte) {
    // Each call counts the code points before `byte`, so its cost grows with the offset.
    return static_cast<std::int64_t>(count_code_points(m.subject.as_str().substr(0, byte)));
}

PyValue group_value(const PyMatch& m, std::size_t group) {
    return m.spans[group].participated ? new_str(group_text(m, group)) : new_none();
}

}  // namespace

const PyMatch& match_of(const PyValue& match) {
    if (!match.is(PyKind::Match)) fatal_stop("a match value was expected");
    return match.payload<PyMatch>();
}

PyValue build_match_record(const PyPattern& pattern, const PyValue& subject,
                           const EngineMatch& found) {
    install_regex_runtime_hooks();
    auto* block = new PyMatch();
    PyValue value = PyValue::from_block(PyKind::Match, block);
    // Resizing makes the list hold exactly group_count + 1 spans; groups added this way are
    // default spans that took no part.
    block->spans.assign(found.begin(), found.end());
    block->spans.resize(pattern.group_count + 1);
    block->group_names = pattern.group_names;
    // The reference to the subject Str keeps it alive, so byte spans stay valid; subject_len is in
    // bytes.
    block->subject = subject;
    block->subject_len = subject.as_str().size();
    return value;
}

PyResult match_group(const PyValue& match, const PyValue& key) {
    const PyMatch& m = match_of(match);
    OV_TRY(group, resolve_group(m, key));
    return group_value(m, group);
}

PyResult match_method(const PyValue& match, std::string_view name, std::span<const PyValue> args) {
    const PyMatch& m = match_of(match);
    if (name == "group") {
        // With no argument the result is the whole match, group 0.
        if (args.empty()) return group_value(m, 0);
        if (args.size() == 1) return match_group(match, args[0]);
        // Several keys give a Tuple, and the first key that fails returns its `Index` error.
        PyValues groups;
        for (const PyValue& key : args) {
            OV_TRY(g, match_group(match, key));
            groups.push_back(std::move(g));
        }
        return new_tuple(std::move(groups));
    }
    if (name == "groups") {
        // Groups that took no part give the first argument, or None without one; group 0 is never
        // included.
        const PyValue fallback = args.empty() ? new_none() : args[0];
        PyValues groups;
        for (std::size_t g = 1; g < m.spans.size(); ++g) {
            groups.push_back(m.spans[g].participated ? new_str(group_text(m, g)) : fallback);
        }
        return new_tuple(std::move(groups));
    }
    if (name == "start" || name == "end" || name == "span") {
        // The group defaults to 0. A group that took no part reports -1 for both start and end.
        OV_TRY(group, resolve_group(m, args.empty() ? new_int(0) : args[0]));
        const GroupSpan& g = m.spans[group];
        const std::int64_t start = g.participated ? char_index(m, g.start) : -1;
        const std::int64_t end = g.participated ? char_index(m, g.end) : -1;
        if (name == "start") return new_int(start);
        if (name == "end") return new_int(end);
        return new_tuple({new_int(start), new_int(end)});
    }
    return PyError::Unsupported("Match." + std::string(name));
}

std::string match_repr(const PyValue& match) {
    const PyMatch& m = match_of(match);
    const GroupSpan& whole = m.spans[0];
    // The positions shown are character indexes, not bytes, and the matched text is quoted through
    // str_repr.
    return "<re.Match object; span=(" + std::to_string(char_index(m, whole.start)) + ", " +
           std::to_string(char_index(m, whole.end)) + "), match=" + str_repr(group_text(m, 0)) +
           ">";
}

}  // namespace ov
