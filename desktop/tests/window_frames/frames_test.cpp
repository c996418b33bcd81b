// Whole frames of the window in a windowless ImGui context, driven with synthetic keys and clicks.
#include <gtest/gtest.h>

#include "fonts/install_fonts.h"
#include "harness/headless_window.h"
#include "shell/search/search_model.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

using testing::HeadlessGui;
using testing::kept_workers;
using testing::press;
using testing::RecordedTextures;
using testing::test_services;

// The ID is looked up through the side window's own ID stack, so it matches the search box only
// once that window exists. Before the first frame it returns 0, which is also ImGui's value for no
// active item.
ImGuiID search_box_id() {
    // The side panel's search box, as ImGui names it inside its window.
    ImGuiWindow* side = ImGui::FindWindowByName("##side");
    return side ? side->GetID("##search") : 0;
}

TEST(Frames, CtrlKPutsTheFocusInTheSearchBox) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    // A first frame creates the panels, so the search box exists and its ID can be compared
    // against the active one.
    gui.frame(*app);
    EXPECT_NE(ImGui::GetActiveID(), search_box_id());
    // The shortcut's request is already consumed by the end of the frame that saw the key, which
    // is why focus_search reads false here. The box only becomes active in the following frame.
    gui.frame(*app, {press(ui::kKeyK, true)});
    EXPECT_FALSE(app->focus_search);
    gui.frame(*app);
    EXPECT_EQ(ImGui::GetActiveID(), search_box_id());
    EXPECT_TRUE(app->search_text.empty());  // no "k" typed
}

TEST(Frames, ArrowsMoveTheHighlightWithinTheHitsAndEscEmptiesTheBox) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    app->search_text = "settling";
    const std::size_t hits = shell::search_model(app->search_text, 60).size();
    ASSERT_GE(hits, 2u);
    gui.frame(*app);
    gui.frame(*app, {press(ui::kKeyK, true)});
    gui.frame(*app);
    // Pressing Down three more times than there are hits shows that the highlight stops at the
    // last hit rather than wrapping: with 5 hits, 8 presses leave selection at 4.
    for (std::size_t i = 0; i < hits + 3; ++i) gui.frame(*app, {press(ui::kKeyDown)});
    EXPECT_EQ(app->selection, hits - 1);
    gui.frame(*app, {press(ui::kKeyUp)});
    EXPECT_EQ(app->selection, hits - 2);
    // The same overshoot upwards shows the highlight stops at index 0 and never wraps to the end.
    for (std::size_t i = 0; i < hits + 3; ++i) gui.frame(*app, {press(ui::kKeyUp)});
    EXPECT_EQ(app->selection, 0u);
    gui.frame(*app, {press(ui::kKeyEscape)});
    EXPECT_TRUE(app->search_text.empty());
}

TEST(Frames, EnterInTheSearchBoxOpensTheHighlightedHitAndComputes) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    app->search_text = "settling";
    const std::vector<shell::SearchHit> hits = shell::search_model(app->search_text, 60);
    ASSERT_GE(hits.size(), 2u);
    gui.frame(*app);
    gui.frame(*app, {press(ui::kKeyK, true)});
    gui.frame(*app);
    // One Down moves the highlight from the first hit to index 1, so Enter is expected to open
    // hits[1] rather than the top hit.
    gui.frame(*app, {press(ui::kKeyDown)});
    gui.frame(*app, {press(ui::kKeyEnter)});
    ASSERT_NE(app->page(), nullptr);
    EXPECT_EQ(app->page()->key, hits[1].key);
    EXPECT_TRUE(app->page()->busy);
    // generation counts the computations started, so 1 means Enter opened the page and started
    // exactly one computation.
    EXPECT_EQ(app->generation, 1u);
}

