/*
 * Tests running compiled patterns: match modes and start positions, character-based positions over
 * UTF-8 text, malformed UTF-8, findall, split, sub with templates and callbacks, match-object
 * methods, argument binding of pattern methods, and the engine's backtracking limit. Each Case
 * pairs a label, an already evaluated PyResult and the expected type_and_repr text. check compares
 * them under a trace of the label. call dispatches a method name to pattern_method or match_method
 * by the receiver's kind, so one helper exercises both.
 */
#include <gtest/gtest.h>

#include "py/big_values.h"
#include "re_test_support.h"

namespace ov {
namespace {

using namespace ov::test;

// Because the result is computed while the list is built, an error case still yields a PyResult to
// render instead of stopping the test.
struct Case {
    const char* name;
    PyResult result;
    const char* expected;
};

void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(type_and_repr(c.result), c.expected);
    }
}

PyResult call(const PyValue& receiver, std::string_view name,
              std::initializer_list<PyValue> args = {}) {
    // The arguments are collected into a PyValues. Any receiver that is not a Pattern goes to
    // match_method.
    const PyValues a(args);
    return receiver.is(PyKind::Pattern) ? pattern_method(receiver, name, a)
                                        : match_method(receiver, name, a);
}

// Match anchors at pos, Search scans from pos, and Fullmatch needs a match running from pos to the
// end. ^ and \A still mean the start of the text, so they fail from pos 1, while a look-behind can
// see characters before pos. A negative pos counts as 0 and a pos past the end acts as the end, so
// $ from 99 matches at (3, 3). Fullmatch also tries later alternatives, so a|ab fullmatches "ab".
TEST(RegexMatch, ModesAndStartPositions) {
    const PyValue b = compiled("b");
    const PyValue abc = new_str("abc");
    check({
        {"match", re_match(b, MatchMode::Match, abc), "NoneType None"},
        {"search", re_match(b, MatchMode::Search, abc),
         "re.Match <re.Match object; span=(1, 2), match='b'>"},
        {"fullmatch", re_match(b, MatchMode::Fullmatch, abc), "NoneType None"},
        {"match from 1", re_match(b, MatchMode::Match, abc, 1),
         "re.Match <re.Match object; span=(1, 2), match='b'>"},
        {"match from 2", re_match(b, MatchMode::Match, abc, 2), "NoneType None"},
        {"fullmatch from 1", re_match(b, MatchMode::Fullmatch, abc, 1), "NoneType None"},
        {"fullmatch bc from 1", re_match(compiled("bc"), MatchMode::Fullmatch, abc, 1),
         "re.Match <re.Match object; span=(1, 3), match='bc'>"},
        {"fullmatch c* from 1 does not start there",
         re_match(compiled("c"), MatchMode::Fullmatch, abc, 1), "NoneType None"},
        {"^ is the start of the text",
         re_match(compiled("^b"), MatchMode::Search, new_str("ab"), 1), "NoneType None"},
        {"\\A too", re_match(compiled("\\Ab"), MatchMode::Match, new_str("ab"), 1),
         "NoneType None"},
        {"look-behind sees before pos",
         re_match(compiled("(?<=a)b"), MatchMode::Match, new_str("ab"), 1),
         "re.Match <re.Match object; span=(1, 2), match='b'>"},
        {"negative pos counts as 0", re_match(b, MatchMode::Search, abc, -5),
         "re.Match <re.Match object; span=(1, 2), match='b'>"},
        {"pos beyond the end", re_match(compiled("$"), MatchMode::Match, abc, 99),
         "re.Match <re.Match object; span=(3, 3), match=''>"},
        {"fullmatch of an alternative",
         re_match(compiled("a|ab"), MatchMode::Fullmatch, new_str("ab")),
         "re.Match <re.Match object; span=(0, 2), match='ab'>"},
    });
}

