// The binding of questions to real capabilities of the built-in model, one representative
// question per stage: the values placed, what is still needed, what could not be placed, the
// asked output, the binding score and every doubt, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/reading_text.h"
#include "json/json_write.h"
#include "model/loaded_model.h"
#include "reader/binding/bind_question_values.h"
#include "reader/form_match.h"
#include "reader/form_reader.h"
#include "reader/index_cache.h"

namespace {

using Texts = std::vector<std::string>;

using reader_test::reading_inputs_text;

// Expected reading of one question bound to one capability: the inputs as reading_inputs_text
// writes them, the symbols still needed in order, the count of written values left unplaced, the
// asked result, the binding score and the doubts in the order they are raised.
struct Case {
    const char* key;
    const char* question;
    const char* inputs;
    Texts needs;
    std::uint64_t unread;
    const char* target;  // "" for none
    float bind_score;
    Texts doubts;
};

// Binds the question to the named capability directly rather than searching the model, so each
// case tests only the placing of values and the wording checks; the overall score must stay 0
// after binding alone.
void check(const Case& c) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.question);
    const ov::Model& m = enveng::loaded_model();
    const ov::Capability* capability = ov::find_capability(m.procedures, c.key);
    // ASSERT returns from check when the key is missing, so capability is never dereferenced as
    // null.
    ASSERT_NE(capability, nullptr);
    // The index is built from the whole model, which lets doubts name other capabilities, such as
    // the one telling weir loading apart from surface overflow rate.
    const ov::Reading r = ov::bind_question_values(m, *ov::question_index(m), *capability,
                                                   ov::tokenize_question(c.question));
    // The reading carries the key it was bound to, and it must equal the case's own key.
    EXPECT_EQ(r.key, c.key);
    EXPECT_EQ(reading_inputs_text(r), c.inputs);
    // needs lists the symbols still missing; for detention time with nothing placed it is V, then
    // Q.
    EXPECT_EQ(r.needs, c.needs);
    EXPECT_EQ(r.unread, c.unread);
    EXPECT_EQ(r.target.value_or(""), c.target);
    // Compared exactly, and every expected score here is a multiple of 0.5. In every case where no
    // target is read, the expected score is 0.
    EXPECT_EQ(r.bind_score, c.bind_score);
    // Doubts are compared as a whole vector, so both their wording and their order count.
    EXPECT_EQ(r.doubts, c.doubts);
    EXPECT_EQ(r.score, 0.0f);
}

// Values as the question writes them: a bare Q = 2 is not placed, counts as one unread value and
// puts Q back among the needs. A repeated Q keeps the later 3 m^3/s and raises a doubt, and values
// without telling words stay unread, two of them. The x = 3 case, which adds 'in hours', scores
// 3.0 against 2.0 for the other wordings of the same capability.
TEST(BuiltinBinding, StatedValues) {
    const Case cases[] = {
        {"enveng_detention_time",
         "What is the detention time for a tank volume of 1000 m^3 and a flow rate of 0.5 m^3/s?",
         R"(V="1000 m^3" Q="0.5 m^3/s")",
         {},
         0,
         "theta_h",
         2.0f,
         {}},
        {"enveng_detention_time",
         "Detention time with Q = 2 m^3/s",
         R"(Q="2 m^3/s")",
         {"V"},
         0,
         "theta_h",
         2.0f,
         {}},
        {"enveng_detention_time",
         "Detention time with Q = 2",
         "",
         {"V", "Q"},
         1,
         "theta_h",
         2.0f,
         {"Q needs a unit of its kind"}},
        {"enveng_detention_time",
         "Q = 2 m^3/s and Q = 3 m^3/s; find the detention time",
         R"(Q="3 m^3/s")",
         {"V"},
         0,
         "theta_h",
         2.0f,
         {"Q is given twice"}},
        // Without telling words the two values are not placed.
        {"enveng_detention_time",
         "detention time of 1000 m^3 and 0.5 m^3/s",
         "",
         {"V", "Q"},
         2,
         "theta_h",
         2.0f,
         {}},
        // x is an input of other capabilities: its value is stated but unread here.
        {"enveng_detention_time",
         "x = 3, what is the detention time in hours?",
         "",
         {"V", "Q"},
         1,
         "theta_h",
         3.0f,
         {}},
        {"enveng_esp_area",
         "ESP plate area for a required collection efficiency of 99 %",
         "eta=0.99",
         {"w", "Q"},
         0,
         "A",
         3.5f,
         {"the result is the 'collecting' one, which the question does not say",
          "the asked 'esp' is not a word of this capability"}},
        {"enveng_reaeration_coefficient",
         "What is the reaeration rate constant by the churchill method for a mean stream velocity "
         "of 0.3 m/s and a mean depth of 2 m?",
         R"(method="churchill" u="0.3 m/s" H="2 m")",
         {},
         0,
         "ka",
         4.5f,
         {}},
        {"enveng_reaeration_coefficient",
         "reaeration by churchill or owens-gibbs",
         "",
         {"method", "u", "H"},
         0,
         "ka",
         2.5f,
         {"several values of method are written",
          "the result is the 'rate' one, which the question does not say"}},
        {"enveng_reaeration_coefficient",
         "method = churchill plus x",
         R"(method="churchill")",
         {"u", "H"},
         0,
         "",
         0.0f,
         {"method is written as an expression this reader does not read",
          "the question does not name a result this capability gives",
          "the question asks about 'plus', which this capability does not mention",
          "the asked 'method' is not a word of this capability"}},
        {"enveng_decibel_addition",
         "What is the combined level of sound levels 80, 85 and 90?",
         "L=[80.0,85.0,90.0]",
         {},
         0,
         "L_total",
         3.5f,
         {}},
        // The 90 is followed by a comma: not taken, so the run 80, 85 is too short.
        {"enveng_decibel_addition",
         "levels 80, 85 and 90, 95",
         "",
         {"L"},
         4,
         "L_total",
         2.5f,
         {"the result is the 'combined' one, which the question does not say"}},
        {"enveng_mixing_several_streams",
         "concentrations 10, 20 and 30 and flows 1, 2 and 3",
         "Q=[1.0,2.0,3.0] C=[10.0,20.0,30.0]",
         {},
         0,
         "C_mix",
         2.5f,
         {"the result is the 'mixed' one, which the question does not say"}},
        {"enveng_filtration_rate",
         "What is the filtration rate with all filters for a plant flow of 0.5 m^3/s, an area of "
         "one filter of 40 m^2 and 6 filters?",
         R"(Q="0.5 m^3/s" A="40 m^2" N=6)",
         {},
         0,
         "v",
         3.5f,
         {}},
    };
    // Cases run one by one; a failed ASSERT inside check ends only that case, and the loop goes
    // on.
    for (const Case& c : cases) check(c);
}

