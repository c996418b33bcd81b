// The truth-table figure on synthetic logic capabilities: assignment lists rewritten in the
// user's own form, boolean formulas with the capability's own words for true and false, and the
// refusals that cost no run.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "figures/kinds/text_input_figures.h"
#include "harness/golden.h"
#include "harness/kind_fixture.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// State shared between the fake capabilities and the tests: the texts they were asked, plus
// switches that make them refuse. SetUp resets it before each test.
struct Logic {
    std::vector<std::string> sent;  // the texts of s or f, in the order solved
    bool digits_rejected = false;   // the formula capability refuses 1 and 0
    bool words_rejected = false;    // ... and true and false
    std::string only_text;          // when set, the assignment capability answers nothing else
};
// The Logic object is thread-local, so each thread has its own record; tests reset it by assigning
// {}.
Logic& logic() {
    static thread_local Logic l;
    return l;
}

// The bits of an assignment text such as "A = 1, B: false", in text order.
std::vector<bool> assignment_bits(const std::string& text) {
    // Each match is a name, then = or :, then a value word, so "A = 1, B: false" gives true,
    // false. Words are lower-cased first, so "TRUE" and "T" count as true; any other word, "f" and
    // "0" included, is false.
    static const std::regex pair(R"(([A-Za-z_]\w*)\s*[=:]\s*(\w+))");
    std::vector<bool> bits;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair);
         it != std::sregex_iterator(); ++it) {
        std::string word = (*it)[2];
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bits.push_back(word == "1" || word == "t" || word == "true");
    }
    return bits;
}

