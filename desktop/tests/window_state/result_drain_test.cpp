// Worker results reaching the open page: only the current request's, and only on its own page.
#include <gtest/gtest.h>

#include "harness/headless_window.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

using testing::kept_workers;
using testing::RecordedTextures;
using testing::test_services;

// A solved outcome carrying a single value of the given name, used as the payload of the Done
// messages these tests send by hand.
shell::ComputeOutcome solved(std::string name) {
    shell::ComputeOutcome outcome;
    outcome.outcome = "SOLVED";
    outcome.solved = true;
    outcome.values.push_back({std::move(name), "", "1", "1", ""});
    return outcome;
}

// One figure per slug with an "<svg/>" body. With pixels, each figure gets a 24-byte buffer of
// 255s, 4 bytes for each of 2×3 pixels, so a texture can be made from it.
std::vector<shell::FigureImage> figures(std::initializer_list<const char*> slugs,
                                        bool with_pixels = true) {
    std::vector<shell::FigureImage> list;
    for (const char* slug : slugs) {
        shell::FigureImage figure{slug, "t", "c", "<svg/>", nullptr};
        if (with_pixels)
            figure.image = std::make_shared<shell::FigurePixels>(
                shell::FigurePixels{std::vector<std::uint8_t>(4 * 2 * 3, 255), 2, 3});
        list.push_back(std::move(figure));
    }
    return list;
}

// Fresh app on the box model page. The RecordedTextures object collects the name of every texture
// made, so the tests can check which figures were uploaded.
std::unique_ptr<App> app_on_box_model(RecordedTextures& textures, bool compute) {
    std::unique_ptr<App> app = create_app(test_services(&textures), {});
    open_capability(*app, kModelId, "enveng_box_model", compute);
    return app;
}