TEST(RegexMatch, PositionsCountCharacters) {
    // é is two bytes, 😀 four; every position a caller sees counts characters.
    const PyValue text = new_str("é1😀2");
    const PyResult one = re_match(compiled("1"), MatchMode::Search, text);
    ASSERT_TRUE(one.ok());
    check({
        {"start", call(one.value(), "start"), "int 1"},
        {"end", call(one.value(), "end"), "int 2"},
        {"span", call(one.value(), "span"), "tuple (1, 2)"},
        {"repr", one, "re.Match <re.Match object; span=(1, 2), match='1'>"},
        {"search from character 2", re_match(compiled("\\d"), MatchMode::Search, text, 2),
         "re.Match <re.Match object; span=(3, 4), match='2'>"},
        {"match from character 3", re_match(compiled("2"), MatchMode::Match, text, 3),
         "re.Match <re.Match object; span=(3, 4), match='2'>"},
        {"findall from character 1", re_findall(compiled("."), "é1😀2", 1), "list ['1', '😀', '2']"},
        {"repr of a match after h, é", re_match(compiled("b"), MatchMode::Search, new_str("héb")),
         "re.Match <re.Match object; span=(2, 3), match='b'>"},
        {"unicode classes", re_findall(compiled("\\w+|\\d"), "αβ ٣ x"), "list ['αβ', '٣', 'x']"},
        {"unicode white space", re_exec(compiled("\\s+"), "a\u00a0b\u2003c"),
         "list ['a', 'b', 'c']"},
    });
    // Each character index becomes a byte offset on its own. In "é1😀2", index 2 becomes 3 and the
    // second offset defaults to the byte length, 8. In "é1", 5 (past the end) becomes 3, 1 becomes
    // 2 and -3 becomes 0.
    const auto [b, e] = char_span_to_bytes("é1😀2", 2);
    EXPECT_EQ(b, 3u);
    EXPECT_EQ(e, 8u);
    EXPECT_EQ(char_span_to_bytes("é1", 5, 1), (std::pair<std::size_t, std::size_t>(3, 2)));
    EXPECT_EQ(char_span_to_bytes("é1", 1, -3), (std::pair<std::size_t, std::size_t>(2, 0)));
}

TEST(RegexMatch, MalformedUtf8SubjectsAreSearchedSafely) {
    // A lone continuation byte and a cut-off sequence count as one character each and match
    // nothing, so the search goes on around them.
    const std::string text =
        "a\x80"
        "b\xe2\x82";
    // Split pieces keep the malformed bytes unchanged.
    check({
        {"findall", re_findall(compiled("[ab]"), text), "list ['a', 'b']"},
        {"positions count them", re_match(compiled("b"), MatchMode::Search, new_str(text)),
         "re.Match <re.Match object; span=(2, 3), match='b'>"},
        {"split", re_exec(compiled("b"), text), "list ['a\x80', '\xe2\x82']"},
    });
}

// With one group findall returns that group's text, or '' when it took no part. With several
// groups it returns tuples. With no group it returns the whole matches. Empty text, or a start at
// the end of "ab", gives one empty match.
TEST(RegexFindall, EmptyMatchRulesAndGroups) {
    check({
        {"x* over the whole text", re_findall(compiled("x*"), "axb"), "list ['', 'x', '']"},
        {"x* from 1 keeps the empty match after x", re_findall(compiled("x*"), "axb", 1),
         "list ['x', '', '']"},
        {"one group", re_findall(compiled("a(b)?"), "aab"), "list ['', 'b']"},
        {"two groups", re_findall(compiled("(a)(b)?"), "a"), "list [('a', '')]"},
        {"no group", re_findall(compiled("\\d"), "a1b2"), "list ['1', '2']"},
        {"no match", re_findall(compiled("z"), "abc"), "list []"},
        {"empty text", re_findall(compiled("x*"), ""), "list ['']"},
        {"from the end", re_findall(compiled("x*"), "ab", 2), "list ['']"},
    });
}

// A capturing group puts its text between the pieces, or None when it took no part. A maxsplit of
// 0 or below means no limit. Separators at the ends give empty pieces, and empty matches split
// between characters.
TEST(RegexSplit, PiecesGroupsAndMaxsplit) {
    check({
        {"separator", re_exec(compiled("[;,]\\s*"), "a; b,c"), "list ['a', 'b', 'c']"},
        {"with a group", re_exec(compiled("(-)"), "a-b"), "list ['a', '-', 'b']"},
        {"group that took no part", re_exec(compiled("(-)|_"), "a_b"), "list ['a', None, 'b']"},
        {"maxsplit 1", re_exec(compiled(","), "a,b,c", 1), "list ['a', 'b,c']"},
        {"maxsplit 0", re_exec(compiled(","), "a,b,c", 0), "list ['a', 'b', 'c']"},
        {"maxsplit -1", re_exec(compiled(","), "a,b,c", -1), "list ['a', 'b', 'c']"},
        {"no match", re_exec(compiled(","), "abc"), "list ['abc']"},
        {"at the ends", re_exec(compiled(","), ",a,"), "list ['', 'a', '']"},
        {"empty text", re_exec(compiled(","), ""), "list ['']"},
        {"empty matches", re_exec(compiled("x*"), "axb"), "list ['', 'a', 'b', '']"},
    });
}