// These are cases where the wording, not the values, decides. The weir loading capability reads
// the same two values either way, but the short 'rate' wording scores 2.5 with three doubts
// against 4.5 for the full wording. A question made only of lists places both lists and still gets
// no target.
TEST(BuiltinBinding, WordingChecks) {
    // In the HOCl case, pH 7.5 is not placed: pH stays needed and its value counts as unread,
    // while T, written with its unit, is placed.
    const Case cases[] = {
        {"enveng_hypochlorous_acid_fraction",
         "What is the fraction as HOCl at pH 7.5 and a water temperature of 20 degC?",
         R"(T="20 degC")",
         {"pH"},
         1,
         "",
         0.0f,
         {"the question mentions 'hocl' of the optional input pKa, which is not read",
          "the question does not name a result this capability gives"}},
        {"enveng_detention_time",
         "What is the BOD of the tank?",
         "",
         {"V", "Q"},
         0,
         "",
         0.0f,
         {"the question does not name a result this capability gives",
          "the question asks about 'bod', which this capability does not mention",
          "the asked 'bod' is not a word of this capability"}},
        {"enveng_detention_time",
         "What is x?",
         "",
         {"V", "Q"},
         0,
         "",
         0.0f,
         {"the question does not name a result this capability gives",
          "the asked quantity is written as the symbol 'x'"}},
        {"enveng_detention_time",
         "What is V/Q?",
         "",
         {"V", "Q"},
         0,
         "theta",
         2.5f,
         {"the result is the 'detention' one, which the question does not say",
          "the question asks about '/', which this capability does not mention",
          "the asked quantity is written as the symbol 'v'"}},
        {"enveng_weir_loading_rate",
         "What is the rate for a flow of 0.5 m^3/s and a diameter of 30 m?",
         R"(Q="0.5 m^3/s" D="30 m")",
         {},
         0,
         "WL",
         2.5f,
         {"the result is the 'weir' one, which the question does not say",
          "the question does not say 'loading', which tells this capability from Surface "
          "overflow rate of a circular clarifier",
          "the asked quantity is the input Q"}},
        {"enveng_weir_loading_rate",
         "What is the weir loading rate for a plant flow of 0.5 m^3/s and a clarifier diameter "
         "of 30 m?",
         R"(Q="0.5 m^3/s" D="30 m")",
         {},
         0,
         "WL",
         4.5f,
         {"the question asks about 'plant', which this capability does not mention",
          "the question asks about a result of 'plant', which this capability does not name"}},
        {"enveng_mixing_several_streams",
         "[1, 2, 3] and [4, 5, 6]",
         "Q=[1,2,3] C=[4,5,6]",
         {},
         0,
         "",
         0.0f,
         {"the question does not name a result this capability gives",
          "the question does not say 'flow', which tells this capability from BOD rate constant "
          "and ultimate BOD fitted to BOD data",
          "the question does not say which quantity it asks for"}},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