TEST(Frames, EnterOnAPageComputesOnceAndNotAgainWhileBusy) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    // Opened with false, the page starts no computation, so generation stays 0 until a key asks
    // for one.
    open_capability(*app, kModelId, "enveng_box_model", false);
    gui.frame(*app);
    // Two Enter events arrive in one frame, the second built with press's third argument, yet only
    // one computation starts. The next frame's Enter then finds the page busy and starts none.
    gui.frame(*app, {press(ui::kKeyEnter), press(ui::kKeyEnter, false, true)});
    EXPECT_EQ(app->generation, 1u);
    EXPECT_TRUE(app->page()->busy);
    gui.frame(*app, {press(ui::kKeyEnter, false, true)});
    EXPECT_EQ(app->generation, 1u);
}

TEST(Frames, EnterInAFieldComputesWithTheTypedValue) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    // Asked for before the window's first frame, as a question on the command line does.
    open_capability(*app, kModelId, "enveng_box_model", false);
    // Asks for the field of symbol L. The '2' typed below lands in rows[1], so that row is L's.
    app->focus_input = "L";
    gui.frame(*app);  // the panels appear
    gui.frame(*app);  // the page asks for the focus
    gui.frame(*app);  // the field takes it
    EXPECT_FALSE(app->focus_input.has_value());
    ImGui::GetIO().AddInputCharacter(
        '2');  // the focused field's text is selected: typing replaces it
    // The character is applied during this frame. Enter must come in a later frame so the
    // computation reads the form already holding "2".
    gui.frame(*app);
    gui.frame(*app, {press(ui::kKeyEnter)});
    EXPECT_EQ(app->generation, 1u);
    EXPECT_EQ(app->page()->form.rows[1].value_text, "2");
}

TEST(Frames, ResetRestoresTheWorkedExampleAndComputesIt) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    open_capability(*app, kModelId, "enveng_box_model", false);
    shell::CapabilityForm& form = app->page()->form;
    // A copy taken straight after opening holds the worked example, the baseline that Reset must
    // restore exactly.
    const shell::CapabilityForm example = form;
    // A changed value, a changed unit and a blanked value together cover each kind of row text
    // that Reset has to put back.
    form.rows[0].value_text = "7";
    form.rows[0].unit_text = "g/(m^2*s)";
    form.rows[1].value_text.clear();
    gui.frame(*app);
    // The second frame lays out the page's buttons, so click can find "reset" by name.
    gui.frame(*app);
    ASSERT_TRUE(gui.click(*app, "reset"));
    EXPECT_EQ(app->page()->form, example);
    // Reset also starts a computation of the restored example, moving generation from 0 to 1.
    EXPECT_EQ(app->generation, 1u);
    EXPECT_TRUE(app->page()->busy);
}

TEST(Frames, CopyPutsTheExactValueAndItsUnitOnTheClipboard) {
    HeadlessGui gui;
    RecordedTextures textures;
    std::unique_ptr<App> app = create_app(test_services(&textures), {});
    open_capability(*app, kModelId, "enveng_box_model", true);
    // Opened with true, the page starts its worked example on a kept worker. Index 0 is the
    // warm-up thread, so index 1 runs the computation here, on the test's thread.
    kept_workers()[1]();  // the worked example, computed on this thread
    gui.frame(*app);
    ASSERT_TRUE(app->page()->outcome.has_value());
    const shell::OutcomeValue& c = app->page()->outcome->values.at(0);
    ASSERT_FALSE(c.unit.empty());
    // The central panel scrolls: bring the outcome into view first.
    ImGui::SetScrollY(ImGui::FindWindowByName("##central"), 400.0f);
    gui.frame(*app);
    // The clipboard is cleared first, so a value left by an earlier test cannot satisfy the check.
    HeadlessGui::clipboard().clear();
    ASSERT_TRUE(gui.click(*app, "copy:" + c.name));
    // The copied text is the exact value, one space, then the unit.
    EXPECT_EQ(HeadlessGui::clipboard(), c.exact + " " + c.unit);
    // The exact and displayed texts must differ, otherwise copying the drawn text would pass the
    // check as well.
    EXPECT_NE(c.exact, c.display);
}