// args[0] is the match object, and its group() text comes back wrapped in angle brackets.
PyResult inserts_ok(std::span<const PyValue>, std::span<const PyValue> args) {
    OV_TRY(word, match_method(args[0], "group", {}));
    return new_str("<" + std::string(word.as_str()) + ">");
}
// Returns the first captured value, an Int here, to show that a non-str result is inserted as its
// text.
PyResult returns_int(std::span<const PyValue> captured, std::span<const PyValue>) {
    return captured[0];
}
PyResult returns_none(std::span<const PyValue>, std::span<const PyValue>) {
    return new_none();
}
// A callback error, to show that it ends the sub and is returned in place of a string.
PyResult fails(std::span<const PyValue>, std::span<const PyValue>) {
    return PyError::Value("no");
}

TEST(RegexSub, TemplatesAndFunctions) {
    const PyValue kv = compiled("(\\w+)=");
    const PyValue two = compiled("(a)(b)?");
    const PyValue named = compiled("(?P<key>\\w)=");
    const PyValue text = new_str("k=v");
    // Templates accept \N, \g<N> with a sign or leading zeros, \g<name>, and \0 for the whole
    // match. A group that took no part inserts nothing, and two digits form one group number (\11
    // is group 11). ASCII control escapes become their characters. A backslash before punctuation
    // or a non-ASCII character is kept, as is a trailing backslash.
    check({
        {"\\1", re_sub(kv, new_str("\\1 is "), text), "str 'k is v'"},
        {"\\0 is the whole match", re_sub(kv, new_str("[\\0]"), text), "str '[k=]v'"},
        {"\\g<1>", re_sub(kv, new_str("\\g<1>:"), text), "str 'k:v'"},
        {"\\g<+1>", re_sub(kv, new_str("\\g<+1>:"), text), "str 'k:v'"},
        {"\\g<01>", re_sub(kv, new_str("\\g<01>:"), text), "str 'k:v'"},
        {"\\g<key>", re_sub(named, new_str("\\g<key>->"), text), "str 'k->v'"},
        {"the third character of \\g is not checked", re_sub(kv, new_str("\\gx1>"), text),
         "str 'kv'"},
        {"group that took no part", re_sub(two, new_str("[\\2]"), new_str("a")), "str '[]'"},
        {"two digits",
         re_sub(compiled("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)"), new_str("\\11\\10"),
                new_str("abcdefghijk")),
         "str 'kj'"},
        {"controls", re_sub(kv, new_str("\\a\\f\\n\\r\\t\\v"), text),
         "str '\\x07\\x0c\\n\\r\\t\\x0bv'"},
        {"\\\\", re_sub(kv, new_str("\\\\"), text), "str '\\\\v'"},
        {"trailing backslash", re_sub(kv, new_str("x\\"), text), "str 'x\\\\v'"},
        {"\\. stays", re_sub(kv, new_str("\\."), text), "str '\\\\.v'"},
        {"\\é stays", re_sub(kv, new_str("\\é"), text), "str '\\\\év'"},
        {"every match", re_sub(compiled("a"), new_str("b"), new_str("banana")), "str 'bbnbnb'"},
        {"empty matches", re_sub(compiled("x*"), new_str("-"), new_str("axb")), "str '-a-b-'"},
        {"non-ASCII text", re_sub(compiled("é"), new_str("e"), new_str("café é")), "str 'cafe e'"},
    });
}

