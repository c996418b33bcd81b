// The fast path of request reading must give exactly what the full reader gives, and must step
// aside for every text it does not read plainly.
#include "engine/plain_request.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "harness/random_edits.h"

namespace ov {
namespace {

// Equal values, where a Float NaN (the reading of a number beyond the double range) equals itself.
bool same_value(const InputValue& a, const InputValue& b) {
    // Floats are compared by bit pattern, so two NaNs with the same bits are equal and -0.0
    // differs from 0.0. Every other kind uses ==.
    if (a.is_float() && b.is_float()) {
        return std::bit_cast<std::uint64_t>(a.as_float()) ==
               std::bit_cast<std::uint64_t>(b.as_float());
    }
    return a == b;
}

// Compares key, target and every input in order, name and value. A size mismatch stops here,
// before any index goes out of range.
void expect_same_request(const Request& a, const Request& b) {
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.target, b.target);
    ASSERT_EQ(a.inputs.size(), b.inputs.size());
    for (std::size_t i = 0; i < a.inputs.size(); ++i) {
        EXPECT_EQ(a.inputs[i].first, b.inputs[i].first);
        EXPECT_TRUE(same_value(a.inputs[i].second, b.inputs[i].second)) << a.inputs[i].first;
    }
}

// read_request gives what the full reader gives, failure included.
void expect_read_request_as_full(std::string_view text) {
    const Checked<Request> quick = read_request(text);
    const Checked<Request> full = read_request_full(text);
    // Both readers must succeed or fail together, and their failure messages must match word for
    // word.
    ASSERT_EQ(quick.ok(), full.ok());
    if (quick) {
        expect_same_request(*quick, *full);
    } else {
        EXPECT_EQ(quick.message(), full.message());
    }
}

// Each case states whether the fast path reads it. For every case, read_request must agree with
// the full reader, and a plain reading must equal the full reading.
TEST(PlainRequest, AgreesWithTheFullReaderAndStepsAsideForOddForms) {
    struct Case {
        const char* name;
        std::string text;
        bool plain;  // read by the fast path
    };
    // Plain forms are an object whose members are key, inputs and target, in any order, with
    // inputs as an object of ASCII texts without escapes or plain numbers. The 18-digit integer is
    // plain while the 19-digit one is not.
    const Case cases[] = {
        {"box model",
         R"j({"key": "enveng_box_model", "inputs": {"q": "4e-09 kg/(m^2*s)", )j"
         R"("L": "15000 m", "t": 7200}})",
         true},
        {"target and any member order", R"({"target":"C","inputs":{"b":"3 m"},"key":"k"})", true},
        {"numbers",
         R"({"key":"k","inputs":{"a":5,"b":-0,"c":5.0,"d":-2.5e-3,"e":1E+2,)"
         R"("f":123456789012345678}})",
         true},
        {"white space everywhere", " \t{ \"key\" :\"k\" ,\r\n\"inputs\" : { } } \n", true},
        {"no inputs", R"({"key": "k"})", true},
        {"empty object", "{}", true},
        {"empty key and texts", R"({"key":"","inputs":{"":""}})", true},
        // Every form below is read by the full reader alone.
        {"not JSON", "hello", false},
        {"empty text", "", false},
        {"text after the document", R"({"key": "a"} x)", false},
        {"unclosed", R"({"key": "a")", false},
        {"trailing comma", R"({"key": "a",})", false},
        {"missing colon", R"({"key" "a"})", false},
        {"array document", "[]", false},
        {"number document", "5", false},
        {"key not a text", R"({"key": 5, "inputs": "x", "target": 1})", false},
        {"inputs as pairs", R"({"key":"k","inputs":[["Q","3 m"],["n",2]]})", false},
        {"inputs not an object", R"({"key":"k","inputs":"x"})", false},
        {"nested input", R"({"key":"k","inputs":{"x":[1,2]}})", false},
        {"object input", R"({"key":"k","inputs":{"x":{"a":1}}})", false},
        {"boolean input", R"({"key":"k","inputs":{"x":true}})", false},
        {"null input", R"({"key":"k","inputs":{"x":null}})", false},
        {"null target", R"({"key":"k","target":null})", false},
        {"escape in a text", R"({"key":"k","inputs":{"x":"3 \u00b0C"}})", false},
        {"escaped quote", R"({"key":"k\"","inputs":{}})", false},
        {"text outside ASCII",
         "{\"key\":\"k\",\"inputs\":{\"x\":\"25 \xc2\xb0"
         "C\"}}",
         false},
        {"broken UTF-8", "{\"key\":\"k\",\"inputs\":{\"x\":\"\xc3\"}}", false},
        {"control character", "{\"key\":\"k\",\"inputs\":{\"x\":\"a\tb\"}}", false},
        {"repeated input", R"({"key":"k","inputs":{"x":"1 m","x":"2 m"}})", false},
        {"repeated key", R"({"key":"a","key":"b"})", false},
        {"repeated inputs", R"({"key":"k","inputs":{"x":1},"inputs":{"y":2}})", false},
        {"other member", R"({"key":"k","inputs":{},"note":"x"})", false},
        {"number beyond the double range", R"({"key":"k","inputs":{"x":1e400}})", false},
        {"integer of 19 digits", R"({"key":"k","inputs":{"x":1234567890123456789}})", false},
        {"integer beyond 64 bits", R"({"key":"k","inputs":{"x":99999999999999999999}})", false},
        {"leading zero", R"({"key":"k","inputs":{"x":01}})", false},
        {"bare point", R"({"key":"k","inputs":{"x":1.}})", false},
        {"plus sign", R"({"key":"k","inputs":{"x":+1}})", false},
        {"byte-order mark", "\xef\xbb\xbf{\"key\":\"k\"}", false},
        {"nesting too deep", std::string(600, '[') + std::string(600, ']'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Request> plain = read_plain_request(c.text);
        // The fast path must read exactly the cases marked plain, and decline the others.
        EXPECT_EQ(plain.has_value(), c.plain);
        const Checked<Request> full = read_request_full(c.text);
        if (plain) {
            // Whatever the fast path reads, the full reader must also accept.
            ASSERT_TRUE(full);
            expect_same_request(*plain, *full);
        }
        // Runs for declined cases too, so failures and their messages are compared as well.
        expect_read_request_as_full(c.text);
    }
}

// Random edits of a plain request, each read both ways.
TEST(PlainRequest, AgreesWithTheFullReaderOnRandomEdits) {
    // The base request uses all three members, including a target and a negative exponent.
    const std::string base =
        R"j({"key": "enveng_box_model", "inputs": {"q": "4e-09 kg/(m^2*s)", "L": 15000, )j"
        R"("u": -3.5e1}, "target": "C"})";
    // The alphabet mixes JSON punctuation, digits, escape letters, a control byte and the two
    // bytes of é, so edits produce escapes, odd numbers and broken UTF-8.
    const std::string alphabet = "{}[]\":,. -+0159eE\\tnu\x01\xc3\xa9";
    // Each edited text is checked with expect_read_request_as_full, failures included.
    harness::for_random_edits(base, alphabet, 11, 20000,
                              [](const std::string& text) { expect_read_request_as_full(text); });
}

}  // namespace
}  // namespace ov
