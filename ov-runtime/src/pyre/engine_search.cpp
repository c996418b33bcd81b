#include "pyre/engine_search.h"

#include <memory>
#include <new>

#include "lib/fatal.h"
#include "pyre/re_error.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

// The engine's own bounds on one search: its default step and depth limits, and a bound on the
// memory its backtracking may take (the default would allow gigabytes). Passing one is an
// `Other` "re.error: ..." like any engine error.
constexpr std::uint32_t kHeapLimitKiB = 256 * 1024;

pcre2_match_context* match_context() {
    struct ContextFree {
        void operator()(pcre2_match_context* c) const noexcept { pcre2_match_context_free(c); }
    };
    thread_local const std::unique_ptr<pcre2_match_context, ContextFree> context = [] {
        std::unique_ptr<pcre2_match_context, ContextFree> c(pcre2_match_context_create(nullptr));
        if (!c) throw std::bad_alloc();
        pcre2_set_heap_limit(c.get(), kHeapLimitKiB);
        return c;
    }();
    return context.get();
}

}  // namespace

EngineSearch::EngineSearch(const pcre2_code* program)
    : program_(program), data_(pcre2_match_data_create_from_pattern(program, nullptr)) {
    if (!data_) throw std::bad_alloc();
}

Result<std::optional<EngineMatch>> EngineSearch::next_from(std::string_view text,
                                                           std::size_t offset, bool anchored) {
    const int rc = pcre2_match(program_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                               offset, anchored ? PCRE2_ANCHORED : 0, data_.get(), match_context());
    if (rc == PCRE2_ERROR_NOMATCH) return std::optional<EngineMatch>();
    if (rc < 0) return engine_error(rc);
    // The match data has room for every group, so rc counts the pairs up to the last group set.
    const std::uint32_t pairs = pcre2_get_ovector_count(data_.get());
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_.get());
    EngineMatch found(pairs);
    for (std::uint32_t g = 0; g < pairs && g < static_cast<std::uint32_t>(rc); ++g) {
        const PCRE2_SIZE start = ovector[2 * g];
        const PCRE2_SIZE end = ovector[2 * g + 1];
        if (start == PCRE2_UNSET || end < start || end > text.size()) continue;
        found[g] = GroupSpan{true, start, end};
    }
    if (!found[0].participated) fatal_stop("the engine reported a match without its span");
    return std::optional<EngineMatch>(std::move(found));
}

std::size_t step_after_empty(std::string_view text, std::size_t offset) {
    return offset < text.size() ? utf8_char_at(text, offset).size : 1;
}

Result<std::vector<EngineMatch>> re_collect_matches(const PyPattern& pattern,
                                                    std::string_view text) {
    EngineSearch search(pattern.search_program.get());
    std::vector<EngineMatch> matches;
    std::optional<std::size_t> previous_end;
    std::size_t p = 0;
    while (p <= text.size()) {
        OV_TRY(found, search.next_from(text, p));
        if (!found) break;
        const std::size_t s = (*found)[0].start;
        const std::size_t e = (*found)[0].end;
        if (s < e) {
            p = e;
        } else {
            p = e + step_after_empty(text, e);
            if (previous_end == e) continue;  // an empty match right after the previous match
        }
        previous_end = e;
        matches.push_back(std::move(*found));
    }
    return matches;
}

std::pair<std::size_t, std::size_t> char_span_to_bytes(std::string_view text, std::int64_t start,
                                                       std::optional<std::int64_t> end) {
    // Walks the characters once; a position past the last character is the text's byte length.
    const auto offset_of = [&](std::int64_t pos) {
        std::size_t byte = 0;
        for (std::int64_t i = 0; i < pos && byte < text.size(); ++i) {
            byte += utf8_char_at(text, byte).size;
        }
        return byte;
    };
    const std::size_t b = offset_of(start);
    const std::size_t e = end ? offset_of(*end) : text.size();
    return {b, e};
}

}  // namespace ov
