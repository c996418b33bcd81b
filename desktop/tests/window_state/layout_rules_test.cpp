// The window's layout arithmetic and formula fitting.
#include "window/layout_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "json/json_read.h"
#include "json/json_write.h"
#include "window/formula_lines.h"
#include "window/other_readings.h"

namespace ov::window {
namespace {

TEST(LayoutRules, ColumnsAndWidths) {
    struct Case {
        float width;
        std::size_t form, figures, overview;
    };
    // Form columns step at 660 and 990, figures at 900, and the overview at 720 and 1080. A
    // negative width or NaN gives a single column.
    const Case cases[] = {
        {329, 1, 1, 1},  {330, 1, 1, 1}, {660, 2, 1, 1}, {700, 2, 1, 1}, {719, 2, 1, 1},
        {720, 2, 1, 2},  {899, 2, 1, 2}, {900, 2, 2, 2}, {990, 3, 2, 2}, {1080, 3, 2, 3},
        {5000, 3, 2, 3}, {-10, 1, 1, 1}, {NAN, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(form_columns(c.width), c.form);
        EXPECT_EQ(figures_per_row(c.width), c.figures);
        EXPECT_EQ(overview_columns(c.width), c.overview);
    }
    struct Field {
        float cell;
        const char* hint;
        float width;
    };
    // A "m" hint takes room from the field: a 300 cell gives 196 and a 100 cell gives 60. With
    // hint "1" or no hint the same 300 cell gives 292, and a 60 cell with no hint stays 60.
    const Field fields[] = {
        {300, "m", 196}, {300, "1", 292}, {300, "", 292}, {100, "m", 60}, {60, "", 60}};
    for (const Field& f : fields) {
        SCOPED_TRACE(f.hint);
        EXPECT_EQ(value_field_width(f.cell, f.hint), f.width);
    }
    // The side width is kept between 250 and 560, and never wider than the second argument: 400 in
    // a limit of 300 gives 300.
    EXPECT_EQ(clamp_side_width(600, 2000), 560);
    EXPECT_EQ(clamp_side_width(100, 2000), 250);
    EXPECT_EQ(clamp_side_width(400, 300), 300);
    // The column and its two margins fill the width: 1180 + 2·410 = 2000, and likewise 786 + 2·7 =
    // 800.
    EXPECT_EQ(column_width(2000), 1180);
    EXPECT_EQ(column_margin(2000), 410);
    EXPECT_EQ(column_width(800), 786);
    EXPECT_EQ(column_margin(800), 7);
}

// Builds a hit that carries the key in both leading text fields and a score of 0. Only model and
// key matter to the walk.
shell::SearchHit hit(std::string_view model, const char* key) {
    return {key, key, "", "", model, 0.0f};
}

TEST(OtherReadings, TheWalkLeavesOutOneCapability) {
    const std::string_view other_model = "other_model";
    const shell::SearchHit own = hit("m", "a");
    const std::vector<shell::SearchHit> rivals = {hit("m", "a"), hit(other_model, "a"),
                                                  hit("m", "b")};
    struct Case {
        const char* name;
        const char* left_out;
        bool with_rivals;
        std::vector<std::string> yielded;  // "model/key"
    };
    // A rival is skipped only when both its model and its key match the left-out capability. So
    // m/a drops out but other_model/a stays, and a duplicate of the reading is yielded twice.
    const Case cases[] = {
        {"the reading first, then the rivals", "z", true, {"m/a", "m/a", "other_model/a", "m/b"}},
        {"every reading of the left-out capability skipped", "a", true, {"other_model/a", "m/b"}},
        {"no rivals", "z", false, {"m/a"}},
        {"nothing left", "a", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The walk takes the reading, the rivals, the reading's model and the key to leave out.
        OtherReadings walk{&own,
                           c.with_rivals ? std::span(rivals) : std::span<const shell::SearchHit>(),
                           "m", c.left_out};
        std::vector<std::string> yielded;
        while (const shell::SearchHit* h = next_other_reading(walk))
            yielded.push_back(std::string(h->model_id) + "/" + h->key);
        EXPECT_EQ(yielded, c.yielded);
        // A finished walk keeps returning null rather than starting over.
        EXPECT_EQ(next_other_reading(walk), nullptr);
    }
}

// A measurer that gives every text node ("i", "n", ",", ...) 10 points an em-size unit of 21, and
// a space its width in em.
float fake_width(const JsonValue& node, float size) {
    // A node that is not an array, or an empty array, measures 0.
    if (!node.is_array() || node.as_array().empty()) return 0;
    const JsonArray& a = node.as_array();
    const std::string& kind = a[0].as_string();
    if (kind == "g") {
        float w = 0;
        // A group measures the sum of its children, so at size 21 "a=b," is 4·10 = 40.
        for (const JsonValue& item : a[1].as_array()) w += fake_width(item, size);
        return w;
    }
    // A space of n em measures n times the size, so one em at 21 is 21.
    if (kind == "s") return static_cast<float>(a[1].as_double()) * size;
    return 10.0f * size / 21.0f;
}

std::string lines_text(const std::vector<FormulaLine>& lines) {
    std::string out;
    for (const FormulaLine& line : lines)
        out += write_json(line.tree) + " @" + std::to_string(std::lround(line.size * 100)) + "\n";
    return out;
}

TEST(FormulaLines, WideFormulasBreakAtWideSpacesAndShrinkNoFurtherThanSevenTenths) {
    // Two equations separated by a comma and a space of one em, as in the box model.
    const JsonValue two =
        read_json(
            R"(["g",[["i","a"],["o","="],["i","b"],["o",","],["s",1],["i","c"],["o","="],["i","d"]]])")
            .value();
    const JsonValue long_one =
        read_json(
            R"(["g",[["i","a"],["i","b"],["i","c"],["i","d"],["i","e"],["i","f"],["i","g"],["i","h"],["i","i"],["i","j"],["i","k"],["i","l"]]])")
            .value();
    struct Case {
        const char* name;
        const JsonValue* tree;
        float width;
        std::string lines;
    };
    // Worked widths at size 21: two is 7·10 + 21 = 91 and fits in 200. long_one is 120, so a width
    // of 90 gives 90/120·21 = 15.75, and 84 gives 14.7, which is 0.7 of 21. A box of 10 is treated
    // as 80, which would give 14, but the size stops at 14.7.
    const Case cases[] = {
        {"fits whole", &two, 200, write_json(two) + " @2100\n"},
        {"breaks at the space, the comma ending the first line", &two, 60,
         R"(["g",[["i","a"],["o","="],["i","b"],["o",","]]] @2100)"
         "\n"
         R"(["g",[["i","c"],["o","="],["i","d"]]] @2100)"
         "\n"},
        {"no wide space: one line, smaller", &long_one, 90, write_json(long_one) + " @1575\n"},
        {"never below 0.7", &long_one, 84, write_json(long_one) + " @1470\n"},
        {"a box narrower than 80 fits into 80", &long_one, 10, write_json(long_one) + " @1470\n"},
        {"a narrow box: each piece on a line of its own, shrunk", &two, 10,
         R"(["g",[["i","a"],["o","="],["i","b"],["o",","]]] @2100)"
         "\n"
         R"(["g",[["i","c"],["o","="],["i","d"]]] @2100)"
         "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines_text(fit_formula(*c.tree, c.width, fake_width)), c.lines);
    }
    // A roomy box keeps kConditionSize and cramped ones get the smallest size, while 150 by 120
    // gives exactly 12.4.
    EXPECT_EQ(condition_size(100, 200), kConditionSize);
    EXPECT_EQ(condition_size(310, 155), kSmallestConditionSize);
    EXPECT_FLOAT_EQ(condition_size(150, 120), 12.4f);
    EXPECT_FLOAT_EQ(condition_size(300, 40), kSmallestConditionSize);
}

}  // namespace
}  // namespace ov::window
