// The window-wide keys: Ctrl+K, Ctrl+Enter and a plain Enter on a page.
#include <gtest/gtest.h>

#include "harness/headless_window.h"
#include "window/frame_update.h"

namespace ov::window {
namespace {

using testing::press;
using testing::test_services;

// Enter, keypad Enter or Shift+Enter computes only on a page with no field focused, and at most
// once a frame. Held repeats alone never compute while the page is busy. Ctrl+Enter computes even
// with a field focused, and even while busy when freshly pressed. The overview computes nothing,
// and Ctrl+K only asks for the search focus.
TEST(Shortcuts, EnterComputesAtMostOnceAFrameAndNeverWhileBusyFromAHeldKey) {
    struct Case {
        const char* name;
        bool page;
        bool busy;
        bool any_focus;
        std::vector<ui::KeyPress> presses;
        std::uint64_t computations;
        bool focus_search;
    };
    const ui::KeyPress enter = press(ui::kKeyEnter), held = press(ui::kKeyEnter, false, true);
    const ui::KeyPress ctrl_enter = press(ui::kKeyEnter, true),
                       ctrl_held = press(ui::kKeyEnter, true, true);
    const Case cases[] = {
        {"Enter on a page", true, false, false, {enter}, 1, false},
        {"a held Enter: many presses, one computation",
         true,
         false,
         false,
         {enter, held, held, held},
         1,
         false},
        {"a held Enter while busy", true, true, false, {held, held}, 0, false},
        {"Enter while a field has the focus", true, false, true, {enter}, 0, false},
        {"Enter on the overview", false, false, false, {enter}, 0, false},
        {"the keypad's Enter", true, false, false, {press(ui::kKeyKeypadEnter)}, 1, false},
        {"Shift+Enter", true, false, false, {{ui::kKeyEnter, false, true, false, false}}, 1, false},
        {"Ctrl+Enter in a field", true, false, true, {ctrl_enter, ctrl_held}, 1, false},
        {"Ctrl+Enter while busy", true, true, true, {ctrl_enter}, 1, false},
        {"a held Ctrl+Enter while busy", true, true, false, {ctrl_held, ctrl_held}, 0, false},
        {"Ctrl+Enter on the overview", false, false, false, {ctrl_enter}, 0, false},
        {"Ctrl+K", true, false, false, {press(ui::kKeyK, true)}, 0, true},
        {"K alone", true, false, false, {press(ui::kKeyK)}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The generation starts at 0 because the page is opened without computing, so it counts
        // the computations the shortcuts started.
        std::unique_ptr<App> app = create_app(test_services(), {});
        if (c.page) {
            open_capability(*app, kModelId, "enveng_box_model", false);
            app->page()->busy = c.busy;
        } else {
            app->screen = OverviewScreen{kModelId};
        }
        // handle_shortcuts consumes from this frame's presses, and the assertions below inspect
        // what it left in them.
        ui::FramePresses presses(c.presses);
        handle_shortcuts(*app, presses, c.any_focus);
        EXPECT_EQ(app->generation, c.computations);
        EXPECT_EQ(app->focus_search, c.focus_search);
        // The chords are taken out of the frame; plain presses stay for the widgets.
        EXPECT_EQ(presses.count(ui::kKeyK, ui::Chord::Ctrl), 0u);
        EXPECT_EQ(presses.count(ui::kKeyEnter, ui::Chord::Ctrl), 0u);
    }
}

}  // namespace
}  // namespace ov::window
