// The fast path of the JSON reader must build exactly the tree of the general reader, and give
// way to it on every text that is not plain well-formed JSON, so every message stays its own.
#include "json/json_fast_read.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/random_edits.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace ov {
namespace {

// read_json (fast path first) and the general reader agree on the tree or on the message.
void expect_read_json_as_full(std::string_view text) {
    // Both readers get the same text: quick is what callers see, and full is the reference it must
    // match.
    const Checked<JsonValue> quick = read_json(text);
    const Checked<JsonValue> full = read_json_full(text);
    // Success must match first, because comparing trees or messages on the wrong side of a Checked
    // throws FatalStop. ASSERT stops this case instead.
    ASSERT_EQ(quick.ok(), full.ok());
    if (quick.ok()) {
        // The written texts give a readable failure message, and == then compares the trees
        // themselves.
        EXPECT_EQ(write_json(*quick), write_json(*full));
        EXPECT_TRUE(*quick == *full);
    } else {
        // A refused text must carry the general reader's message word for word, so taking the fast
        // path never changes what a user sees.
        EXPECT_EQ(quick.message(), full.message());
    }
}

// Only arrays, so each bracket is one level: depth 3 gives "[[[]]]".
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Each case states whether the fast path takes it. Whatever it takes must equal the general
// reader's tree, and every case, taken or not, also goes through expect_read_json_as_full.
TEST(JsonFastRead, BuildsTheGeneralReadersTreeOrGivesWay) {
    struct Case {
        const char* name;
        std::string text;
        bool quick;  // read by the fast path
    };
    // The 512 and 513 level cases tie the fast path's depth limit to the general reader's 512. The
    // refused cases cover grammar, number, escape, surrogate and UTF-8 errors that the fast path
    // must never accept.
    const Case cases[] = {
        {"object", R"({"a": 1, "b": [true, false, null], "c": "x", "d": {}})", true},
        {"number texts",
         "[-0, 0, -0.0, 2.50, 1E+2, 1e-400, 1e400, -1.5e+400, "
         "18446744073709551615, 18446744073709551616, -9223372036854775809, "
         "123456789012345678901234567890]",
         true},
        {"minus zero alone", "-0", true},
        {"repeated keys", R"({"k": 1, "j": 2, "k": 3})", true},
        {"repeated keys of a large object",
         R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"a":11})", true},
        {"escapes", R"("\u00e9\ud83d\ude00\u0000\n\t\"\\\/\b\f\r")", true},
        {"UTF-8 text", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\x7f\"", true},
        {"white space", " \r\n\t[ ] \n", true},
        {"512 levels", nested(512), true},
        {"513 levels", nested(513), false},
        {"empty", "", false},
        {"only space", "  ", false},
        {"byte-order mark", "\xef\xbb\xbf{}", false},
        {"text after", "[1] x", false},
        {"two documents", "1 2", false},
        {"trailing comma", "[1,]", false},
        {"missing colon", R"({"a" 1})", false},
        {"key not a text", "{1: 2}", false},
        {"leading zero", "01", false},
        {"bare point", "1.", false},
        {"point first", ".5", false},
        {"plus sign", "+1", false},
        {"exponent without digits", "1e", false},
        {"minus alone", "-", false},
        {"partial literal", "tru", false},
        {"capital literal", "True", false},
        {"unclosed text", "\"abc", false},
        {"control character", "\"a\x01\"", false},
        {"raw line feed in a text", "\"a\nb\"", false},
        {"unknown escape", R"("\x")", false},
        {"short unicode escape", R"("\u12")", false},
        {"high surrogate alone", R"("\ud800")", false},
        {"high surrogate and a letter", R"("\ud800\u0041")", false},
        {"low surrogate alone", R"("\udc00")", false},
        {"overlong UTF-8", "\"\xc0\xaf\"", false},
        {"UTF-8 surrogate", "\"\xed\xa0\x80\"", false},
        {"beyond U+10FFFF", "\"\xf4\x90\x80\x80\"", false},
        {"cut UTF-8", "\"\xe2\x82\"", false},
        {"lone continuation byte", "\"\x80\"", false},
        {"NaN word", "NaN", false},
        {"comment", "[1] // x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JsonValue> quick = read_json_fast(c.text);
        // A fast path that takes a bad text, or refuses a plain one, fails here even when
        // read_json's overall result would still agree.
        EXPECT_EQ(quick.has_value(), c.quick);
        if (quick) {
            const Checked<JsonValue> full = read_json_full(c.text);
            ASSERT_TRUE(full.ok()) << full.message();
            EXPECT_TRUE(*quick == *full) << write_json(*quick) << " vs " << write_json(*full);
        }
        expect_read_json_as_full(c.text);
    }
}

// Random edits of a document that holds every kind of value, each read both ways.
TEST(JsonFastRead, AgreesWithTheGeneralReaderOnRandomEdits) {
    // Holds every kind of value, a number beyond the double range, an escaped surrogate pair and
    // -0, so that random edits reach many branches of both readers.
    const std::string base =
        R"({"key": "enveng_x", "inputs": [["Q", "3 m^3/s"], ["n", -2.5e-3]], "a": {"b": )"
        R"([true, false, null, 0, -0, 1e400]}, "t": "\u00e9\ud83d\ude00"})";
    // Structural characters, number and escape letters, a control byte, DEL and bytes of
    // multi-byte UTF-8 sequences, so that edits give both near-valid and malformed texts.
    const std::string alphabet = "{}[]\":,. -+019eE\\ubtnrfl\x01\x7f\xc3\xa9\xed\xa0";
    // Seed 5 and 20000 edited copies. The harness traces each copy's text and stops at the first
    // failure.
    harness::for_random_edits(base, alphabet, 5, 20000,
                              [](const std::string& text) { expect_read_json_as_full(text); });
}

}  // namespace
}  // namespace ov