// A formula of and, or, not, parentheses, literals and variables, over an assignment.
class Formula {
  public:
    // Only words and parentheses become tokens; all other characters are dropped.
    explicit Formula(const std::string& text) {
        static const std::regex token(R"(\w+|[()])");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
             it != std::sregex_iterator(); ++it) {
            tokens_.push_back(it->str());
        }
    }
    // The names come back sorted and without duplicates, so their order is alphabetical, not the
    // order of use. satisfiable counts its bits in this order.
    std::vector<std::string> variables() const {
        std::vector<std::string> names;
        for (const std::string& t : tokens_) {
            if (!keyword(t) && !literal(t) && t != "(" && t != ")") names.push_back(t);
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
    // Nothing when a literal is refused or the text does not read.
    std::optional<bool> value(const std::map<std::string, bool>& env) {
        at_ = 0;
        ok_ = true;
        env_ = &env;
        const bool v = either();
        if (!ok_ || at_ != tokens_.size()) return std::nullopt;
        return v;
    }

  private:
    static bool keyword(const std::string& t) { return t == "and" || t == "or" || t == "not"; }
    static bool literal(const std::string& t) {
        return t == "1" || t == "0" || t == "true" || t == "false";
    }
    std::string next() { return at_ < tokens_.size() ? tokens_[at_++] : std::string(); }
    std::string peek() const { return at_ < tokens_.size() ? tokens_[at_] : std::string(); }
    // or binds looser than and. The new operand is parsed before it is combined with v, so every
    // operand consumes its tokens; putting v first would short-circuit and leave tokens unread.
    bool either() {
        bool v = both();
        while (peek() == "or") {
            ++at_;
            v = both() || v;
        }
        return v;
    }
    // This has the same shape as either, for and, and calls one() first for the same reason.
    bool both() {
        bool v = one();
        while (peek() == "and") {
            ++at_;
            v = one() && v;
        }
        return v;
    }
    // At the end of the text next() gives an empty token. That token is looked up as a name and
    // fails, so a text that stops early does not read.
    bool one() {
        const std::string t = next();
        if (t == "not") return !one();
        if (t == "(") {
            const bool v = either();
            ok_ = ok_ && next() == ")";
            return v;
        }
        if (t == "1" || t == "0") {
            ok_ = ok_ && !logic().digits_rejected;
            return t == "1";
        }
        if (t == "true" || t == "false") {
            ok_ = ok_ && !logic().words_rejected;
            return t == "true";
        }
        // A name with no value in the assignment marks the text as unreadable and counts as false.
        const auto it = env_->find(t);
        ok_ = ok_ && it != env_->end();
        return it != env_->end() && it->second;
    }

    std::vector<std::string> tokens_;
    std::size_t at_ = 0;
    bool ok_ = true;
    const std::map<std::string, bool>* env_ = nullptr;
};

// Whether f and g can both hold, and the first assignment (counting up, first variable most
// significant) that makes them hold. The note input is read by nobody.
std::optional<figtest::Outputs> satisfiable(const KeywordMap& in) {
    // A missing f counts as the formula "1". Only f is recorded in sent; g is joined to it with
    // and, inside parentheses.
    const std::string f = in.contains("f") ? figtest::text(in, "f") : "1";
    logic().sent.push_back(f);
    Formula formula(in.contains("g") ? f + " and (" + figtest::text(in, "g") + ")" : f);
    const std::vector<std::string> vars = formula.variables();
    // All 2^n assignments are tried in counting order, with the first variable as the highest bit:
    // for A, B, r = 2 gives A = 1, B = 0. With no variables the loop runs once.
    for (std::uint64_t r = 0; r < (std::uint64_t{1} << vars.size()); ++r) {
        std::map<std::string, bool> env;
        JsonValue witness = JsonValue::object();
        for (std::size_t k = 0; k < vars.size(); ++k) {
            env[vars[k]] = (r >> (vars.size() - 1 - k)) & 1;
            witness.set(vars[k], JsonValue(env[vars[k]]));
        }
        const std::optional<bool> v = formula.value(env);
        // A refused literal or an unreadable text ends the call with no answer.
        if (!v) return std::nullopt;
        if (*v) return figtest::outputs({{"sat", JsonValue(true)}, {"witness", witness}});
    }
    // When no assignment holds, sat is false and no witness is given.
    return figtest::outputs({{"sat", JsonValue(false)}});
}

// y: the first variable and not the second (with one variable: that variable; with more than
// two: the parity of all).
std::optional<figtest::Outputs> alarm(const KeywordMap& in) {
    // The text is recorded as asked, before any refusal.
    const std::string& s = figtest::text(in, "s");
    logic().sent.push_back(s);
    // only_text lets a test leave every text other than the user's unanswered.
    if (!logic().only_text.empty() && s != logic().only_text) return std::nullopt;
    const std::vector<bool> bits = assignment_bits(s);
    // For two bits, y is true only for A = 1, B = 0. With more than two bits, y is their parity,
    // which is true for half the rows: "a=1, b=0, c=1, d=0, e=1" has three ones, so y = 1, and 16
    // of 32 rows are nonzero.
    bool y = bits.size() == 1 ? bits[0] : bits[0] && !bits[1];
    if (bits.size() > 2) y = std::count(bits.begin(), bits.end(), true) % 2 == 1;
    return figtest::outputs(
        {{"y", JsonValue(y)}, {"n", JsonValue(static_cast<double>(bits.size()))}});
}

class TruthTableTest : public ::testing::Test {
  protected:
    // Each test starts from clean state, with the two capability keys bound to the fakes above.
    void SetUp() override {
        logic() = {};
        figtest::reset_counters();
        figtest::procedures()["t_assign"] = alarm;
        figtest::procedures()["t_sat"] = satisfiable;
    }

    // t_assign takes the text s and answers y and n; t_sat takes f, g and note and answers sat and
    // witness. The last argument of each is the output the tables show.
    Model model = figtest::make_model({
        figtest::capability("t_assign", {{"s", "number", "the switches", "text"}},
                            {{"y", "number", "Alarm raised (yes or no)"}, {"n", "number", "count"}},
                            "y"),
        figtest::capability("t_sat",
                            {{"f", "number", "formula", "text"},
                             {"g", "number", "second formula", "text"},
                             {"note", "number", "a remark", "text"}},
                            {{"sat", "number", "Satisfiable"}, {"witness", "number", "a model"}},
                            "sat"),
    });

    // sent is cleared after the context is built, so it holds only the texts the figure itself
    // solves. runs, when given, is passed on to set the budget.
    std::optional<FigureBody> draw(const char* key, const RequestInputs& inputs,
                                   std::optional<std::uint64_t> runs = std::nullopt) {
        const FigureContext c = figtest::context_for(model, key, inputs);
        logic().sent.clear();
        budget = figtest::budget_for(model, key, runs);
        return truth_table_figure(budget, c);
    }

    // The budget is kept after draw, so tests can read how many runs the figure spent.
    SweepBudget budget;
};

// Two variables give four rows. The user's row, A = 1, B = 0, is the only one with y = 1 and is
// reused, so three texts go out in counting order, skipping 10. Its index 2 puts the ring at y
// 196.
TEST_F(TruthTableTest, AssignmentOfTwoVariablesGolden) {
    const std::optional<FigureBody> body =
        draw("t_assign", figtest::texts({{"s", "A = 1, B = 0"}}));
    ASSERT_TRUE(body);
    // The user's row needs no run; each other text differs from the user's in its digits only.
    EXPECT_EQ(logic().sent,
              (std::vector<std::string>{"A = 0, B = 0", "A = 0, B = 1", "A = 1, B = 1"}));
    EXPECT_EQ(body->title, "Truth table: y for every value of A, B");
    EXPECT_EQ(body->caption,
              "Alarm raised for each of the 4 assignments of 0 and 1 to A, B, each computed with "
              "that assignment as s and your other inputs as entered; 1 of 4 give a nonzero "
              "value. Ringed row: your s (A = 1, B = 0) gives y = 1.");
    EXPECT_NE(body->drawing.find(R"(<rect class="ovp-k" x="150.0" y="196.0" width="220.0")"),
              std::string::npos);
    figtest::expect_golden("truth_tables/golden/two_variables.svg",
                           figtest::document_of(*body, " Your inputs: s = A = 1, B = 0."));
}

// The run counts are 2^n − 1, that is 31 and 63, because every cell but the user's is solved. Both
// texts have three ones, so the ringed cell shows y = 1.
TEST_F(TruthTableTest, KarnaughMapsOfFiveAndSixVariablesGolden) {
    struct Case {
        const char* text;
        const char* golden;
        std::size_t runs;
        const char* caption_end;
    };
    const Case cases[] = {
        {"a=1, b=0, c=1, d=0, e=1", "truth_tables/golden/karnaugh_five.svg", 31,
         "(cells ordered as a Karnaugh map), each computed with that assignment as s and your "
         "other inputs as entered; 16 of 32 give a nonzero value. Ringed cell: your s (a=1, "
         "b=0, c=1, d=0, e=1) gives y = 1."},
        {"a=1 b=1 c=1 d=0 e=0 f=0", "truth_tables/golden/karnaugh_six.svg", 63,
         "(cells ordered as a Karnaugh map), each computed with that assignment as s and your "
         "other inputs as entered; 32 of 64 give a nonzero value. Ringed cell: your s (a=1 b=1 "
         "c=1 d=0 e=0 f=0) gives y = 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FigureBody> body = draw("t_assign", figtest::texts({{"s", c.text}}));
        ASSERT_TRUE(body);
        EXPECT_EQ(logic().sent.size(), c.runs);
        EXPECT_NE(body->caption.find(c.caption_end), std::string::npos) << body->caption;
        EXPECT_EQ(figtest::count_of(body->drawing, R"(<rect class="ovp-k")"), 1u);
        figtest::expect_golden(c.golden, figtest::document_of(*body));
    }
}

// With one variable, the only text sent is the other value, written the way the user wrote it.
// Case is kept (True, TRUE), a short letter stays a letter (T, f), digits stay digits, and spacing
// and trailing punctuation are unchanged.
TEST_F(TruthTableTest, ValueWordsKeepTheirWrittenForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"X: True", "X: False"},   {"Y=T", "Y=F"},     {"z = false", "z = true"},
        {"Q = TRUE", "Q = FALSE"}, {"r=f ,", "r=t ,"}, {"k = 0", "k = 1"},
    };
    for (const auto& [users, rewritten] : cases) {
        SCOPED_TRACE(users);
        ASSERT_TRUE(draw("t_assign", figtest::texts({{"s", users}})));
        EXPECT_EQ(logic().sent, std::vector<std::string>{rewritten});
    }
}

