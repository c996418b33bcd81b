// The window's start from its command line, without a window.
#include <gtest/gtest.h>

#include "harness/headless_window.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

using testing::kept_workers;
using testing::test_services;

enum class Shown { Start, Overview, Page };

// Any screen that is neither the start nor the overview counts as Page.
Shown shown(const App& app) {
    if (std::holds_alternative<StartScreen>(app.screen)) return Shown::Start;
    if (std::holds_alternative<OverviewScreen>(app.screen)) return Shown::Overview;
    return Shown::Page;
}

TEST(CreateApp, TheCommandLineOpensWhatItNames) {
    // toolkit_dark is the platform preference handed to create_app, while dark is the theme the
    // app ends with. The two differ whenever an exact theme name overrides the preference.
    struct Case {
        std::optional<std::string> open, theme, ask;
        bool toolkit_dark;
        Shown screen;
        const char* key;  // the open page's key
        bool dark;
        std::uint64_t generation;
        bool no_reading;
    };
    // The table's rules: a trailing slash still opens the overview; an unknown key, another model
    // or different capitalisation falls back to the start screen; an ask with no reading wins over
    // open; a blank ask opens nothing; only exact "light" or "dark" override the toolkit
    // preference.
    const Case cases[] = {
        {"environmental_engineering", {}, {}, true, Shown::Overview, "", true, 0, false},
        {"environmental_engineering/", {}, {}, true, Shown::Overview, "", true, 0, false},
        {"environmental_engineering/enveng_box_model",
         {},
         {},
         true,
         Shown::Page,
         "enveng_box_model",
         true,
         1,
         false},
        {"environmental_engineering/enveng_no_such_key",
         {},
         {},
         true,
         Shown::Start,
         "",
         true,
         0,
         false},
        {"other_model/enveng_box_model", {}, {}, true, Shown::Start, "", true, 0, false},
        {"Environmental_Engineering", {}, {}, true, Shown::Start, "", true, 0, false},
        {"environmental_engineering/enveng_box_model",
         {},
         "zzqx vvwy",
         true,
         Shown::Start,
         "",
         true,
         0,
         true},
        {{}, {}, "   ", true, Shown::Start, "", true, 0, false},
        {{}, "light", {}, true, Shown::Start, "", false, 0, false},
        {{}, "dark", {}, false, Shown::Start, "", true, 0, false},
        {{}, "Dark", {}, true, Shown::Start, "", true, 0, false},
        {{}, "Dark", {}, false, Shown::Start, "", false, 0, false},
        {{}, "light ", {}, true, Shown::Start, "", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open.value_or("-") + " | " + c.theme.value_or("-") + " | " +
                     c.ask.value_or("-"));
        WindowServices services = test_services();
        // A fresh services object is made per case, so the preference set for one row cannot leak
        // into the next.
        services.toolkit_dark = c.toolkit_dark;
        std::unique_ptr<App> app = create_app(services, {c.open, c.theme, c.ask});
        EXPECT_EQ(shown(*app), c.screen);
        if (c.screen == Shown::Page) {
            EXPECT_EQ(app->page()->key, c.key);
            // Every Page row opens the box model, so its fixed title and topic can be checked
            // here.
            EXPECT_EQ(app->page()->title, "Box model of an air basin (well-mixed, time-dependent)");
            EXPECT_EQ(app->page()->topic, "Air pollution");
            EXPECT_TRUE(app->page()->busy);
        }
        EXPECT_EQ(app->dark, c.dark);
        EXPECT_EQ(app->generation, c.generation);
        // Only the question no capability reads leaves a no_reading value.
        EXPECT_EQ(app->no_reading.has_value(), c.no_reading);
        // The warm-up thread, then one compute worker per computation started.
        EXPECT_EQ(kept_workers().size(), 1 + c.generation);
        // The ask text is kept as given even when it opens nothing, as with the blank row.
        if (c.ask) {
            EXPECT_EQ(app->ask_text, *c.ask);
        }
    }
}

TEST(CreateApp, AWorkedExampleQuestionOpensItsPageWithTheReadValuesAndComputes) {
    std::unique_ptr<App> app =
        create_app(test_services(),
                   {{},
                    {},
                    "Air basin box model: q = 4 ug/(m^2*s), L = 15000 m, u = 3 m/s, Hm = 600 m, "
                    "Cb = 20 ug/m^3, C0 = 20 ug/m^3, t = 2 h"});
    ASSERT_NE(app->page(), nullptr);
    EXPECT_EQ(app->page()->key, "enveng_box_model");
    ASSERT_TRUE(app->ask_outcome.has_value());
    ASSERT_TRUE(app->read_as.has_value());
    EXPECT_EQ(app->read_as->second, "enveng_box_model");
    // The form takes q's value and unit text exactly as written in the question, here 4 and
    // ug/(m^2*s) in row 0.
    EXPECT_EQ(app->page()->form.rows[0].value_text, "4");
    EXPECT_EQ(app->page()->form.rows[0].unit_text, "ug/(m^2*s)");
    // Reading every value the page needs starts the computation at once, so generation is 1.
    EXPECT_EQ(app->generation, 1u);
}

}  // namespace
}  // namespace ov::window
