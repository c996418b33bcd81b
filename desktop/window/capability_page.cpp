// The central column: the no-reading card, then the model overview or the open capability's page
// (reading card, header, form, outcome, explanation, figures), then what the user asked for.
#include <imgui_internal.h>

#include <algorithm>

#include "catalogue/math_tree.h"
#include "json/json_write.h"
#include "shell/catalogue/catalogue.h"
#include "text/unicode_text.h"
#include "ui/card_frame.h"
#include "ui/flow_row.h"
#include "ui/item_rects.h"
#include "window/frame.h"
#include "window/layout_rules.h"
#include "window/other_readings.h"

namespace ov::window {
namespace {

using Choice = std::optional<std::pair<std::string, std::string>>;  // (model id, key)

// Makes a vertical gap of `height` in all, counting the item spacing ImGui adds after the dummy.
// With a spacing of 4, space(10) makes a 6-pixel dummy. A gap smaller than the spacing still gets
// the full spacing.
void space(float height) {
    ImGui::Dummy(ImVec2(0, std::max(height - ImGui::GetStyle().ItemSpacing.y, 0.0f)));
}

// Links in a wrapped row after a caption.
void link_row(Frame& frame, std::string_view caption,
              const std::vector<const shell::SearchHit*>& hits, std::string_view page_model,
              Choice& chosen, std::string_view id_prefix) {
    ui::FlowRow row;
    ImFont* small = frame.font(kSmall);
    row.next(ui::text_width(caption, small, kSmall.size));
    ui::rich_text({frame.run(std::string(caption), kSmall, frame.palette.muted)}, 0);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const shell::SearchHit& hit = *hits[i];
        // The model's display name is added only to hits from a model other than the page's. An
        // empty page_model, as on the no-reading card, adds it to every hit.
        const std::string text = !page_model.empty() && hit.model_id == page_model
                                     ? hit.title
                                     : hit.title + " (" + hit.model_display + ")";
        row.next(ui::text_width(text, frame.font(kBody), kBody.size));
        // Ids are the prefix plus the hit's index, so rows with different prefixes never share
        // ids. A click only records the hit's model and key for the caller to act on after
        // drawing.
        if (frame.link(std::string(id_prefix) + std::to_string(i), text))
            chosen = std::make_pair(std::string(hit.model_id), hit.key);
    }
}

// Called only while app.no_reading is set.
void no_reading_card(Frame& frame, Choice& clicked) {
    App& app = frame.app;
    card_begin(frame);
    frame.text("Not read", kBodyBold);
    frame.text("Your question: " + std::string(trim_white_space(app.ask_text)), kItalic,
               frame.palette.muted);
    frame.text(app.no_reading->message, kBody, frame.palette.red);
    if (!app.no_reading->closest.empty()) {
        std::vector<const shell::SearchHit*> hits;
        for (const shell::SearchHit& hit : app.no_reading->closest) hits.push_back(&hit);
        // No page model is given, so every closest hit shows its model's name.
        link_row(frame, "Closest capabilities:", hits, {}, clicked, "closest:");
    }
    card_end();
}

// The card is shown only when read_as names this very page and that page is the question's reading
// or one of its alternatives. open_capability clears read_as, so a page opened any other way has
// no card.
bool reading_card_shown(const App& app, const CapabilityPage& page) {
    if (!app.read_as || !app.ask_outcome) return false;
    const std::string_view model = page.model->id;
    if (app.read_as->first != model || app.read_as->second != page.key) return false;
    const shell::AskOutcome& r = *app.ask_outcome;
    if (r.reading.model_id == model && r.reading.key == page.key) return true;
    return std::any_of(
        r.alternatives.begin(), r.alternatives.end(),
        [&](const shell::SearchHit& h) { return h.model_id == model && h.key == page.key; });
}

// Expects ask_outcome to be set; the caller checks reading_card_shown first.
void reading_card(Frame& frame, const CapabilityPage& page, Choice& chosen) {
    const App& app = frame.app;
    const shell::AskOutcome& r = *app.ask_outcome;
    const std::string_view model = page.model->id;
    const bool own = r.reading.model_id == model && r.reading.key == page.key;
    card_begin(frame);
    std::vector<ui::TextRun> runs{frame.run("Read as: ", kBodyBold),
                                  frame.run(page.title, kBodyBold, frame.palette.accent)};
    // A rival page is marked as the user's choice rather than the question's reading.
    if (!own) runs.push_back(frame.run("  (your choice)", kSmall, frame.palette.muted));
    ui::rich_text(runs, ImGui::GetContentRegionAvail().x);
    frame.text("Your question: " + std::string(trim_white_space(app.ask_text)), kItalic,
               frame.palette.muted);
    // The router's message shows only on the question's own page, and only when the question was
    // not answered.
    if (own && !r.answered && !r.message.empty()) frame.text(r.message, kBody, frame.palette.red);
    // Lists the question's values as "name = value unit", for example "Q = 3 m3/s, t = 2 h"; an
    // empty unit is left out.
    if (own && !r.inputs.empty()) {
        std::string line = "Read from the question: ";
        for (std::size_t i = 0; i < r.inputs.size(); ++i) {
            if (i) line += ", ";
            line += r.inputs[i].name + " = " + r.inputs[i].value;
            if (!r.inputs[i].unit.empty()) line += " " + r.inputs[i].unit;
        }
        frame.text(line, kBody, frame.palette.muted);
    }
    // The other readings are collected first, so the row is drawn only when there is at least one.
    OtherReadings walk{&r.reading, r.alternatives, model, page.key};
    std::vector<const shell::SearchHit*> others;
    while (const shell::SearchHit* hit = next_other_reading(walk)) others.push_back(hit);
    if (!others.empty()) link_row(frame, "Or read as:", others, model, chosen, "reading:");
    card_end();
}

void header_card(Frame& frame, const CapabilityPage& page) {
    card_begin(frame);
    // When the index has no entry for the model, the model's id is shown as its name.
    const IndexModel* entry = shell::index_entry(page.model->id);
    const std::string display = entry ? entry->display : std::string(page.model->id);
    frame.text(display + " \xc2\xb7 " + page.topic, {Family::Bold, 11.5f}, frame.palette.muted);
    frame.text(page.title, {Family::Bold, 24.0f});
    if (const CapData* data = page.cap_data) {
        // The equation box appears when the data has a math tree or a non-empty equation text.
        if (data->math || !data->eq.empty()) {
            space(4);
            ui::begin_card({.fill = frame.palette.surface_alt,
                            .stroke = frame.palette.border,
                            .stroke_width = 1,
                            .margin = {14, 14, 10, 10},
                            .rounding = 8});
            draw_math_tree(frame, *data);
            ui::end_card();
        }
        if (!data->purpose.empty()) {
            space(4);
            frame.text(data->purpose, kBody);
        }
        if (!data->conditions.empty()) {
            space(4);
            label_row(frame, "Holds when");
            for (std::size_t i = 0; i < data->conditions.size(); ++i) {
                // A condition is typeset from its math tree only when a tree exists at the same
                // index and passes check_math_tree. Otherwise typeset_condition gets no tree.
                const JsonValue* tree = nullptr;
                if (i < data->cond_math.size() && data->cond_math[i] &&
                    check_math_tree(*data->cond_math[i]).ok())
                    tree = &*data->cond_math[i];
                typeset_condition(frame, data->conditions[i], tree);
            }
        }
    }
    card_end();
}

void figure_card(Frame& frame, const PageFigure& shown) {
    ui::begin_card({.fill = frame.palette.surface,
                    .stroke = frame.palette.border,
                    .stroke_width = 1,
                    .margin = {16, 16, 16, 16},
                    .rounding = 10});
    frame.text(shown.figure.title, {Family::Bold, 15.0f});
    if (shown.texture) {
        const float tw = static_cast<float>(shown.texture->width);
        const float th = static_cast<float>(shown.texture->height);
        const float available = ImGui::GetContentRegionAvail().x;
        // The figure is shown at most 0.8 times the texture's pixel width, and never wider than
        // the column. A 1000-pixel texture in a 900-wide column gets w = 800 and a 50-pixel indent
        // to centre it. The height keeps the aspect ratio.
        const float w = std::min(available, 0.5f * tw * 1.6f);
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max((available - w) * 0.5f, 0.0f));
        // A texture not uploaded yet is not drawn; the figure's place stays empty meanwhile.
        if (shown.texture->ready())
            ImGui::Image(ImTextureRef(shown.texture->id()), ImVec2(w, w * th / tw));
        else
            ImGui::Dummy(ImVec2(w, w * th / tw));
    } else {
        frame.text("This figure could not be drawn.", kBody, frame.palette.red);
    }
    if (!shown.figure.caption.empty())
        frame.text(shown.figure.caption, kSmall, frame.palette.muted);
    ui::end_card();
}