// With digits accepted, each row's text is f with A and B replaced by 0 or 1.
TEST_F(TruthTableTest, OneFormulaThatMattersIsItsOwnColumn) {
    const std::optional<FigureBody> body = draw("t_sat", figtest::texts({{"f", "A and not B"}}));
    ASSERT_TRUE(body);
    // The probe with "1", the test of f with "0", then one run per row.
    EXPECT_EQ(budget.runs, 6u);
    // The first row sets A and B to 0, and the substitution keeps the rest of f as written.
    EXPECT_EQ(logic().sent[2], "0 and not 0");
    EXPECT_EQ(body->title, "Truth table of f over A, B");
    EXPECT_EQ(body->caption,
              "Every assignment of true (1) and false (0) to A, B (4 rows), each computed with "
              "the variables of f replaced by those values. Column f: the formula's value in "
              "that row; 1 of 4 rows make it true. Ringed: witness (A = 1, B = 0).");
}

// Five variables turn the table into a Karnaugh map: one probe, one test of f, then 32 rows.
TEST_F(TruthTableTest, AFormulaOfFiveVariablesIsAKarnaughMapGolden) {
    const std::optional<FigureBody> body =
        draw("t_sat", figtest::texts({{"f", "A and B or C and not D or E"}}));
    ASSERT_TRUE(body);
    EXPECT_EQ(budget.runs, 1u + 1u + 32u);
    EXPECT_NE(body->caption.find("(32 cells, ordered as a Karnaugh map)"), std::string::npos)
        << body->caption;
    figtest::expect_golden("truth_tables/golden/formula_karnaugh.svg", figtest::document_of(*body));
}

