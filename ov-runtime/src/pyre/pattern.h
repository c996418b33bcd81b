#pragma once
// Compiled regular expressions: Python's `re` patterns on PCRE2 (UTF + UCP, so \s, \d and \w are
// Unicode classes). `re_compile` rewrites the few constructs whose meaning differs between the two
// syntaxes, compiles four programs from the result and keeps the pattern in a per-thread cache:
//
//     OV_TRY(sep, re_compile("[;,]\\s*", 0));   // compiled once per thread, then a cache hit
//     OV_TRY(pieces, re_exec(sep, "A-B 4; B-C 2", 0));   // ['A-B 4', 'B-C 2'] (pyre/match.h)
//
// Errors: `Unsupported` "re flags {}" for a flag bit other than those below, `Other`
// "re.error: {}" for a pattern that does not compile.
#include <pcre2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.h"

namespace ov {

// Python's flag bits.
inline constexpr std::int64_t RE_IGNORECASE = 2;
inline constexpr std::int64_t RE_MULTILINE = 8;
inline constexpr std::int64_t RE_DOTALL = 16;
inline constexpr std::int64_t RE_VERBOSE = 64;

struct ProgramFree {
    void operator()(pcre2_code* code) const noexcept { pcre2_code_free(code); }
};
// One compiled engine program.
using Program = std::unique_ptr<pcre2_code, ProgramFree>;

// (name, group number) of each named group, in group order.
using GroupNames = std::vector<std::pair<std::string, std::uint32_t>>;

// Payload of PyValue::Pattern; immutable once built. The four programs have the same groups.
struct PyPattern final : Block {
    Program search_program;     // prefix + translated text
    Program match_program;      // prefix + \A(?:translated)
    Program fullmatch_program;  // prefix + \A(?:translated)\z
    Program tail_program;       // prefix + (?:translated)\z
    std::string source;         // the pattern as the caller wrote it
    GroupNames group_names;
    std::int64_t flags = 0;
    std::uint32_t group_count = 0;  // capture groups, the whole match not counted
};

// The pattern of a Pattern value (another kind is a broken invariant).
const PyPattern& pattern_of(const PyValue& pattern);

// A Pattern value for (pattern, flags): the thread's cached one, or a newly compiled one that the
// cache keeps for the thread's life. Failed compiles leave no trace and fail again next time.
PyResult re_compile(std::string_view pattern, std::int64_t flags);

// Python syntax to engine syntax: "$" without MULTILINE is the end or before a final newline,
// \Z is \z, "[" and a leading "]" inside a class are literal, a "{" that is no counted repetition
// and every "}" outside one are literal, "{,n}" is "{0,n}". `Other` "re.error: bad escape (end of
// pattern)" for a trailing backslash.
Result<std::string> translate_pattern(std::string_view pattern, std::int64_t flags);

// One engine program, or `Other` "re.error: {}" with the engine's message.
Result<Program> compile_program(std::string text);

// The named groups of a program with their numbers, in group order.
GroupNames collect_group_names(const pcre2_code* program);

// Stores the pattern under (text, flags) in the calling thread's cache, which takes one use.
void pattern_cache_insert(std::string_view pattern, std::int64_t flags, const PyValue& compiled);

// The number of patterns in the calling thread's cache.
std::size_t pattern_cache_size();
// Releases the calling thread's cached patterns. The program compiles only fixed patterns and
// never needs it; a run over unbounded pattern texts (the fuzzer) does, to keep memory bounded.
void pattern_cache_clear();

}  // namespace ov