TEST(Frames, ThePagesOfTheWindowDrawInBothThemes) {
    HeadlessGui gui;
    RecordedTextures textures;
    // The options are open, theme and ask in that order, so this window starts in the light theme.
    std::unique_ptr<App> app = create_app(test_services(&textures), {{}, "light", {}});
    gui.frame(*app);  // the start screen's overview
    open_capability(*app, kModelId, "enveng_box_model", true);
    kept_workers()[1]();
    gui.frame(*app);
    EXPECT_FALSE(app->page()->figures.empty());
    // A question no capability reads, which leaves the ask path in its no-reading state for the
    // frames that follow.
    app->ask_text = "zzqx vvwy";
    submit_question(*app);
    app->about_open = true;
    gui.frame(*app);
    // The switch flips light to dark. The frame after it draws every page again in the other
    // theme.
    ASSERT_TRUE(gui.click(*app, "theme"));
    EXPECT_TRUE(app->dark);
    gui.frame(*app);
    // The About window stays open across the theme change.
    EXPECT_TRUE(app->about_open);
    ASSERT_TRUE(gui.click(*app, "overview"));
    EXPECT_TRUE(std::holds_alternative<OverviewScreen>(app->screen));
}

// Whether the last frame drew this glyph: a quad of the draw data samples its corner of the atlas.
bool glyph_drawn(const ImFontGlyph& glyph) {
    // Every vertex of every draw list is checked for an exact match with the glyph's top-left UV,
    // so any quad sampling that atlas corner counts as the glyph.
    for (const ImDrawList* list : ImGui::GetDrawData()->CmdLists)
        for (const ImDrawVert& v : list->VtxBuffer)
            if (v.uv.x == glyph.U0 && v.uv.y == glyph.V0) return true;
    return false;
}

TEST(Frames, TypedCharactersAreDrawnFromTheFacesAndAnUnheldOneAsTheFallbackGlyph) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    gui.frame(*app);
    gui.frame(*app);
    // The ask box must be focused by the click before the typed characters reach it.
    ASSERT_TRUE(gui.click(*app, "ask"));
    const std::string typed = "\xd0\x96\xd0\xb8\xd0\xb7\xd0\xbd\xd1\x8c \xe2\x82\xac \xe2\x85\x93 \xe4\xb8\x80";
    gui.type(typed);  // "Жизнь € ⅓" and U+4E00, which no face of the program holds
    gui.frame(*app);
    // The text is stored byte for byte as typed, including the character no face holds.
    EXPECT_EQ(app->ask_text, typed);

    // The ask box draws Body text in the proportional family: DejaVu Sans.
    ImFont* font = shell::installed_families(*ImGui::GetCurrentContext()).proportional;
    // The font is baked at the style's base size, the size the ask box is expected to draw in.
    // Only at that size do the glyph UVs match the ones in the draw data.
    ImFontBaked* baked = font->GetFontBaked(ImGui::GetStyle().FontSizeBase);
    for (char32_t c : {U'Ж', U'и', U'з', U'н', U'ь', U'€', U'⅓'}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        // The NoFallback lookup returns null for a character the baked font lacks, so a non-null
        // result proves some face holds it.
        const ImFontGlyph* glyph = baked->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr);
        // The glyph's source index is mapped back to the face it came from, which must be the sans
        // face for each of these characters.
        EXPECT_EQ(shell::source_face(*font, static_cast<int>(glyph->SourceIdx)), "sans");
        EXPECT_TRUE(glyph_drawn(*glyph));
    }
    // No face holds U+4E00, so the lookup without fallback finds nothing.
    EXPECT_EQ(baked->FindGlyphNoFallback(static_cast<ImWchar>(U'\u4E00')), nullptr);
    // The ordinary lookup substitutes the font's fallback glyph, and that glyph is what the frame
    // must have drawn in its place.
    const ImFontGlyph* fallback = baked->FindGlyph(static_cast<ImWchar>(U'\u4E00'));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Codepoint, font->FallbackChar);
    EXPECT_TRUE(glyph_drawn(*fallback));
}

}  // namespace
}  // namespace ov::window
