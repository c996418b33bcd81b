// match / search / fullmatch, findall and split.
#include "pyre/engine_search.h"
#include "pyre/match.h"

namespace ov {

namespace {

PyValue slice_str(std::string_view text, std::size_t start, std::size_t end) {
    return new_str(text.substr(start, end - start));
}

// The text of a group for findall: the empty Str when the group took no part.
PyValue findall_group_text(std::string_view text, const EngineMatch& m, std::size_t group) {
    const GroupSpan& g = m[group];
    return g.participated ? slice_str(text, g.start, g.end) : new_str("");
}

PyValue findall_item(const PyPattern& pattern, std::string_view text, const EngineMatch& m) {
    if (pattern.group_count == 0) return findall_group_text(text, m, 0);
    if (pattern.group_count == 1) return findall_group_text(text, m, 1);
    PyValues groups;
    groups.reserve(pattern.group_count);
    for (std::size_t g = 1; g <= pattern.group_count; ++g) {
        groups.push_back(findall_group_text(text, m, g));
    }
    return new_tuple(std::move(groups));
}

}  // namespace

PyResult re_match(const PyValue& pattern, MatchMode mode, const PyValue& subject,
                  std::int64_t pos) {
    const PyPattern& p = pattern_of(pattern);
    const std::string_view text = subject.as_str();
    const std::size_t b = char_span_to_bytes(text, pos).first;
    const pcre2_code* program;
    bool must_start_at_b = false;
    if (b == 0) {
        program = mode == MatchMode::Match    ? p.match_program.get()
                  : mode == MatchMode::Search ? p.search_program.get()
                                              : p.fullmatch_program.get();
    } else {
        // The engine's \A is the start of the text, so from pos > 0 the programs without it run.
        // A match or fullmatch must start at pos: the search is anchored there (the same first
        // match a search from pos would find starting there, without scanning the rest).
        program = mode == MatchMode::Fullmatch ? p.tail_program.get() : p.search_program.get();
        must_start_at_b = mode != MatchMode::Search;
    }
    EngineSearch search(program);
    OV_TRY(found, search.next_from(text, b, must_start_at_b));
    if (!found || (must_start_at_b && (*found)[0].start != b)) return new_none();
    return build_match_record(p, subject, *found);
}

PyResult re_findall(const PyValue& pattern, std::string_view text, std::int64_t pos) {
    const PyPattern& p = pattern_of(pattern);
    const auto [b, e] = char_span_to_bytes(text, pos);
    std::vector<EngineMatch> matches;
    if (b == 0) {
        OV_TRY_ASSIGN(matches, re_collect_matches(p, text));
    } else {
        // From a later position an empty match right after the previous match is kept.
        EngineSearch search(p.search_program.get());
        std::size_t at = b;
        while (at <= e) {
            OV_TRY(found, search.next_from(text, at));
            if (!found) break;
            const GroupSpan whole = (*found)[0];
            at =
                whole.start < whole.end ? whole.end : whole.end + step_after_empty(text, whole.end);
            matches.push_back(std::move(*found));
        }
    }
    PyValues items;
    items.reserve(matches.size());
    for (const EngineMatch& m : matches) items.push_back(findall_item(p, text, m));
    return new_list(std::move(items));
}

PyResult re_exec(const PyValue& pattern, std::string_view text, std::int64_t maxsplit) {
    const PyPattern& p = pattern_of(pattern);
    OV_TRY(matches, re_collect_matches(p, text));
    PyValues pieces;
    std::size_t last = 0;
    std::int64_t used = 0;
    for (const EngineMatch& m : matches) {
        if (maxsplit > 0 && used >= maxsplit) break;
        pieces.push_back(slice_str(text, last, m[0].start));
        for (std::size_t g = 1; g <= p.group_count; ++g) {
            pieces.push_back(m[g].participated ? slice_str(text, m[g].start, m[g].end)
                                               : new_none());
        }
        last = m[0].end;
        ++used;
    }
    pieces.push_back(slice_str(text, last, text.size()));
    return new_list(std::move(pieces));
}

}  // namespace ov