TEST(RegexSub, TemplateErrors) {
    const PyValue two = compiled("(a)(b)");
    const PyValue text = new_str("ab");
    // Group numbers beyond the pattern, including one wider than 64 bits, and unknown names are
    // re.errors, as are letter escapes such as \d and \x. The template is read only once a match
    // occurs, so without a match even a bad template or a non-str repl returns the text unchanged.
    check({
        {"\\3 on two groups", re_sub(two, new_str("\\3"), text),
         "Other(\"re.error: invalid group reference 3\")"},
        {"\\g<3>", re_sub(two, new_str("\\g<3>"), text),
         "Other(\"re.error: invalid group reference 3\")"},
        {"\\g<huge>", re_sub(two, new_str("\\g<0099999999999999999999>"), text),
         "Other(\"re.error: invalid group reference 99999999999999999999\")"},
        {"unknown name", re_sub(two, new_str("\\g<x>"), text),
         "Other(\"re.error: unknown group name 'x'\")"},
        {"+ alone is a name", re_sub(two, new_str("\\g<+>"), text),
         "Other(\"re.error: unknown group name '+'\")"},
        {"missing >", re_sub(two, new_str("\\g<1"), text), "Other(\"re.error: missing >\")"},
        {"\\g at the end", re_sub(two, new_str("\\g"), text), "Other(\"re.error: missing >\")"},
        {"\\g>", re_sub(two, new_str("\\g>"), text), "Other(\"re.error: missing <\")"},
        {"\\d", re_sub(two, new_str("\\d"), text), "Other(\"re.error: bad escape \\\\d\")"},
        {"\\x", re_sub(two, new_str("\\x41"), text), "Other(\"re.error: bad escape \\\\x\")"},
        {"no match: the template is not read", re_sub(two, new_str("\\d"), new_str("zz")),
         "str 'zz'"},
        {"repl 5 without a match", re_sub(two, new_int(5), new_str("zz")), "str 'zz'"},
        {"repl 5 with a match", re_sub(two, new_int(5), text),
         "Type(\"repl must be a str or a function\")"},
    });
}

TEST(RegexSub, FunctionReplacements) {
    const PyValue word = compiled("\\w+");
    const PyValue text = new_str("ab cd");
    // The callback's result is inserted as text: an Int as its digits and None as "None".
    check({
        {"the match is passed", re_sub(word, new_function(inserts_ok, {}), text),
         "str '<ab> <cd>'"},
        {"an Int result as text", re_sub(word, new_function(returns_int, {new_int(42)}), text),
         "str '42 42'"},
        {"None inserts None", re_sub(word, new_function(returns_none, {}), text),
         "str 'None None'"},
        {"an error ends the sub", re_sub(word, new_function(fails, {}), text), "Value(\"no\")"},
    });
}

TEST(RegexMatchObject, GroupsAndMethods) {
    const PyValue p = compiled("(?P<first>a)(x)?(?P<last>b)");
    const PyResult r = re_match(p, MatchMode::Search, new_str("zab"));
    ASSERT_TRUE(r.ok());
    const PyValue m = r.value();
    // A group index must be an Int from 0 to the group count, or a known name. Bool, float,
    // negative and unknown indexes are Index errors. groups('') puts the default in place of
    // unmatched groups. start, end and span of an unmatched group give -1, and extra arguments to
    // span are ignored. groupdict and expand are unsupported.
    check({
        {"group()", call(m, "group"), "str 'ab'"},
        {"group(1, 3)", call(m, "group", {new_int(1), new_int(3)}), "tuple ('a', 'b')"},
        {"group(1, 9)", call(m, "group", {new_int(1), new_int(9)}), "Index"},
        {"group('last')", call(m, "group", {new_str("last")}), "str 'b'"},
        {"group(2) took no part", call(m, "group", {new_int(2)}), "NoneType None"},
        {"group(5)", call(m, "group", {new_int(5)}), "Index"},
        {"group(-1)", call(m, "group", {new_int(-1)}), "Index"},
        {"group(True)", call(m, "group", {new_bool(true)}), "Index"},
        {"group(1.0)", call(m, "group", {new_float(1.0)}), "Index"},
        {"group('nope')", call(m, "group", {new_str("nope")}), "Index"},
        {"m['first']", match_group(m, new_str("first")), "str 'a'"},
        {"m[0]", match_group(m, new_int(0)), "str 'ab'"},
        {"groups()", call(m, "groups"), "tuple ('a', None, 'b')"},
        {"groups('')", call(m, "groups", {new_str("")}), "tuple ('a', '', 'b')"},
        {"start()", call(m, "start"), "int 1"},
        {"end('last')", call(m, "end", {new_str("last")}), "int 3"},
        {"start(2)", call(m, "start", {new_int(2)}), "int -1"},
        {"end(2)", call(m, "end", {new_int(2)}), "int -1"},
        {"span(2)", call(m, "span", {new_int(2)}), "tuple (-1, -1)"},
        {"span(1), extra ignored", call(m, "span", {new_int(1), new_str("x")}), "tuple (1, 2)"},
        {"start(7)", call(m, "start", {new_int(7)}), "Index"},
        {"groupdict", call(m, "groupdict"), "Unsupported(\"Match.groupdict\")"},
        {"expand", call(m, "expand", {new_str("")}), "Unsupported(\"Match.expand\")"},
    });
    // A pattern's search method gives the same match as re_match.
    EXPECT_EQ(type_and_repr(call(compiled("x"), "search", {new_str("x")}).value()),
              "re.Match <re.Match object; span=(0, 1), match='x'>");
}

