// Rules of the binding that the built-in model has no capability to show: the lone number,
// percentages on a percentage input, list depths in order, whole numbers, two lengths told apart
// by their words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/binding_model.h"
#include "fixtures/reading_text.h"
#include "json/json_write.h"
#include "reader/binding/bind_question_values.h"
#include "reader/form_match.h"
#include "reader/form_reader.h"
#include "reader/index_cache.h"

namespace {

using reader_test::reading_inputs_text;

ov::Reading bind(const std::string& key, const std::string& question) {
    const ov::Model& m = reader_test::binding_model();
    const ov::Capability* c = ov::find_capability(m.procedures, key);
    EXPECT_NE(c, nullptr) << key;
    return ov::bind_question_values(m, *ov::question_index(m), *c, ov::tokenize_question(question));
}

bool has_doubt(const ov::Reading& r, const std::string& doubt) {
    for (const std::string& d : r.doubts) {
        if (d == doubt) return true;
    }
    return false;
}

TEST(Binding, RulesOnSmallCapabilities) {
    struct Case {
        const char* key;
        const char* question;
        const char* inputs;
        std::uint64_t unread;
        const char* doubt;  // one doubt the reading must hold, or ""
    };
    const Case cases[] = {
        // One number left, one required plain-number input, no telling words: it goes there.
        {"enveng_stages", "count 3", "n=3.0", 0, ""},
        {"enveng_order", "count 3", "", 1, ""},  // "reaction order" is no plain number
        {"enveng_order", "reaction order 3", "n=3.0", 0, ""},
        // A percentage input takes 12 % as written; a fraction takes 0.12.
        {"enveng_percent", "the percent removal is 12 %", "P=12.0", 0, ""},
        {"enveng_fraction", "the removal efficiency is 12 %", "eta=0.12", 0, ""},
        {"enveng_fraction", "eta = 85 %", "eta=0.85", 0, ""},
        {"enveng_fraction", "eta = 85 m", "", 1,
         "eta is a pure number, but a unit is written after it"},
        // Lists in order: an optional vector is passed over by a list of lists, which is then
        // taken by the matrix; a flat list after it finds no input.
        {"enveng_points", "[1, 2] and [[1, 2], [3, 4]]", "v=[1,2] M=[[1,2],[3,4]]", 0, ""},
        {"enveng_points", "[[1, 2], [3, 4]] and [1, 2]", "M=[[1,2],[3,4]]", 1, ""},
        {"enveng_points", "[[[1]]]", "", 1, ""},
        {"enveng_points", "(1, 2) and (3, 4)", "v=[1,2]", 1,
         "points written as pairs are read only by a documented form"},
        {"enveng_points", "[1, x]", "", 0, "a list that is not a list of numbers"},
        // Whole numbers only, and never a percentage, for an integer input.
        {"enveng_filters", "a plant flow of 2 m^3/s through 4 filters", "N=4 Q=\"2 m^3/s\"", 0, ""},
        {"enveng_filters", "a plant flow of 2 m^3/s through 4.5 filters", "Q=\"2 m^3/s\"", 1, ""},
        {"enveng_filters", "a plant flow of 2 m^3/s through 4 % filters", "Q=\"2 m^3/s\"", 1, ""},
        {"enveng_filters", "N = 4.5", "N=4.5", 0, ""},  // an assignment is taken as written
        // Two lengths: the words before each decide, without them nothing is placed.
        {"enveng_depths", "width 3 m, length 4 m", "W=\"3 m\" L=\"4 m\"", 0, ""},
        {"enveng_depths", "3 m and 4 m", "", 2, ""},
        {"enveng_depths", "W = 3 m, W = 5 m", "W=\"5 m\"", 0, "W is given twice"},
        {"enveng_depths", "N = 3", "", 1, ""},  // N is another capability's input
        // The 3 is an exponent, never a value; the 10 has no unit.
        {"enveng_depths", "width 10^3 m", "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.question);
        const ov::Reading r = bind(c.key, c.question);
        EXPECT_EQ(reading_inputs_text(r), c.inputs);
        EXPECT_EQ(r.unread, c.unread);
        if (*c.doubt) {
            EXPECT_TRUE(has_doubt(r, c.doubt));
        }
    }
}

}  // namespace
