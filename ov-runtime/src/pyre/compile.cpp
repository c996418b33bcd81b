// re_compile: flags, translation, the four programs and the per-thread pattern cache.
#include <algorithm>
#include <unordered_map>

#include "lib/fatal.h"
#include "num/int_to_text.h"
#include "pyre/match.h"
#include "pyre/pattern.h"
#include "pyre/re_error.h"

namespace ov {

namespace {

// Any flag bit outside these four is refused by re_compile with `Unsupported`.
constexpr std::int64_t kKnownFlags = RE_IGNORECASE | RE_MULTILINE | RE_DOTALL | RE_VERBOSE;

// PCRE2_MATCH_INVALID_UTF: a subject with a malformed UTF-8 sequence is searched safely (the bad
// bytes match nothing) instead of failing the search. \C (one byte, which could end a match inside
// a character) does not exist in Python and is refused.
constexpr std::uint32_t kCompileOptions =
    PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;

// An owning key is stored in the cache, while a borrowing view is used to look entries up. The
// transparent hash and equality let `find` take a view without building a std::string.
struct CacheKey {
    std::string text;
    std::int64_t flags;
};
struct CacheKeyView {
    std::string_view text;
    std::int64_t flags;
};

struct CacheHash {
    using is_transparent = void;
    std::size_t operator()(const CacheKeyView& k) const noexcept {
        return std::hash<std::string_view>{}(k.text) ^ (std::hash<std::int64_t>{}(k.flags) * 31);
    }
    // Delegates to the view hash, so a stored key and a view of the same text and flags land in
    // the same bucket; heterogeneous lookup needs this.
    std::size_t operator()(const CacheKey& k) const noexcept {
        return (*this)(CacheKeyView{k.text, k.flags});
    }
};
struct CacheEqual {
    using is_transparent = void;
    // Both key kinds are brought to a view, so any mix of the two compares field by field.
    static CacheKeyView view(const CacheKey& k) { return {k.text, k.flags}; }
    static CacheKeyView view(const CacheKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
        return view(a).text == view(b).text && view(a).flags == view(b).flags;
    }
};

// PATTERN_CACHE: each entry holds one use of its pattern; released when the thread ends.
using PatternCache = std::unordered_map<CacheKey, PyValue, CacheHash, CacheEqual>;

// The cache is per thread, so a pattern compiled on one thread is never found by another.
PatternCache& pattern_cache() {
    thread_local PatternCache cache;
    return cache;
}

// For example IGNORECASE|DOTALL gives "(?is)". No flags give the empty string, and then no prefix
// is added.
std::string flag_prefix(std::int64_t flags) {
    std::string letters;
    if (flags & RE_IGNORECASE) letters += 'i';
    if (flags & RE_MULTILINE) letters += 'm';
    if (flags & RE_DOTALL) letters += 's';
    if (flags & RE_VERBOSE) letters += 'x';
    return letters.empty() ? letters : "(?" + letters + ")";
}

}  // namespace

// When the engine gives no message (a negative length), the text falls back to "error " followed
// by the code.
PyError engine_error(int code) {
    PCRE2_UCHAR buffer[256];
    const int len = pcre2_get_error_message(code, buffer, sizeof buffer);
    if (len < 0) return re_error("error " + int_to_text(code));
    return re_error(std::string_view(reinterpret_cast<const char*>(buffer), len));
}

const PyPattern& pattern_of(const PyValue& pattern) {
    if (!pattern.is(PyKind::Pattern)) fatal_stop("a pattern value was expected");
    return pattern.payload<PyPattern>();
}

// The error offset the engine reports is not used; only the code reaches the error text.
Result<Program> compile_program(std::string text) {
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* program = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                        kCompileOptions, &code, &offset, nullptr);
    if (program == nullptr) return engine_error(code);
    return Program(program);
}

GroupNames collect_group_names(const pcre2_code* program) {
    std::uint32_t count = 0;
    std::uint32_t entry_size = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(program, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(program, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
    pcre2_pattern_info(program, PCRE2_INFO_NAMETABLE, &table);
    GroupNames names;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each entry: the group number in two bytes, most significant first, then the name and 0.
        const PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entry_size;
        const std::uint32_t number = (std::uint32_t{entry[0]} << 8) | entry[1];
        names.emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), number);
    }
    // The engine's table is sorted by name.
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // The names are now ordered by group number. For example (?P<b>x)(?P<a>y) yields b→1 then a→2.
    return names;
}

// A key that is already present has its Pattern replaced.
void pattern_cache_insert(std::string_view pattern, std::int64_t flags, const PyValue& compiled) {
    pattern_cache().insert_or_assign(CacheKey{std::string(pattern), flags}, compiled);
}

std::size_t pattern_cache_size() {
    return pattern_cache().size();
}

void pattern_cache_clear() {
    pattern_cache().clear();
}

// A cache hit returns the stored Pattern value itself before the flags are checked. Any failure
// below returns before anything is built or cached.
PyResult re_compile(std::string_view pattern, std::int64_t flags) {
    PatternCache& cache = pattern_cache();
    if (const auto hit = cache.find(CacheKeyView{pattern, flags}); hit != cache.end()) {
        return hit->second;
    }
    if ((flags & ~kKnownFlags) != 0) return PyError::Unsupported("re flags " + int_to_text(flags));
    const std::string prefix = flag_prefix(flags);
    OV_TRY(translated, translate_pattern(pattern, flags));
    // The four programs differ only in anchoring, with the flag prefix first so its options cover
    // the whole program. The (?:...) wrapper keeps an alternation under the anchors: "\Aa|b" would
    // anchor only "a". \z means the very end of the text, not the end before a final newline.
    OV_TRY(search, compile_program(prefix + translated));
    OV_TRY(match, compile_program(prefix + "\\A(?:" + translated + ")"));
    OV_TRY(fullmatch, compile_program(prefix + "\\A(?:" + translated + ")\\z"));
    OV_TRY(tail, compile_program(prefix + "(?:" + translated + ")\\z"));

    // The hooks must be in place before the first Pattern value exists.
    install_regex_runtime_hooks();
    auto* block = new PyPattern();
    PyValue value = PyValue::from_block(PyKind::Pattern, block);
    std::uint32_t captures = 0;
    // Group counts and names come from the search program; the other three add only non-capturing
    // groups, so they share these.
    pcre2_pattern_info(search.get(), PCRE2_INFO_CAPTURECOUNT, &captures);
    block->group_count = captures;
    block->group_names = collect_group_names(search.get());
    block->search_program = std::move(search);
    block->match_program = std::move(match);
    block->fullmatch_program = std::move(fullmatch);
    block->tail_program = std::move(tail);
    block->source = std::string(pattern);
    block->flags = flags;
    // The value is cached only once all its fields are set.
    pattern_cache_insert(pattern, flags, value);
    return value;
}

}  // namespace ov
