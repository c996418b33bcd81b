// The operations that change which capability is shown and that start computations.
#include <imgui.h>

#include <algorithm>

#include "platform/worker_threads.h"
#include "shell/catalogue/catalogue.h"
#include "text/unicode_text.h"
#include "window/app_state.h"
#include "window/theme.h"
#include "window/window_fonts.h"

namespace ov::window {
namespace {

// The catalogue entry's name when there is one; otherwise the key with underscores turned to
// spaces, so "mass_flow" becomes "mass flow".
std::string title_of(std::string_view key, const CapData* data) {
    if (data) return data->name;
    std::string title(key);
    std::replace(title.begin(), title.end(), '_', ' ');
    return title;
}

// The name of the first topic in the model's index entry that lists `key`. It is empty when the
// model has no entry or no topic lists the key.
std::string topic_of(std::string_view model, std::string_view key) {
    const IndexModel* entry = shell::index_entry(model);
    if (!entry) return {};
    for (const IndexTopic& topic : entry->topics)
        for (const CapabilityTriple& cap : topic.caps)
            if (cap.key == key) return topic.name;
    return {};
}

// True for empty text and for text of white space only, since trimming leaves nothing of either.
bool blank(std::string_view text) {
    return trim_white_space(text).empty();
}

// Uses the shell's spawner when one is given, else a detached platform thread with the worker
// stack size.
void spawn(App& app, std::function<void()> body) {
    shell::ThreadSpawner spawner =
        app.services.spawn ? app.services.spawn : &platform::spawn_detached;
    // A thread that cannot be made is dropped silently: no message will come.
    (void)spawner(std::move(body), platform::kWorkerStackBytes);
}

}  // namespace

std::unique_ptr<App> create_app(WindowServices services, shell::LaunchOptions launch) {
    auto app = std::make_unique<App>();
    app->services = std::move(services);
    // The toolkit's theme is the default. A launch theme of "dark" or "light" overrides it, and
    // any other value leaves it.
    bool dark = app->services.toolkit_dark;
    if (launch.theme == "dark") dark = true;
    if (launch.theme == "light") dark = false;
    app->dark = dark;
    // Without a current ImGui context, as in state tests, `fonts` stays empty and only the theme
    // is applied.
    if (ImGuiContext* context = ImGui::GetCurrentContext())
        app->fonts = install_window_fonts(*context);
    apply_theme(app->themes, dark);
    // Warm-up runs on its own thread, and nothing here waits for it.
    spawn(*app, [] { warm_up(); });
    // When both are given, --ask wins and --open is ignored.
    if (launch.ask) {
        app->ask_text = std::move(*launch.ask);
        submit_question(*app);
    } else if (launch.open) {
        const std::string& open = *launch.open;
        // --open takes "model/key". With no slash the whole text is the model and the key is
        // empty, which opens the overview. With "environmental_engineering/x", page x opens and
        // computes.
        const std::size_t slash = open.find('/');
        const std::string_view model = std::string_view(open).substr(0, slash);
        const std::string_view key = slash == std::string::npos
                                         ? std::string_view()
                                         : std::string_view(open).substr(slash + 1);
        // Any other model is ignored, and an unknown key leaves the start screen as it was.
        if (model == kModelId) {
            if (!key.empty())
                open_capability(*app, kModelId, key, true);
            else
                app->screen = OverviewScreen{kModelId};
        }
    }
    return app;
}

bool open_capability(App& app, std::string_view model, std::string_view key, bool run_now) {
    if (model != kModelId) return false;
    std::optional<shell::CapabilityForm> form = shell::build_form(key);
    if (!form) return false;
    const shell::ModelEntry& entry = shell::model_entry();
    const CapData* data = nullptr;
    // The catalogue data is optional. Without it the title comes from the key and the header shows
    // no equation, purpose or conditions.
    if (auto found = shell::find_model_entry(entry.id))
        data = shell::find_cap_data(shell::model_doc(found->position), key);
    CapabilityPage page;
    page.key = std::string(key);
    page.title = title_of(key, data);
    page.topic = topic_of(model, key);
    page.form = std::move(*form);
    page.model = &entry;
    page.cap_data = data;
    page.figures_dark = app.dark;
    // Each page gets a fresh serial, so a result computed for an earlier page, even one with the
    // same key, is not applied to this one.
    page.serial = ++app.last_page_serial;
    app.screen = std::move(page);
    app.reveal_capability = CapabilityRef{kModelId, std::string(key)};
    // A page opened this way is not the question's reading. open_reading sets read_as again after
    // calling here.
    app.read_as.reset();
    app.scroll_to_top = true;
    if (run_now) start_compute(app);
    return true;
}

void start_compute(App& app) {
    CapabilityPage* page = app.page();
    if (!page) return;
    // Advancing the generation makes the result of any earlier compute still running stale.
    app.generation += 1;
    page->busy = true;
    // The worker gets copies of the channel pointer and the repaint request, never the App, which
    // belongs to the UI thread.
    std::shared_ptr<ResultChannel> channel = app.channel;
    std::function<void()> repaint = app.services.repaint;
    const std::uint64_t serial = page->serial;
    shell::ComputeJob job{page->model, page->form, app.generation, app.dark};
    shell::start_compute_worker(
        std::move(job),
        [channel, repaint, serial](shell::ComputeDone done) {
            channel->send(DoneMessage{std::move(done.outcome), std::move(done.figures),
                                      done.generation, done.dark, serial});
            if (repaint) repaint();
        },
        app.services.spawn);
}

void submit_question(App& app) {
    const std::string_view question = trim_white_space(app.ask_text);
    // A blank question does nothing: the previous outcome and page stay.
    if (question.empty()) return;
    std::variant<shell::AskOutcome, shell::NoReading> routed = shell::route_question(question);
    // When nothing was read, the last outcome is cleared and the no-reading card shows instead.
    // The open page is kept.
    if (auto* none = std::get_if<shell::NoReading>(&routed)) {
        app.ask_outcome.reset();
        app.no_reading = std::move(*none);
        return;
    }
    app.no_reading.reset();
    app.ask_outcome = std::move(std::get<shell::AskOutcome>(routed));
    const std::string model(app.ask_outcome->reading.model_id);
    const std::string key = app.ask_outcome->reading.key;
    open_reading(app, model, key);
}

void open_reading(App& app, std::string_view model, std::string_view key) {
    // Without a question outcome this is a plain open that computes the worked example.
    if (!app.ask_outcome) {
        open_capability(app, model, key, true);
        return;
    }
    const shell::AskOutcome reading = *app.ask_outcome;
    // `own` is true when the page is the question's own reading, not a rival picked from the
    // reading card.
    const bool own = reading.reading.model_id == model && reading.reading.key == key;
    // Opened without computing, so the question's values can go into the form first.
    const bool opened = open_capability(app, model, key, false);
    // read_as is set even when the open failed. reading_card_shown shows the card only when
    // read_as matches the page that is open.
    app.read_as =
        CapabilityRef{model == kModelId ? kModelId : std::string_view(), std::string(key)};
    CapabilityPage* page = app.page();
    if (!opened || !page) return;
    shell::CapabilityForm& form = page->form;

    // The question's target is taken only when the form lets the target change and has a row with
    // that symbol. Otherwise the form keeps its example target.
    if (form.target_mode && reading.target &&
        std::any_of(form.rows.begin(), form.rows.end(),
                    [&](const shell::InputRow& row) { return row.symbol == *reading.target; }))
        form.target = reading.target;
    const std::optional<std::string> target = form.target;
    auto is_target = [&](const shell::InputRow& row) { return target && row.symbol == *target; };
    // Matches a question input to a row by exact symbol name; the first match wins.
    auto input_for = [&](const shell::InputRow& row) -> const shell::ReadInput* {
        for (const shell::ReadInput& input : reading.inputs)
            if (input.name == row.symbol) return &input;
        return nullptr;
    };

    // A rival that shares no value with the question computes its worked example unchanged. The
    // question's own capability always takes the question's values, and a value the question did
    // not state is left blank rather than kept from the worked example.
    const bool any_match = std::any_of(
        form.rows.begin(), form.rows.end(),
        [&](const shell::InputRow& row) { return !is_target(row) && input_for(row) != nullptr; });
    if (!own && (form.rows.empty() || reading.inputs.empty() || !any_match)) {
        start_compute(app);
        return;
    }
    // Each non-target row takes the question's value or becomes blank. The unit is copied only
    // when the row's unit hint is neither empty nor "1", so such rows keep their unit text.
    for (shell::InputRow& row : form.rows) {
        if (is_target(row)) continue;
        if (const shell::ReadInput* input = input_for(row)) {
            row.value_text = input->value;
            if (!row.unit_hint.empty() && row.unit_hint != "1") row.unit_text = input->unit;
        } else {
            row.value_text.clear();
        }
    }

    // Finds the first required, non-target row left blank, in row order; it decides between
    // computing and asking for input.
    std::optional<std::string> missing;
    for (const shell::InputRow& row : form.rows)
        if (row.required && !is_target(row) && blank(row.value_text)) {
            missing = row.symbol;
            break;
        }
    // The question's own page computes when the question was answered. Otherwise nothing computes,
    // and focus goes to the first input the reading needs, or else to the first blank required
    // row.
    if (own) {
        if (reading.answered) {
            start_compute(app);
        } else {
            app.focus_input =
                !reading.needs.empty() ? std::optional(reading.needs.front()) : missing;
        }
        return;
    }
    // A rival that shares values computes only once every required row has a value.
    if (!missing)
        start_compute(app);
    else
        app.focus_input = missing;
}

void switch_theme(App& app) {
    app.dark = !app.dark;
    apply_theme(app.themes, app.dark);
    CapabilityPage* page = app.page();
    // Nothing is re-rendered without figures or when they already match the new theme; the theme
    // itself has been applied already.
    if (!page || page->figures.empty() || page->figures_dark == app.dark) return;
    std::vector<shell::FigureImage> copies;
    // The figures are copied out so the worker never touches the page, which may be replaced while
    // it runs.
    for (const PageFigure& shown : page->figures) copies.push_back(shown.figure);
    std::shared_ptr<ResultChannel> channel = app.channel;
    std::function<void()> repaint = app.services.repaint;
    // The current generation and serial go with the message, so figures re-rendered for a page
    // that was since recomputed or replaced are dropped.
    const std::uint64_t generation = app.generation, serial = page->serial;
    const bool dark = app.dark;
    spawn(app, [channel, repaint, copies = std::move(copies), generation, dark, serial]() mutable {
        channel->send(
            FiguresMessage{rerender_figures(std::move(copies), dark), generation, dark, serial});
        if (repaint) repaint();
    });
}

}  // namespace ov::window
