#include <gtest/gtest.h>

#include "harness/containers_test_support.h"

namespace ov {
namespace {

using namespace ov::test;

// Lets each row name only the receiver text, the method name and its arguments. args defaults to
// empty, so rows for split or upper read the same way. The PyResult goes back unchanged, so errors
// reach the row's expected text too.
PyResult str_call(const char* text, const char* name, std::initializer_list<PyValue> args = {}) {
    return call(S(text), name, args);
}

TEST(StrMethods, JoinSearchAndCount) {
    // clang-format off
    run_cases({
        {"join over a text", [] { return str_call("-", "join", {S("abc")}); }, "Str 'a-b-c'"},
        {"join of a number", [] { return str_call(",", "join", {L({I(1)})}); },
         R"(Type("a str is required"))"},
        {"join of nothing", [] { return str_call(",", "join", {L({})}); }, "Str ''"},
        {"join without an argument", [] { return str_call(",", "join"); }, R"(Type("join"))"},
        {"join of an int", [] { return str_call(",", "join", {I(1)}); },
         R"(Type("object is not iterable"))"},
        {"find", [] { return str_call("abcabc", "find", {S("c")}); }, "Int 2"},
        {"find from 3", [] { return str_call("abcabc", "find", {S("c"), I(3)}); }, "Int 5"},
        {"find from -2", [] { return str_call("abcabc", "find", {S("c"), I(-2)}); }, "Int 5"},
        {"find from -99", [] { return str_call("abcabc", "find", {S("a"), I(-99)}); }, "Int 0"},
        {"find from 10", [] { return str_call("abcabc", "find", {S("c"), I(10)}); }, "Int -1"},
        {"find from None", [] { return str_call("abc", "find", {S("c"), new_none()}); }, "Int 2"},
        {"find counts characters", [] { return str_call("h\u00e9llo", "find", {S("l")}); },
         "Int 2"},
        {"find after non-ASCII start",
         [] { return str_call("\u00e9\u00e9a\u00e9", "find", {S("\u00e9"), I(1)}); },
         "Int 1"},
        {"find empty at the end", [] { return str_call("abc", "find", {S(""), I(3)}); }, "Int 3"},
        {"find empty past the end", [] { return str_call("abc", "find", {S(""), I(4)}); },
         "Int -1"},
        {"find without an argument", [] { return str_call("abc", "find"); },
         R"(Type("missing argument"))"},
        {"find of a number", [] { return str_call("abc", "find", {I(1)}); },
         R"(Type("a str is required"))"},
        {"find from a float", [] { return str_call("abc", "find", {S("a"), F(1.0)}); },
         R"(Type("an integer is required"))"},
        {"find from a LongInt", [] { return str_call("abc", "find", {S("a"), pow2(64)}); },
         R"(Unsupported("an integer beyond 64 bits"))"},
        {"index found", [] { return str_call("abcabc", "index", {S("bc"), I(2)}); }, "Int 4"},
        {"index from 10", [] { return str_call("abcabc", "index", {S("c"), I(10)}); },
         R"(Value("substring not found"))"},
        {"index absent", [] { return str_call("abc", "index", {S("x")}); },
         R"(Value("substring not found"))"},
        {"count non-overlapping", [] { return str_call("aaaa", "count", {S("aa")}); }, "Int 2"},
        {"count empty", [] { return str_call("abc", "count", {S("")}); }, "Int 4"},
        {"count empty from 1", [] { return str_call("abc", "count", {S(""), I(1)}); }, "Int 3"},
        {"count empty from 9", [] { return str_call("abc", "count", {S(""), I(9)}); }, "Int 0"},
        {"count non-ASCII", [] { return str_call("\u00e9a\u00e9", "count", {S("\u00e9"), I(1)}); },
         "Int 1"},
    });
    // clang-format on
}

// Without an argument, split cuts on runs of whitespace, U+3000 and U+00A0 included, and drops
// empty pieces, so blank text gives an empty list. With a separator every occurrence cuts and
// empty pieces stay: ',a,,b,' yields five pieces and '' yields ['']. An empty separator cuts
// between characters, with an empty piece at each end. Strip characters act as a set: 'xy' removes
// any mix of x and y from both ends. replace scans left to right without overlap, so 'aaa' becomes
// 'ba', and an empty old text is inserted at all three positions of 'ab'.
TEST(StrMethods, SplitStripReplace) {
    // clang-format off
    run_cases({
        {"split on whitespace runs", [] { return str_call("  a  b ", "split"); },
         "List ['a', 'b']"},
        {"split on Unicode whitespace", [] { return str_call("a\u3000b\u00a0c", "split"); },
         "List ['a', 'b', 'c']"},
        {"split of blanks", [] { return str_call(" \t\n", "split"); }, "List []"},
        {"split of nothing", [] { return str_call("", "split"); }, "List []"},
        {"split by a separator", [] { return str_call(",a,,b,", "split", {S(",")}); },
         "List ['', 'a', '', 'b', '']"},
        {"split by a long separator", [] { return str_call("a<>b<>", "split", {S("<>")}); },
         "List ['a', 'b', '']"},
        {"split of nothing by a separator", [] { return str_call("", "split", {S(",")}); },
         "List ['']"},
        {"split by an empty separator", [] { return str_call("a\u00e9", "split", {S("")}); },
         "List ['', 'a', '\u00e9', '']"},
        {"split by None", [] { return str_call("a b", "split", {new_none()}); },
         R"(Type("a str is required"))"},
        {"strip characters", [] { return str_call("xxhixyx", "strip", {S("xy")}); }, "Str 'hi'"},
        {"strip whitespace", [] { return str_call("\t hi \n", "strip"); }, "Str 'hi'"},
        {"rstrip U+3000", [] { return str_call(" hi\u3000", "rstrip"); }, "Str ' hi'"},
        {"lstrip", [] { return str_call("  hi  ", "lstrip"); }, "Str 'hi  '"},
        {"strip non-ASCII characters",
         [] { return str_call("\u00e9a\u00e9b\u00e9", "strip", {S("\u00e9")}); }, "Str 'a\u00e9b'"},
        {"strip everything", [] { return str_call("xyx", "rstrip", {S("yx")}); }, "Str ''"},
        {"strip by None", [] { return str_call("a", "strip", {new_none()}); },
         R"(Type("a str is required"))"},
        {"replace", [] { return str_call("aaa", "replace", {S("aa"), S("b")}); }, "Str 'ba'"},
        {"replace the empty text", [] { return str_call("ab", "replace", {S(""), S("-")}); },
         "Str '-a-b-'"},
        {"replace non-ASCII",
         [] { return str_call("\u00e9t\u00e9", "replace", {S("\u00e9"), S("e")}); },
         "Str 'ete'"},
        {"replace with one argument", [] { return str_call("ab", "replace", {S("a")}); },
         R"(Type("missing argument"))"},
    });
    // clang-format on
}

TEST(StrMethods, FullCaseMappingsAndTitle) {
    // clang-format off
    run_cases({
        {"upper sharp s", [] { return str_call("stra\u00dfe", "upper"); }, "Str 'STRASSE'"},
        {"lower final sigma", [] { return str_call("\u039f\u0394\u039f\u03a3", "lower"); },
         "Str '\u03bf\u03b4\u03bf\u03c2'"},
        {"lone capital sigma is not final", [] { return str_call("\u03a3\u03a3 \u03a3", "lower"); },
         "Str '\u03c3\u03c2 \u03c3'"},
        {"invalid UTF-8 kept",
         [] {
             // The literal is split so that the escape \xff ends before 'b'. Written together, 'b'
             // would be read as one more hex digit of the escape.
             return str_call(
                 "a\xff"
                 "b",
                 "upper");
         },
         "Str 'A\xff"
         "B'"},
        {"lower dotted capital I", [] { return str_call("\u0130", "lower"); }, "Str 'i\u0307'"},
        {"ASCII", [] { return str_call("MiXeD 1", "lower"); }, "Str 'mixed 1'"},
        {"title", [] { return str_call("hELLO wORLD", "title"); }, "Str 'Hello World'"},
        {"title ignores hyphens", [] { return str_call("rock-and-roll", "title"); },
         "Str 'Rock-and-roll'"},
        {"title keeps runs of spaces", [] { return str_call(" a  b ", "title"); }, "Str ' A  B '"},
        {"title only at U+0020", [] { return str_call("x\ty", "title"); }, "Str 'X\\ty'"},
        {"title upper-cases fully", [] { return str_call("\u00dfa", "title"); }, "Str 'SSa'"},
    });
    // clang-format on
}

// A fill text contributes its first character, so rjust of '7' to 3 with '0x' gives '007', and an
// empty fill becomes a space. A width below the length leaves the text unchanged, and true counts
// as a width of 1. center splits an odd padding by parity. 'ab' to width 5 adds 3 and puts 2 on
// the left, while 'a' to width 4 also adds 3 but puts 2 on the right. zfill places its zeros after
// a leading sign, so '-42' to 5 becomes '-0042'.
TEST(StrMethods, FillingToAWidth) {
    // clang-format off
    run_cases({
        {"rjust with a fill text", [] { return str_call("7", "rjust", {I(3), S("0x")}); },
         "Str '007'"},
        {"ljust to -1", [] { return str_call("ab", "ljust", {I(-1)}); }, "Str 'ab'"},
        {"ljust non-ASCII", [] { return str_call("\u00e9", "ljust", {I(3), S("\u00e8")}); },
         "Str '\u00e9\u00e8\u00e8'"},
        {"center odd pad, odd width", [] { return str_call("ab", "center", {I(5)}); },
         "Str '  ab '"},
        {"center odd pad, even width", [] { return str_call("a", "center", {I(4)}); },
         "Str ' a  '"},
        {"center even pad", [] { return str_call("ab", "center", {I(6), S("*")}); },
         "Str '**ab**'"},
        {"empty fill is a space", [] { return str_call("a", "rjust", {I(2), S("")}); }, "Str ' a'"},
        {"width from a bool", [] { return str_call("", "ljust", {B(true)}); }, "Str ' '"},
        {"without a width", [] { return str_call("a", "center"); }, R"(Type("width"))"},
        {"width as text", [] { return str_call("a", "ljust", {S("3")}); },
         R"(Type("an integer is required"))"},
        {"fill not a text", [] { return str_call("a", "ljust", {I(3), I(0)}); },
         R"(Type("a str is required"))"},
        {"zfill sign", [] { return str_call("-42", "zfill", {I(5)}); }, "Str '-0042'"},
        {"zfill plus", [] { return str_call("+7", "zfill", {I(3)}); }, "Str '+07'"},
        {"zfill narrow", [] { return str_call("abc", "zfill", {I(2)}); }, "Str 'abc'"},
        {"zfill empty", [] { return str_call("", "zfill", {I(2)}); }, "Str '00'"},
        {"zfill without a width", [] { return str_call("1", "zfill"); }, R"(Type("zfill"))"},
        {"zfill of a LongInt", [] { return str_call("1", "zfill", {pow2(70)}); },
         R"(Unsupported("an integer beyond 64 bits"))"},
    });
    // clang-format on
}

// An empty text is false for isdigit, isalpha and isspace but true for isascii. isupper and
// islower pass over the digits and space in 'ABC 1' and 'abc1', yet '123' alone is not upper.
// Names without an implementation, such as format or removeprefix, fail as Unsupported carrying
// the qualified name.
TEST(StrMethods, CharacterClassTests) {
    // clang-format off
    run_cases({
        {"isdigit", [] { return str_call("0123456789", "isdigit"); }, "Bool True"},
        {"isdigit Arabic-Indic", [] { return str_call("\u0663", "isdigit"); }, "Bool False"},
        {"isdigit empty", [] { return str_call("", "isdigit"); }, "Bool False"},
        {"isascii empty", [] { return str_call("", "isascii"); }, "Bool True"},
        {"isascii non-ASCII", [] { return str_call("a\u00e9", "isascii"); }, "Bool False"},
        {"isalpha", [] { return str_call("\u00e9t\u00e9", "isalpha"); }, "Bool True"},
        {"isalpha with digit", [] { return str_call("a1", "isalpha"); }, "Bool False"},
        {"isalpha empty", [] { return str_call("", "isalpha"); }, "Bool False"},
        {"isupper CJK", [] { return str_call("\u4e2d\u6587", "isupper"); }, "Bool True"},
        {"isupper", [] { return str_call("ABC 1", "isupper"); }, "Bool True"},
        {"isupper digits", [] { return str_call("123", "isupper"); }, "Bool False"},
        {"islower", [] { return str_call("abc1", "islower"); }, "Bool True"},
        {"islower mixed", [] { return str_call("aBc", "islower"); }, "Bool False"},
        {"isspace", [] { return str_call(" \t\u3000", "isspace"); }, "Bool True"},
        {"isspace empty", [] { return str_call("", "isspace"); }, "Bool False"},
        {"unknown name", [] { return str_call("a", "format"); }, R"(Unsupported("str.format"))"},
        {"unknown long name", [] { return str_call("a", "removeprefix", {S("a")}); },
         R"(Unsupported("str.removeprefix"))"},
    });
    // clang-format on
}

}  // namespace
}  // namespace ov