// A message is applied only when both its generation equals the App's current one and its page
// serial equals the open page's; failing either one leaves the page untouched.
TEST(ResultDrain, OnlyTheCurrentRequestOfTheOpenPageIsApplied) {
    struct Case {
        const char* name;
        std::uint64_t generation_offset;  // below the App's current generation
        bool other_page;                  // the message's page serial is not the open page's
        bool done;                        // Done, else Figures
        bool applied;
    };
    const Case cases[] = {
        {"current Done", 0, false, true, true},
        {"stale Done", 1, false, true, false},
        {"current Figures", 0, false, false, true},
        {"stale Figures", 1, false, false, false},
        {"Done of another page", 0, true, true, false},
        {"Figures of another page", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedTextures textures;
        std::unique_ptr<App> app = app_on_box_model(textures, true);
        start_compute(*app);  // generation 2: generation 1 is stale
        CapabilityPage& page = *app->page();
        // An offset of 1 gives generation 1, the computation started by open_capability, which
        // start_compute has made stale.
        const std::uint64_t generation = app->generation - c.generation_offset;
        const std::uint64_t serial = page.serial + (c.other_page ? 1 : 0);
        // The Done's false flag marks its figures light. The app starts dark, so figures_dark
        // stays true only when the message is dropped.
        if (c.done)
            app->channel->send(DoneMessage{solved("x"), figures({"a"}), generation, false, serial});
        else
            app->channel->send(FiguresMessage{figures({"a"}), generation, false, serial});
        drain_results(*app);
        EXPECT_EQ(page.figures.size(), c.applied ? 1u : 0u);
        EXPECT_EQ(page.figures_dark, c.applied ? false : true);
        // busy clears only when a Done is applied; a Figures message alone leaves the computation
        // running.
        EXPECT_EQ(page.busy, !(c.applied && c.done));
        EXPECT_EQ(page.outcome.has_value(), c.applied && c.done);
    }
}

// The harness keeps spawned workers as callables that run only when called. Opening without
// computing leaves the generation where it was, so the old result still matches it, and only the
// serial check keeps that result off the new page.
TEST(ResultDrain, AComputationOfOnePageNeverLandsOnAPageOpenedSinceWithoutComputing) {
    RecordedTextures textures;
    std::unique_ptr<App> app = app_on_box_model(textures, true);
    ASSERT_EQ(kept_workers().size(), 2u);  // the warm-up and the box model's computation
    // A question opens another page without computing: the generation does not move.
    ASSERT_TRUE(open_capability(*app, kModelId, "enveng_wind_power_law", false));
    kept_workers()[1]();  // the box model's result arrives now
    drain_results(*app);
    EXPECT_EQ(app->page()->key, "enveng_wind_power_law");
    EXPECT_FALSE(app->page()->outcome.has_value());
    EXPECT_TRUE(app->page()->figures.empty());
}

// Running the kept box-model worker and draining shows the full path: the outcome is set, busy
// clears, and each figure gets a texture named "fig-" plus its slug.
TEST(ResultDrain, AComputedResultShowsItsOutcomeAndFigureTextures) {
    RecordedTextures textures;
    std::unique_ptr<App> app = app_on_box_model(textures, true);
    kept_workers()[1]();
    drain_results(*app);
    const CapabilityPage& page = *app->page();
    ASSERT_TRUE(page.outcome.has_value());
    EXPECT_EQ(page.outcome->outcome, "SOLVED");
    ASSERT_FALSE(page.figures.empty());
    EXPECT_FALSE(page.busy);
    // The worked example's figures all draw; each texture took its figure's pixels over.
    for (const PageFigure& figure : page.figures) {
        ASSERT_NE(figure.texture, nullptr);
        EXPECT_EQ(figure.figure.image, nullptr);
        EXPECT_GT(figure.texture->width, 0u);
    }
    EXPECT_EQ(textures.names.front(), "fig-" + page.figures.front().figure.slug);
}

// The early Figures and the Done are both applied, in order. The Done's three figures replace the
// early one, yet the early figure's texture was still made first. figures_dark follows the last
// message's flag, not the early true. The figure without pixels is skipped both for its texture
// and for its recorded name.
TEST(ResultDrain, MessagesWaitingTogetherApplyInOrderAndAFigureWithoutPixelsHasNoTexture) {
    RecordedTextures textures;
    std::unique_ptr<App> app = app_on_box_model(textures, true);
    CapabilityPage& page = *app->page();
    app->channel->send(FiguresMessage{figures({"early"}), app->generation, true, page.serial});
    std::vector<shell::FigureImage> three = figures({"a", "b", "c"});
    three[1].image.reset();
    app->channel->send(
        DoneMessage{solved("x"), std::move(three), app->generation, false, page.serial});
    drain_results(*app);
    ASSERT_EQ(page.figures.size(), 3u);
    EXPECT_EQ(page.figures[0].figure.slug, "a");
    EXPECT_EQ(page.figures[1].texture, nullptr);
    EXPECT_NE(page.figures[2].texture, nullptr);
    EXPECT_FALSE(page.figures_dark);
    EXPECT_EQ(textures.names, (std::vector<std::string>{"fig-early", "fig-a", "fig-c"}));
}

// With the overview open, the message is still taken off the channel (nothing is left to receive),
// but no texture is made from it.
TEST(ResultDrain, AMessageWhileNoPageIsOpenIsDropped) {
    RecordedTextures textures;
    std::unique_ptr<App> app = app_on_box_model(textures, true);
    const std::uint64_t serial = app->page()->serial;
    app->screen = OverviewScreen{kModelId};
    app->channel->send(DoneMessage{solved("x"), figures({"a"}), app->generation, false, serial});
    drain_results(*app);
    EXPECT_FALSE(app->channel->try_receive().has_value());
    EXPECT_TRUE(textures.names.empty());
}

// When spawn refuses the worker, the failure reaches the page only through drain_results, as an
// INTERNAL_ERROR outcome that also clears busy.
TEST(ResultDrain, AWorkerThatCannotStartEndsAsAStoppedComputation) {
    WindowServices services = test_services();
    services.spawn = &testing::refuse_worker;
    std::unique_ptr<App> app = create_app(services, {});
    open_capability(*app, kModelId, "enveng_box_model", true);
    drain_results(*app);
    ASSERT_TRUE(app->page()->outcome.has_value());
    EXPECT_EQ(app->page()->outcome->outcome, "INTERNAL_ERROR");
    EXPECT_FALSE(app->page()->busy);
}

// The Done's true flag marks the figures dark. A switch starts a redraw worker only when the new
// theme differs from the figures' theme, so returning to dark before the light redraw arrives
// starts none. The redraw carries the current generation, so it is still applied when it arrives
// and leaves the figures marked light while the app is dark.
TEST(ThemeSwitch, FiguresAreRedrawnOnlyWhenTheyShowTheOtherTheme) {
    RecordedTextures textures;
    std::unique_ptr<App> app = app_on_box_model(textures, true);  // dark
    CapabilityPage& page = *app->page();
    app->channel->send(
        DoneMessage{solved("x"), figures({"a"}), app->generation, true, page.serial});
    drain_results(*app);
    const std::size_t before = kept_workers().size();

    switch_theme(*app);  // to light: the dark figures are redrawn
    EXPECT_FALSE(app->dark);
    EXPECT_EQ(kept_workers().size(), before + 1);
    switch_theme(*app);  // back to dark before the redraw came: the figures are dark already
    EXPECT_EQ(kept_workers().size(), before + 1);

    // The redraw started for light arrives and shows, marked light; generation unchanged.
    const std::uint64_t generation = app->generation;
    kept_workers().back()();
    drain_results(*app);
    EXPECT_EQ(app->generation, generation);
    EXPECT_FALSE(page.figures_dark);
    EXPECT_TRUE(page.outcome.has_value());

    // A page without figures: the switch changes only the theme.
    open_capability(*app, kModelId, "enveng_wind_power_law", false);
    const std::size_t workers = kept_workers().size();
    switch_theme(*app);
    EXPECT_EQ(kept_workers().size(), workers);
}

// start_compute moves the generation past the one the redraw was started with, so the redraw is
// dropped: the figures stay dark and the new computation keeps the page busy.
TEST(ThemeSwitch, AComputeBeforeTheRedrawArrivesDropsTheRedraw) {
    RecordedTextures textures;
    std::unique_ptr<App> app = app_on_box_model(textures, true);
    CapabilityPage& page = *app->page();
    app->channel->send(
        DoneMessage{solved("x"), figures({"a"}), app->generation, true, page.serial});
    drain_results(*app);
    switch_theme(*app);
    std::function<void()> redraw = kept_workers().back();
    start_compute(*app);
    redraw();
    drain_results(*app);
    EXPECT_TRUE(page.figures_dark);
    EXPECT_TRUE(page.busy);
}

}  // namespace
}  // namespace ov::window
