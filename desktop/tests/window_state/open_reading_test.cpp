// Opening the capability a question was read as, or one of its rivals, with the question's values.
#include <gtest/gtest.h>

#include "harness/headless_window.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

using testing::test_services;

// Builds a search hit that uses the capability key for both of its first two fields, under
// kModelId, with 1.0f as its last field. The tests only use it to mark which key a question was
// read as, or which keys are its alternatives.
shell::SearchHit hit(const char* key) {
    return {key, key, "", "Environmental Engineering", kModelId, 1.0f};
}

// Joins the row's value text and unit text with "|", so a value that was emptied while its unit
// was kept reads "|kg/(m^2*s)". It returns "?" when no row has the symbol, which no case expects,
// so a missing q row fails the comparison visibly.
std::string value_of(const CapabilityPage& page, std::string_view symbol) {
    for (const shell::InputRow& row : page.form.rows)
        if (row.symbol == symbol) return row.value_text + "|" + row.unit_text;
    return "?";
}

TEST(OpenReading, CarriesTheQuestionsValuesAndComputesOnlyWhenItShould) {
    // One opening per row. answered and needs go straight into the AskOutcome; computes is whether
    // exactly one computation starts, seen as generation 1 rather than 0; focus is the input
    // symbol expected to take the focus, or none.
    struct Case {
        const char* name;
        const char* open;  // the reading picked
        std::vector<shell::ReadInput> inputs;
        bool answered;
        std::vector<std::string> needs;
        bool computes;
        std::optional<std::string> focus;
        const char* q;  // q's value and unit after the opening
    };
    // A read value for each of the seven symbols, which makes the form complete; with answered
    // set, this lets the "own, answered" and "rival, complete" rows compute.
    const std::vector<shell::ReadInput> all = {{"q", "5e-09", "kg/(m^2*s)"},
                                               {"L", "1000", "m"},
                                               {"u", "2", "m/s"},
                                               {"Hm", "500", "m"},
                                               {"Cb", "1e-08", "kg/m^3"},
                                               {"C0", "1e-08", "kg/m^3"},
                                               {"t", "60", "s"}};
    // Every row opens enveng_box_model; the name's prefix alone decides own or rival. Compare
    // pairs: with needs {"u"} the focus goes to u, and without needs it goes to the first blank
    // field, L. An own reading with nothing matching empties q's value, but a rival with no
    // matching input keeps the worked example's 4e-09 and computes it.
    const Case cases[] = {
        {"own, answered", "enveng_box_model", all, true, {}, true, {}, "5e-09|kg/(m^2*s)"},
        {"own, not answered, with needs",
         "enveng_box_model",
         {{"q", "5e-09", "kg/(m^2*s)"}},
         false,
         {"u"},
         false,
         "u",
         "5e-09|kg/(m^2*s)"},
        {"own, not answered, complete: still no computation",
         "enveng_box_model",
         all,
         false,
         {},
         false,
         {},
         "5e-09|kg/(m^2*s)"},
        {"own, not answered, first blank field focused",
         "enveng_box_model",
         {{"q", "5e-09", "kg/(m^2*s)"}},
         false,
         {},
         false,
         "L",
         "5e-09|kg/(m^2*s)"},
        {"own, nothing read: the worked example's values are emptied",
         "enveng_box_model",
         {},
         false,
         {"u"},
         false,
         "u",
         "|kg/(m^2*s)"},
        {"own, no input matches a field: the fields are emptied too",
         "enveng_box_model",
         {{"zz", "1", ""}},
         false,
         {},
         false,
         "q",
         "|kg/(m^2*s)"},
        {"rival, complete", "enveng_box_model", all, true, {}, true, {}, "5e-09|kg/(m^2*s)"},
        {"rival, incomplete",
         "enveng_box_model",
         {{"q", "5e-09", "kg/(m^2*s)"}},
         true,
         {},
         false,
         "L",
         "5e-09|kg/(m^2*s)"},
        {"rival with no matching input: the worked example",
         "enveng_box_model",
         {{"zz", "1", ""}},
         true,
         {},
         true,
         {},
         "4e-09|kg/(m^2*s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<App> app = create_app(test_services(), {});
        // A name that does not start with "own" counts as a rival, so every row's name must start
        // with "own" or "rival".
        const bool own = std::string_view(c.name).starts_with("own");
        shell::AskOutcome outcome;
        // For a rival, the question was read as the wind power law, and the box model is listed
        // only among the alternatives, so opening the box model opens a rival reading.
        outcome.reading = hit(own ? "enveng_box_model" : "enveng_wind_power_law");
        if (!own) outcome.alternatives.push_back(hit("enveng_box_model"));
        outcome.inputs = c.inputs;
        outcome.answered = c.answered;
        outcome.needs = c.needs;
        // open_reading takes the values, the answered flag and the needs from ask_outcome, so the
        // outcome is set before the call.
        app->ask_outcome = outcome;
        open_reading(*app, kModelId, c.open);
        ASSERT_NE(app->page(), nullptr);
        // A fresh app whose page is opened without computing stays at generation 0, so the
        // generation counts the computations this opening started.
        EXPECT_EQ(app->generation, c.computes ? 1u : 0u);
        EXPECT_EQ(app->focus_input, c.focus);
        ASSERT_TRUE(app->read_as.has_value());
        // read_as records the key that was opened as its second member, whether that key was the
        // reading or one of its alternatives.
        EXPECT_EQ(app->read_as->second, c.open);
        EXPECT_EQ(value_of(*app->page(), "q"), c.q);
    }
}

// With no ask_outcome, open_reading acts like opening the capability with computation, and read_as
// stays empty.
TEST(OpenReading, WithoutAReadingItOpensAndComputesTheWorkedExample) {
    std::unique_ptr<App> app = create_app(test_services(), {});
    open_reading(*app, kModelId, "enveng_box_model");
    ASSERT_NE(app->page(), nullptr);
    EXPECT_EQ(app->generation, 1u);
    EXPECT_FALSE(app->read_as.has_value());
}

TEST(OpenReading, AnUnknownCapabilityLeavesTheOpenPageAlone) {
    std::unique_ptr<App> app = create_app(test_services(), {});
    open_capability(*app, kModelId, "enveng_box_model", false);
    app->ask_outcome = shell::AskOutcome{};
    app->ask_outcome->reading = hit("enveng_box_model");
    // The serial identifies the page instance, so an unchanged serial shows that no page was
    // reopened, not only that the key is the same.
    const std::uint64_t serial = app->page()->serial;
    open_reading(*app, kModelId, "enveng_no_such_key");
    ASSERT_NE(app->page(), nullptr);
    EXPECT_EQ(app->page()->serial, serial);
    EXPECT_EQ(app->generation, 0u);
}

// Whitespace-only text is ignored without setting no_reading. Text that cannot be read sets
// no_reading to the fixed message and leaves no ask_outcome; the open page and the typed text stay
// as they were, so the question can be edited.
TEST(SubmitQuestion, BlankQuestionsAreIgnoredAndUnreadOnesKeepTheScreen) {
    std::unique_ptr<App> app = create_app(test_services(), {});
    open_capability(*app, kModelId, "enveng_box_model", false);
    app->ask_text = " \t ";
    submit_question(*app);
    EXPECT_FALSE(app->no_reading.has_value());
    app->ask_text = "zzqx vvwy";
    submit_question(*app);
    ASSERT_TRUE(app->no_reading.has_value());
    EXPECT_EQ(app->no_reading->message, shell::kNoReadingMessage);
    EXPECT_FALSE(app->ask_outcome.has_value());
    EXPECT_EQ(app->page()->key, "enveng_box_model");
    EXPECT_EQ(app->ask_text, "zzqx vvwy");
}

}  // namespace
}  // namespace ov::window
