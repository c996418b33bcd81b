/*
 * Table tests for matching questions against forms read from model entries, and for the helper
 * predicates used around matching. The match helper tokenizes a question, cuts it to the span
 * chosen by question_span, runs match_form on that span only, and renders the outcome through
 * inputs_text or as "absent", so each case compares one string. form_of builds a form from a
 * fixture entry through read_form against an empty Model. The cases cover letter case, each slot
 * reading, negated units, list spacing, equality of stated values, conversion of input values to
 * JSON, symbol detection, token comparison and span trimming.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "forms/form_fixtures.h"
#include "forms/form_text.h"
#include "pack/model.h"
#include "reader/form_match.h"
#include "reader/form_reader.h"
#include "reader/question_span.h"

namespace ov {
namespace {

using reader_test::inputs_text;
using reader_test::json;
using reader_test::solved_entry;

// The inputs a question gives through a form, "absent" when it does not match.
std::string match(const QuestionForm& form, const std::string& question) {
    const std::vector<QuestionToken> tokens = tokenize_question(question);
    const TokenSpan span = question_span(tokens);
    // The span is half-open [start, end), so end - start is its length. match_form sees only the
    // trimmed tokens, which is why the trailing "?" in the "other values" case still matches.
    const std::optional<RequestInputs> inputs = match_form(
        form, std::span<const QuestionToken>(tokens).subspan(span.start, span.end - span.start));
    return inputs ? inputs_text(*inputs) : "absent";
}

// read_form accepts these fixture entries even though the empty Model holds none of their keys. A
// refused entry becomes an exception, so a broken fixture fails the test loudly.
QuestionForm form_of(const JsonValue& entry) {
    const Model model;
    std::optional<QuestionForm> form = read_form(model, entry);
    if (!form) throw std::runtime_error("fixture form refused");
    return *form;
}

// inputs is a C string so rows can point into fixed_part through c_str(). fixed_part is declared
// before the array, so it outlives every row.
struct Case {
    const char* name;
    std::string question;
    const char* inputs;
};

TEST(MatchForm, ReadsTheSlotsOfTheActivatedSludgeQuestion) {
    // The sludge form binds HRT, Ks, S0 and Y as slots and keeps SRT, k and kd fixed. So every
    // matching question can change only those four values, and must repeat the fixed ones as
    // written.
    const QuestionForm form = form_of(reader_test::sludge_entry());
    // Every matching row yields this text. Slot values come from the new question, while fixed
    // inputs keep their stored text: SRT prints as "10 day" although the question writes "10 d".
    const std::string fixed_part =
        "HRT=Text(4 h) Ks=Text(80 mg/L) S0=Text(300 mg/L) "
        "SRT=Text(10 day) Y=Float(0.7) k=Text(5 1/day) "
        "kd=Text(0.06 1/day)";
    // Lowering the case of the ordinary first word still matches. Tokens that look like symbols
    // (COMPLETE-MIX, Ks) and the unit after a bound number must keep their exact case. A changed
    // fixed value (k = 6), one extra trailing word, or a word where a number slot sits each make
    // the result absent.
    const Case cases[] = {
        {"other values",
         "Activated sludge complete-mix design: Y = 0.7, k = 5 1/d, Ks = 80 mg/L, "
         "kd = 0.06 1/d, SRT = 10 d, HRT = 4 h, S0 = 300 mg/L?",
         fixed_part.c_str()},
        {"a plain word in other letter case",
         "activated sludge complete-mix design: Y = 0.7, "
         "k = 5 1/d, Ks = 80 mg/L, kd = 0.06 1/d, SRT = 10 "
         "d, HRT = 4 h, S0 = 300 mg/L",
         fixed_part.c_str()},
        {"a capital inside a word compares exactly",
         "Activated sludge COMPLETE-MIX design: Y = "
         "0.7, k = 5 1/d, Ks = 80 mg/L, kd = 0.06 "
         "1/d, SRT = 10 d, HRT = 4 h, S0 = 300 mg/L",
         "absent"},
        {"a symbol compares exactly",
         "Activated sludge complete-mix design: Y = 0.7, k = 5 1/d, "
         "ks = 80 mg/L, kd = 0.06 1/d, SRT = 10 d, HRT = 4 h, S0 = "
         "300 mg/L",
         "absent"},
        {"a unit after a bound number compares exactly",
         "Activated sludge complete-mix design: "
         "Y = 0.7, k = 5 1/d, Ks = 80 MG/L, kd = "
         "0.06 1/d, SRT = 10 d, HRT = 4 h, S0 = "
         "300 mg/L",
         "absent"},
        {"a fixed value must stay",
         "Activated sludge complete-mix design: Y = 0.7, k = 6 1/d, "
         "Ks = 80 mg/L, kd = 0.06 1/d, SRT = 10 d, HRT = 4 h, S0 = 300 "
         "mg/L",
         "absent"},
        {"one word more",
         "Activated sludge complete-mix design: Y = 0.7, k = 5 1/d, Ks = 80 mg/L, "
         "kd = 0.06 1/d, SRT = 10 d, HRT = 4 h, S0 = 300 mg/L now",
         "absent"},
        {"a word where a number is bound",
         "Activated sludge complete-mix design: Y = y, k = 5 "
         "1/d, Ks = 80 mg/L, kd = 0.06 1/d, SRT = 10 d, HRT = "
         "4 h, S0 = 300 mg/L",
         "absent"},
    };
    // SCOPED_TRACE adds the row name to any failure, so the failing row can be told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(match(form, c.question), c.inputs);
    }
}

// Each fixture has one check, which confirms its one value so read_form binds it as a slot. The
// reading chosen depends on how the stored input relates to the written text.
TEST(MatchForm, SlotReadings) {
    const QuestionForm count =
        form_of(solved_entry("Count: N = 3", "k", R"({"N": 3})", {{"3", "4", R"({"N": 4})"}}));
    // "99%" is stored as 0.99, so the form reads a percent: "95%" matches as 95 / 100 = 0.95.
    const QuestionForm per_cent = form_of(solved_entry("ESP: eta = 99%", "k", R"({"eta": 0.99})",
                                                       {{"99", "95", R"({"eta": 0.95})"}}));
    // "2 h" is stored as 7200, so the form converts hours to the base unit: "1.5 h" gives 1.5 ×
    // 3600 = 5400.
    const QuestionForm hours = form_of(
        solved_entry("Box: t = 2 h", "k", R"({"t": 7200})", {{"2 h", "3 h", R"({"t": 10800})"}}));
    // The same question gives two forms. Stored as a JSON array it reads a List; stored as the
    // text "1, 2" (the next fixture) it reads ListText without brackets.
    const QuestionForm series = form_of(solved_entry("Series: v = [1, 2]", "k", R"({"v": [1, 2]})",
                                                     {{"2]", "3]", R"({"v": [1, 3]})"}}));
    const QuestionForm text = form_of(solved_entry("Series: v = [1, 2]", "k", R"({"v": "1, 2"})",
                                                   {{"2]", "3]", R"({"v": "1, 3"})"}}));
    // Only the second item of the pair is an input. The first, 4, stays in the template and has to
    // reappear unchanged.
    const QuestionForm pair = form_of(
        solved_entry("Pair: p = (4, 9)", "k", R"({"a": 9})", {{"9)", "10)", R"({"a": 10})"}}));
    // The rows also hold these edge cases: an integer slot refuses 2.5 and 1e16, a List slot
    // refuses a nested list of another depth, and a ListElement slot refuses a whole-number
    // element written as 12.5 or a list of another length. The forms are held by reference to the
    // locals above, which live through the loop.
    const struct {
        const char* name;
        const QuestionForm& form;
        const char* question;
        const char* inputs;
    } cases[] = {
        {"whole number", count, "Count: N = 3", "N=Integer(3)"},
        {"negative whole number", count, "Count: N = -4", "N=Integer(-4)"},
        {"a fraction is no whole number", count, "Count: N = 2.5", "absent"},
        {"beyond 9e15", count, "Count: N = 1e16", "absent"},
        {"per cent", per_cent, "ESP: eta = 95%", "eta=Float(0.95)"},
        {"to SI", hours, "Box: t = 1.5 h", "t=Float(5400.0)"},
        {"JSON list", series, "Series: v = [4, 5.5]", "v=Json([4,5.5])"},
        {"JSON list of another depth", series, "Series: v = [[4, 5], [6]]", "absent"},
        {"list text", text, "Series: v = [4,5]", "v=Text(4,5)"},
        {"list element", pair, "Pair: p = (4, 12)", "a=Integer(12)"},
        {"an unbound element must agree", pair, "Pair: p = (5, 12)", "absent"},
        {"list element not whole", pair, "Pair: p = (4, 12.5)", "absent"},
        {"list of another length", pair, "Pair: p = (4, 12, 13)", "absent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(match(c.form, c.question), c.inputs);
    }
}

// The form is built by hand: tokens are "drop", "=", "5", "m", and slot h points at token 2, the
// number. With negate set, the matched number's sign is flipped and the unit appended: +5 gives -5
// m, -5 gives 5 m, and 7 gives -7 m.
TEST(MatchForm, NegatedNumberAndUnit) {
    QuestionForm form;
    form.template_tokens = tokenize_question("drop = 5 m");
    // exact_case needs one flag per template token; all are zero here, so no token needs exact
    // case.
    form.exact_case.assign(form.template_tokens.size(), 0);
    form.outcome = "SOLVED";
    form.key = "k";
    form.stated.push_back({"h", Slot{slot_reading::NumberAndUnit{"m", true}, 2}});
    EXPECT_EQ(match(form, "drop = +5 m"), "h=Text(-5 m)");
    EXPECT_EQ(match(form, "drop = -5 m"), "h=Text(5 m)");
    EXPECT_EQ(match(form, "drop = 7 m"), "h=Text(-7 m)");
    // With an empty unit and no negate, only the number is written, while "m" still has to appear
    // in the question: "drop = 7 m" gives 7.
    form.stated[0].value = Slot{slot_reading::NumberAndUnit{"", false}, 2};
    EXPECT_EQ(match(form, "drop = 7 m"), "h=Text(7)");
}

TEST(MatchForm, ListsWithOtherSpacingAgree) {
    // A NEEDS_INPUT entry has no inputs, so the form states nothing. A successful match then gives
    // an empty text, which is distinct from "absent".
    const QuestionForm form =
        form_of(json(R"({"q": "Series: v = [1,2]", "outcome": "NEEDS_INPUT"})"));
    // The template was written "[1,2]", so the space between list items does not count.
    EXPECT_EQ(match(form, "Series: v = [1, 2]"), "");
    EXPECT_EQ(match(form, "series: V = [1,\t2]"), "absent");  // "V" is a symbol: exact case
    EXPECT_EQ(match(form, "Series: v = [1, 3]"), "absent");
}

// Numbers agree within one part in a million of their size: 0.5 and 0.5000001 differ by 2e-7
// relative and agree, while 0.50001 differs by 2e-5 and does not. A number never equals a string,
// and 1e999 does not equal itself. Texts with units compare the number by value and the rest by
// text, so "60 mg/L" equals "60.0 mg/L" and a trailing space is ignored, but letter case counts. A
// list text equals the JSON list it spells.
TEST(SameStatedValue, NumbersWithinOnePartInAMillionOtherwiseByText) {
    const struct {
        const char* a;
        const char* b;
        bool formula;
        bool same;
    } cases[] = {
        {"0.5", "0.5000001", false, true},
        {"0.5", "0.50001", false, false},
        {"0.5", "\"0.5\"", false, false},
        {"1e999", "1e999", false, false},
        {"\"60 mg/L\"", "\"60.0 mg/L\"", false, true},
        {"\"5 1/day\"", "\"5 2/day\"", false, false},
        {"\"5 1/day\"", "\"5 1/day \"", false, true},
        {"\"rural\"", "\"Rural\"", false, false},
        {"\"[1, 2, 3]\"", "[1, 2, 3.0000001]", false, true},
        {"[1, 2]", "\"1, 2\"", false, true},
        {"\"[1, 2]\"", "\"[1, 3]\"", false, false},
        {"[1, [2]]", "[1, [2]]", false, true},
        {"true", "true", false, true},
        {"{\"si\": 2}", "{\"si\": 2.000001}", true, true},
        {"{\"si\": 2}", "2", true, false},
        {"2", "2", true, false},
    };
    // With formula set, only {"si": n} objects compare, by the same tolerance; a bare number is
    // never the same, even 2 against 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(same_stated_value(json(c.a), json(c.b), c.formula), c.same);
    }
}

TEST(InputValueToJson, WritesEachKind) {
    // Integer 3 writes as number text "3" and float 3.0 as "3.0", so the two kinds stay apart in
    // JSON. A NaN float becomes a default-constructed JsonValue.
    EXPECT_EQ(input_value_to_json(InputValue::make_text("4 h")), JsonValue("4 h"));
    EXPECT_EQ(input_value_to_json(InputValue::make_integer(3)), JsonValue::number_text("3"));
    EXPECT_EQ(input_value_to_json(InputValue::make_float(3.0)), JsonValue::number_text("3.0"));
    EXPECT_EQ(input_value_to_json(InputValue::make_float(NAN)), JsonValue());
    EXPECT_EQ(input_value_to_json(InputValue::make_json(json("[1, 2]"))), json("[1, 2]"));
}

// These rows decide which tokens the matcher compares with exact case: one-letter Y, mixed-case
// Ks, pH and kLa, and all-capital COMPLETE-MIX count as symbols, while "is", "flow", "Activated"
// and the number 5 do not.
TEST(LooksLikeSymbol, ShortWordsAndInnerCapitals) {
    const struct {
        const char* word;
        bool symbol;
    } cases[] = {
        {"Ks", true},           {"kLa", true},   {"Y", true},
        {"pH", true},           {"is", false},   {"Activated", false},
        {"COMPLETE-MIX", true}, {"flow", false}, {"\u00E9T\u00C9", true},
        {"5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // Each word here tokenizes as one token, and at(0) takes it.
        EXPECT_EQ(looks_like_symbol(tokenize_question(c.word).at(0)), c.symbol);
    }
}

TEST(TokensDiffer, NumbersByValueOthersByText) {
    auto differ = [](const char* a, const char* b) {
        return tokens_differ(tokenize_question(a), tokenize_question(b));
    };
    // 60 and 60.0 have the same value, so the questions agree; x and X are compared by text, so
    // they differ.
    EXPECT_FALSE(differ("x = 60 mg", "x = 60.0 mg"));
    EXPECT_TRUE(differ("x = 60 mg", "X = 60 mg"));
    EXPECT_TRUE(differ("x = 60", "x = 61"));
}

// question_span drops opening phrases such as "What is the" or "Could you please tell me the", and
// trailing marks such as "?!" or ".". A lone "compute" stays, "Find the" keeps its last word, and
// a period followed by more words stays inside the span. Input made only of marks, or empty input,
// gives an empty span.
TEST(QuestionSpan, OpenersAtTheFrontEndMarksAtTheBack) {
    const struct {
        const char* question;
        const char* span;
    } cases[] = {
        {"What is the settling velocity?", "settling velocity"},
        {"compute", "compute"},
        {"Could you please tell me the rate.", "rate"},
        {"Find the", "the"},
        {"work out what's the head loss?!", "head loss"},
        {"the rate. Please", "rate . Please"},
        {"?!", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::vector<QuestionToken> tokens = tokenize_question(c.question);
        const TokenSpan span = question_span(tokens);
        std::string words;
        // The span is half-open, so end itself is not printed.
        for (std::size_t i = span.start; i < span.end; ++i) {
            if (!words.empty()) words += ' ';
            words += tokens[i].text;
        }
        EXPECT_EQ(words, c.span);
    }
}

}  // namespace
}  // namespace ov