void figures(Frame& frame, const CapabilityPage& page) {
    if (!page.figures.empty()) {
        label_row(frame, "Figures for these inputs");
        // Figures go into tables of per_row columns, one table per row. Each table's id carries
        // its first index, so tables never share an id.
        const std::size_t per_row = figures_per_row(ImGui::GetContentRegionAvail().x);
        for (std::size_t i = 0; i < page.figures.size(); i += per_row) {
            if (ImGui::BeginTable(("##figures" + std::to_string(i)).c_str(),
                                  static_cast<int>(per_row))) {
                for (std::size_t j = i; j < std::min(i + per_row, page.figures.size()); ++j) {
                    ImGui::TableNextColumn();
                    figure_card(frame, page.figures[j]);
                }
                ImGui::EndTable();
            }
            space(8);
        }
    } else if (page.outcome && page.outcome->solved && !page.busy) {
        frame.text("No figure is drawn for these inputs.", kSmall, frame.palette.muted);
    }
}

// Restores every row's value and unit, and the target, to the worked example's.
void reset_form(shell::CapabilityForm& form) {
    for (shell::InputRow& row : form.rows) {
        row.value_text = row.example_value;
        row.unit_text = row.example_unit;
    }
    form.target = form.example_target;
}

}  // namespace

// The page's standard card; card_end closes it and leaves a 10-pixel gap below.
void card_begin(Frame& frame) {
    ui::begin_card({.fill = frame.palette.surface,
                    .stroke = frame.palette.border,
                    .stroke_width = 1,
                    .margin = {16, 16, 16, 16},
                    .rounding = 10});
}