TEST(RegexMatchObject, KeepsItsSubjectNotItsPattern) {
    const std::int64_t before = live_blocks();
    {
        PyValue m;
        {
            const PyValue subject = new_str("some subject text");
            // The pattern is a temporary here. Afterwards the match still serves group() from the
            // subject, whose own handle is already gone.
            m = re_match(compiled("subject"), MatchMode::Search, subject).value();
        }
        EXPECT_EQ(py_repr(m), "<re.Match object; span=(5, 12), match='subject'>");
        EXPECT_EQ(type_and_repr(match_method(m, "group", {})), "str 'subject'");
    }
    // What is left is the pattern that the thread's cache keeps.
    EXPECT_EQ(live_blocks(), before + 1);
}

TEST(RegexPatternMethods, ArgumentBinding) {
    const PyValue p = compiled("b");
    // Pattern methods take the subject, then an optional pos (True counts as 1, a float is a
    // TypeError, an integer beyond 64 bits is unsupported) or a maxsplit for split. sub takes repl
    // and text, ignores a third count argument and replaces every match. A missing argument is a
    // TypeError named after the method.
    check({
        {"match", call(p, "match", {new_str("abc")}), "NoneType None"},
        {"match with pos", call(p, "match", {new_str("abc"), new_int(1)}),
         "re.Match <re.Match object; span=(1, 2), match='b'>"},
        {"search with pos True", call(p, "search", {new_str("abc"), new_bool(true)}),
         "re.Match <re.Match object; span=(1, 2), match='b'>"},
        {"split with maxsplit", call(compiled(","), "split", {new_str("a,b,c"), new_int(1)}),
         "list ['a', 'b,c']"},
        {"findall with pos", call(compiled("x*"), "findall", {new_str("axb"), new_int(1)}),
         "list ['x', '', '']"},
        {"sub ignores a count", call(p, "sub", {new_str("B"), new_str("abcb"), new_int(1)}),
         "str 'aBcB'"},
        {"sub without text", call(p, "sub", {new_str("B")}), "Type(\"sub()\")"},
        {"search without text", call(p, "search"), "Type(\"search()\")"},
        {"subject not a str", call(p, "findall", {new_int(5)}), "Type(\"a str is required\")"},
        {"sub subject not a str", call(p, "sub", {new_str(""), new_none()}),
         "Type(\"a str is required\")"},
        {"pos a float", call(p, "match", {new_str("abc"), new_float(1.0)}),
         "Type(\"an integer is required\")"},
        {"pos a LongInt",
         call(p, "match", {new_str("abc"), int_result(mpz_class("1" + std::string(30, '0')))}),
         "Unsupported(\"an integer beyond 64 bits\")"},
        {"fullmatch is no method", call(p, "fullmatch", {new_str("b")}),
         "Unsupported(\"re.fullmatch\")"},
        {"finditer is no method", call(p, "finditer"), "Unsupported(\"re.finditer\")"},
    });
    // The repr switches to double quotes when the source holds a single quote, and it doubles
    // backslashes.
    EXPECT_EQ(py_repr(compiled("it's\\d")), "re.compile(\"it's\\\\d\")");
}

TEST(RegexEngineErrors, BacktrackingLimitIsAnError) {
    // Nested quantifiers over a long non-matching text exceed the engine's match limit.
    const std::string text(40, 'a');
    const PyValue p = compiled("(a+)+$");
    const std::string subject = text + "!";
    const char* expected = "Other(\"re.error: match limit exceeded\")";
    // search, findall and split each surface the limit as an re.error rather than as no match.
    check({
        {"search", re_match(p, MatchMode::Search, new_str(subject)), expected},
        {"findall from 1", re_findall(p, subject, 1), expected},
        {"split", re_exec(p, subject), expected},
    });
}

}  // namespace
}  // namespace ov
