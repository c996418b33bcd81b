/*
 * Tests how Python regex syntax is rewritten for the underlying engine, how compiling reports
 * syntax errors and unsupported flags, how group names are recorded, and how compiled patterns are
 * cached per thread. translate_pattern is checked as plain text. compiled and re_compile go
 * through the full path and are checked through findall, match and type_and_repr. The cache test
 * measures the current thread's cache size before and after, so it depends only on the entries it
 * adds.
 */
#include <gtest/gtest.h>

#include <thread>

#include "re_test_support.h"

namespace ov {
namespace {

using namespace ov::test;

// Without MULTILINE, $ becomes "end, or before one final newline", and \Z becomes \z. A ] or [
// right after [ or [^ is escaped as a literal, and {,n} gets a lower bound of 0. A brace that
// forms no valid quantifier has both braces escaped, as in {}, {a}, {1, 2}, {1,2,3}, {,} or an
// unclosed one. Other text, including non-ASCII characters and named groups, passes through
// unchanged.
TEST(RegexTranslation, PythonConstructsBecomeEngineConstructs) {
    struct Case {
        const char* pattern;
        std::int64_t flags;
        const char* expected;
    };
    const Case cases[] = {
        {"a$", 0, "a(?:\\z|(?=\\n\\z))"},
        {"a$", RE_MULTILINE, "a$"},
        {"x\\Z", 0, "x\\z"},
        {"[\\Z]", 0, "[\\Z]"},
        {"[]a]", 0, "[\\]a]"},
        {"[^]a]", 0, "[^\\]a]"},
        {"[[a]", 0, "[\\[a]"},
        {"[a$]", 0, "[a$]"},
        {"[a]]", 0, "[a]]"},
        {"x{2}", 0, "x{2}"},
        {"x{2,}", 0, "x{2,}"},
        {"x{2,5}", 0, "x{2,5}"},
        {"x{,3}", 0, "x{0,3}"},
        {"x{}", 0, "x\\{\\}"},
        {"x{a}", 0, "x\\{a\\}"},
        {"x{1, 2}", 0, "x\\{1, 2\\}"},
        {"x{1,2,3}", 0, "x\\{1,2,3\\}"},
        {"x{,}", 0, "x\\{,\\}"},
        {"x{2", 0, "x\\{2"},
        {"a}", 0, "a\\}"},
        {"\\\\", 0, "\\\\"},
        {"\\{", 0, "\\{"},
        {"\\$", 0, "\\$"},
        {"é{2}[ü]$", RE_MULTILINE, "é{2}[ü]$"},
        {"(?P<k>\\w+)=(?P=k)", 0, "(?P<k>\\w+)=(?P=k)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Every case must translate without error before its text is compared.
        const Result<std::string> t = translate_pattern(c.pattern, c.flags);
        ASSERT_TRUE(t.ok());
        EXPECT_EQ(t.value(), c.expected);
    }
}

TEST(RegexTranslation, DollarMeansTheEndOrBeforeOneFinalNewline) {
    const PyValue p = compiled("a$");
    // The a before the final newline.
    EXPECT_EQ(type_and_repr(re_findall(p, "a\na\n")), "list ['a']");
    // A newline that is not the last one does not count as an end.
    EXPECT_EQ(type_and_repr(re_findall(p, "a\nb")), "list []");
    EXPECT_EQ(type_and_repr(re_findall(compiled("a$", RE_MULTILINE), "a\na\n")), "list ['a', 'a']");
    // \Z matches only at the very end, not before a trailing newline.
    EXPECT_EQ(type_and_repr(re_findall(compiled("a\\Z"), "a\n")), "list []");
    EXPECT_EQ(type_and_repr(re_findall(compiled("[]a]+"), "x]a]y")), "list [']a]']");
    // {,2} acts as {0,2}, so greedy matching takes "xx" and then the remaining "x".
    EXPECT_EQ(type_and_repr(re_findall(compiled("x{,2}"), "xxx")), "list ['xx', 'x']");
    // A malformed brace is literal text and matches itself.
    EXPECT_EQ(type_and_repr(re_findall(compiled("x{1, 2}"), "x{1, 2}")), "list ['x{1, 2}']");
}

TEST(RegexCompile, ErrorsAndFlags) {
    const struct {
        const char* pattern;
        std::int64_t flags;
        const char* expected;
    } cases[] = {
        {"a\\", 0, "Other(\"re.error: bad escape (end of pattern)\")"},
        {"(a", 0, "Other(\"re.error: missing closing parenthesis\")"},
        {"x{3,2}", 0, "Other(\"re.error: numbers out of order in {} quantifier\")"},
        {"a\\C", 0, "Other(\"re.error: using \\\\C is disabled by the application\")"},
        {"a", 4, "Unsupported(\"re flags 4\")"},
        {"a", -1, "Unsupported(\"re flags -1\")"},
        {"a", 2 | 256, "Unsupported(\"re flags 258\")"},
    };
    // Syntax errors surface as re.error messages. Flag values outside the accepted set, including
    // negative ones, are reported as unsupported, together with the number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(type_and_repr(re_compile(c.pattern, c.flags)), c.expected);
    }
    // An escaped backslash compiles, and the repr doubles each backslash once more.
    EXPECT_EQ(type_and_repr(re_compile("a\\\\", 0)), "re.Pattern re.compile('a\\\\\\\\')");

    // Flags become an inline prefix of all four programs.
    const PyValue i = compiled("ab", RE_IGNORECASE);
    EXPECT_EQ(type_and_repr(re_match(i, MatchMode::Fullmatch, new_str("AB"))),
              "re.Match <re.Match object; span=(0, 2), match='AB'>");
    const PyValue all =
        compiled("a.  # comment\nb", RE_IGNORECASE | RE_MULTILINE | RE_DOTALL | RE_VERBOSE);
    // VERBOSE drops the spaces and the comment, DOTALL lets . take the newline, and IGNORECASE
    // lets a match A.
    EXPECT_EQ(type_and_repr(re_findall(all, "A\nb")), "list ['A\\nb']");
    // The stored flags are the combined value of the four flags.
    EXPECT_EQ(pattern_of(all).flags, 90);
}

TEST(RegexCompile, GroupsAndNames) {
    // The group count includes unnamed groups. Names are kept in pattern order with their numbers,
    // not sorted by name.
    const PyPattern& p = pattern_of(compiled("(?P<z>a)(b)(?P<a>c)"));
    EXPECT_EQ(p.group_count, 3u);
    ASSERT_EQ(p.group_names.size(), 2u);
    EXPECT_EQ(p.group_names[0], (std::pair<std::string, std::uint32_t>("z", 1)));
    EXPECT_EQ(p.group_names[1], (std::pair<std::string, std::uint32_t>("a", 3)));
    EXPECT_EQ(p.source, "(?P<z>a)(b)(?P<a>c)");
}

TEST(RegexCache, SameTextAndFlagsGiveTheSamePatternOnAThread) {
    const std::size_t before = pattern_cache_size();
    // The cache key is text plus flags: an equal pair shares one block, while a different flag
    // adds an entry.
    const PyValue a = compiled("cache-me[0-9]+");
    const PyValue b = compiled("cache-me[0-9]+");
    EXPECT_EQ(a.block(), b.block());
    EXPECT_EQ(pattern_cache_size(), before + 1);
    const PyValue other_flags = compiled("cache-me[0-9]+", RE_IGNORECASE);
    EXPECT_NE(other_flags.block(), a.block());
    EXPECT_EQ(pattern_cache_size(), before + 2);
    // The cache holds its own use: the pattern outlives the values.
    EXPECT_GE(a.block()->uses, 3u);

    // Errors are never cached: the same bad pattern fails again and adds nothing.
    EXPECT_FALSE(re_compile("cache-me(", 0).ok());
    EXPECT_FALSE(re_compile("cache-me(", 0).ok());
    EXPECT_FALSE(re_compile("cache-me", 4).ok());
    EXPECT_EQ(pattern_cache_size(), before + 2);

    // Another thread has a cache of its own, released when it ends.
    const Block* elsewhere = nullptr;
    std::size_t size_there = 0;
    // The worker starts with an empty cache, so one compile there leaves size 1 and yields a block
    // different from this thread's.
    std::thread worker([&] {
        const PyValue there = compiled("cache-me[0-9]+");
        elsewhere = there.block();
        size_there = pattern_cache_size();
    });
    worker.join();
    EXPECT_NE(elsewhere, a.block());
    EXPECT_EQ(size_there, 1u);
}

}  // namespace
}  // namespace ov