// satisfiable never reads note, so sat depends on A or B alone and is true in 12 of the 16 rows.
// note gets no column, though its p and q are in the table.
TEST_F(TruthTableTest, FormulasThatDoNotMatterGetNoColumn) {
    const std::optional<FigureBody> body =
        draw("t_sat", figtest::texts({{"f", "A or B"}, {"note", "p and q"}}));
    ASSERT_TRUE(body);
    EXPECT_EQ(budget.runs, 1u + 2u + 16u + 16u);
    EXPECT_EQ(body->title, "Truth table of f and note over A, B, p, q");
    EXPECT_EQ(body->caption,
              "Every assignment of true (1) and false (0) to A, B, p, q (16 rows), each computed "
              "with the variables of f and note replaced by those values. Columns f: each "
              "formula's value in that row; column sat (satisfiable): the answer for that row's "
              "values alone; 12 of 16 rows give true. Ringed: witness (A = 0, B = 1, p = 0, "
              "q = 0).");
    figtest::expect_golden("truth_tables/golden/formula_columns.svg", figtest::document_of(*body));

    // With f missing, the fake solves "1", so every row is satisfiable (4 of 4) and no formula
    // gets a column.
    const std::optional<FigureBody> alone = draw("t_sat", figtest::texts({{"note", "p or q"}}));
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->caption,
              "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with "
              "the variables of note replaced by those values. column sat (satisfiable): the "
              "answer for that row's values alone; 4 of 4 rows give true.");
}

// With digits refused, the probe with "1" fails, so the figure tries "true"; the rows are then
// written with true and false.
TEST_F(TruthTableTest, TheCapabilitysOwnWordsForTrueAndFalse) {
    logic().digits_rejected = true;
    const std::optional<FigureBody> body = draw("t_sat", figtest::texts({{"f", "A and not B"}}));
    ASSERT_TRUE(body);
    EXPECT_EQ(logic().sent[0], "1");  // the probe with "1" is refused
    EXPECT_EQ(logic().sent[1], "true");
    EXPECT_EQ(logic().sent[3], "false and not false");
}