void card_end() {
    ui::end_card();
    space(10);
}

void label_row(Frame& frame, std::string_view text) {
    frame.text(text, {Family::Bold, 11.5f}, frame.palette.muted);
}

void capability_page(Frame& frame, float width) {
    App& app = frame.app;
    (void)width;
    // The no-reading card comes above whatever screen is shown. A click on a closest capability
    // clears the card and opens that page with a compute.
    if (app.no_reading) {
        Choice clicked;
        no_reading_card(frame, clicked);
        if (clicked) {
            app.no_reading.reset();
            open_capability(app, clicked->first, clicked->second, true);
        }
    }
    // The start screen shows the carried model's overview, the same as an overview screen for it.
    if (std::holds_alternative<StartScreen>(app.screen)) {
        model_overview(frame, kModelId);
        space(24);
        return;
    }
    if (auto* overview = std::get_if<OverviewScreen>(&app.screen)) {
        model_overview(frame, overview->model);
        space(24);
        return;
    }
    // Screen has three alternatives and the other two returned above, so page() is not null here.
    CapabilityPage& page = *app.page();
    // A panel appearing in this frame cannot take a keyboard focus request yet (ImGui drops it):
    // the request waits for the next frame.
    std::optional<std::string> focus;
    if (!ImGui::IsWindowAppearing()) {
        // The request is taken out and cleared, so it is acted on once.
        focus = std::move(app.focus_input);
        app.focus_input.reset();
    }
    Choice chosen;
    if (reading_card_shown(app, page)) reading_card(frame, page, chosen);
    header_card(frame, page);
    // The form reports button presses instead of acting on them, so the page does not change while
    // it is being drawn.
    FormRequests requests;
    card_begin(frame);
    input_form(frame, page, focus, requests);
    card_end();
    if (page.outcome) {
        card_begin(frame);
        outcome_block(frame, *page.outcome);
        card_end();
        // The explanation card needs both a solved outcome and an explanation.
        if (page.outcome->solved && page.outcome->explanation) {
            card_begin(frame);
            frame.text("What this means", {Family::Bold, 17.0f});
            frame.text(*page.outcome->explanation, kBody);
            card_end();
        }
    }
    figures(frame, page);
    // Reset comes before compute, so a reset computes with the worked example's values.
    if (requests.reset) reset_form(page.form);
    if (requests.compute || requests.reset) start_compute(app);
    // This comes last because opening a page replaces app.screen and destroys the CapabilityPage
    // that `page` refers to.
    if (chosen) open_reading(app, chosen->first, chosen->second);
    space(24);
}

}  // namespace ov::window
