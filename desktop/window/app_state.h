#pragma once
// The window's whole state, owned by the UI thread: what the central panel shows, the texts of the
// ask and search boxes, the last question's reading, and the counters that decide whether a
// worker's result still belongs on screen.
//
// A result is applied only when it carries the App's current generation (advanced by each Compute)
// and the serial of the page that is open (every page opened gets a new one), so a computation of
// one page never lands on another page opened meanwhile without computing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "shell/cli/command_line.h"
#include "shell/compute/compute_job.h"
#include "shell/compute/compute_outcome.h"
#include "shell/figures/figure_image.h"
#include "shell/form/capability_form.h"
#include "shell/search/route_question.h"
#include "ui/texture.h"
#include "window/result_channel.h"
#include "window/theme.h"
#include "window/window_fonts.h"

namespace ov {
struct CapData;
}  // namespace ov
namespace ov::shell {
struct ModelEntry;
}  // namespace ov::shell

namespace ov::window {

inline constexpr std::string_view kModelId = "environmental_engineering";

// What the window's shell provides: the repaint request (callable from any thread), the thread
// spawner (null: 64 MiB detached threads), the texture maker and the toolkit's own theme.
struct WindowServices {
    std::function<void()> repaint;
    shell::ThreadSpawner spawn = nullptr;
    ui::TextureFactory* textures = nullptr;
    bool toolkit_dark = true;
};

// A figure as a page shows it: the figure's texts and SVG and, when it has pixels, their texture,
// which holds the pixels themselves.
struct PageFigure {
    shell::FigureImage figure;
    std::unique_ptr<ui::Texture> texture;
};

struct CapabilityPage {
    std::string key;
    std::string title;
    std::string topic;
    shell::CapabilityForm form;
    std::vector<PageFigure> figures;
    std::optional<shell::ComputeOutcome> outcome;
    const shell::ModelEntry* model = nullptr;
    const CapData* cap_data = nullptr;
    bool figures_dark = false;
    bool busy = false;
    std::uint64_t serial = 0;
};

struct StartScreen {};
struct OverviewScreen {
    std::string_view model;
};
using Screen = std::variant<StartScreen, OverviewScreen, CapabilityPage>;

using CapabilityRef = std::pair<std::string_view, std::string>;  // (model id, key)

struct App {
    Screen screen = StartScreen{};
    std::shared_ptr<ResultChannel> channel = std::make_shared<ResultChannel>();
    std::string search_text;
    std::string ask_text;
    std::optional<shell::AskOutcome> ask_outcome;
    std::optional<shell::NoReading> no_reading;
    std::optional<std::string> focus_input;
    std::optional<CapabilityRef> read_as;
    std::optional<CapabilityRef> reveal_capability;
    std::size_t selection = 0;
    std::uint64_t generation = 0;
    bool dark = true;
    ThemeStyles themes;  // both themes' looks; `dark` says which is in use
    bool focus_search = false;
    bool about_open = false;
    bool scroll_to_top = false;

    std::uint64_t last_page_serial = 0;
    float side_width = 330.0f;
    WindowServices services;
    std::optional<WindowFonts> fonts;  // none without an ImGui context (state tests)

    CapabilityPage* page() { return std::get_if<CapabilityPage>(&screen); }
};

// Builds the App from the command line: fonts and theme (when an ImGui context is current), the
// warm-up thread, then the question of --ask, else the page or overview of --open.
std::unique_ptr<App> create_app(WindowServices services, shell::LaunchOptions launch);

// Opens a capability page of the carried model; false (and nothing changed) for another model or
// an unknown key. `run_now` computes the worked example at once.
bool open_capability(App& app, std::string_view model, std::string_view key, bool run_now);
// Opens the capability a question was read as (or one of its rivals), with the question's values.
void open_reading(App& app, std::string_view model, std::string_view key);
// Reads the ask box's text as a question.
void submit_question(App& app);
// Starts a worker for the open page's form; nothing without a page.
void start_compute(App& app);
// The theme switch: flips the theme, applies it, and re-renders the page's figures when they were
// drawn for the other theme.
void switch_theme(App& app);

// Applies every waiting worker result that still belongs to the open page.
void drain_results(App& app);

// The worker bodies.
void warm_up();
// Builds what the first page needs (the model, and the catalogue document its pages describe
// capabilities with) while the window system opens the window.
void preload_first_page();
std::vector<shell::FigureImage> rerender_figures(std::vector<shell::FigureImage> figures,
                                                 bool dark);

}  // namespace ov::window