TEST_F(TruthTableTest, AReportedAssignmentRingsItsRow) {
    // A witness of A true and C 0 over A, B and C: B is missing and counts as 0.
    FigureContext c;
    // C is given as the number 0, not a boolean, and still reads as false. With A, B, C in order,
    // the ringed assignment is 100, which is row 4.
    c.values = {{"sat", "", "Satisfiable", JsonValue(true)},
                {"witness", "", "", read_json(R"({"A": true, "C": 0})").value()}};
    c.input_descs = input_descriptions(model, "t_sat");
    c.inputs = figtest::texts({{"f", "A and B or C"}});
    c.primary_output = "sat";
    // The context is built by hand, so nothing was solved before the figure.
    budget = figtest::budget_for(model, "t_sat");
    const std::optional<FigureBody> body = truth_table_figure(budget, c);
    ASSERT_TRUE(body);
    EXPECT_NE(body->caption.find(" Ringed: witness (A = 1, B = 0, C = 0)."), std::string::npos)
        << body->caption;
    // Row 4 of 8 (rows 24 high from y 76, the header first), three bits and the column of f.
    EXPECT_NE(body->drawing.find(R"(<rect class="ovp-k" x="114.0" y="196.0" width="292.0")"),
              std::string::npos);
}

// Each case is refused before any solve. Two runs cannot cover the three other rows of two
// variables; f and g together use seven variables, A to G; four runs cannot cover the probe, the
// test and four rows; "1" has no variables; and the last case has no text input.
TEST_F(TruthTableTest, RefusalsCostNoRun) {
    struct Case {
        const char* name;
        const char* key;
        RequestInputs inputs;
        std::optional<std::uint64_t> runs;
    };
    const Case cases[] = {
        {"2^n - 2 runs left in assignment mode", "t_assign", figtest::texts({{"s", "A=1, B=0"}}),
         2},
        {"seven variables", "t_sat",
         figtest::texts({{"f", "A and B and C and D"}, {"g", "E or F or G"}}), std::nullopt},
        {"2^n runs left in formula mode", "t_sat", figtest::texts({{"f", "A or B"}}), 4},
        {"a text that is no formula", "t_sat", figtest::texts({{"f", "1"}}), std::nullopt},
        {"no text input", "t_sat", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(draw(c.key, c.inputs, c.runs));
        EXPECT_EQ(budget.runs, 0u);
    }
    // An answer without a boolean value gives no formula table either.
    FigureContext numbers;
    // This answer holds only a number, so there is no boolean output to tabulate.
    numbers.values = {{"n", "", "", JsonValue(2.0)}};
    numbers.input_descs = input_descriptions(model, "t_sat");
    numbers.inputs = figtest::texts({{"f", "A or B"}});
    budget = figtest::budget_for(model, "t_sat");
    EXPECT_FALSE(truth_table_figure(budget, numbers));
    EXPECT_EQ(budget.runs, 0u);
}

TEST_F(TruthTableTest, TooFewAnswersOrNoWordsForTruthGiveNoTable) {
    // Every text but the user's goes unanswered, so all three other rows are tried and spent
    // before the table is refused.
    logic().only_text = "A = 1, B = 0";
    EXPECT_FALSE(draw("t_assign", figtest::texts({{"s", "A = 1, B = 0"}})));
    EXPECT_EQ(budget.runs, 3u);

    logic() = {};
    // The flags are set after the context is built, so only the figure's own solves meet them.
    // Both probes, digits and words, are spent and refused.
    const FigureContext c = figtest::context_for(model, "t_sat", figtest::texts({{"f", "A or B"}}));
    logic().digits_rejected = logic().words_rejected = true;
    budget = figtest::budget_for(model, "t_sat");
    EXPECT_FALSE(truth_table_figure(budget, c));
    EXPECT_EQ(budget.runs, 2u);  // both probes
}

}  // namespace
}  // namespace ov::figures
