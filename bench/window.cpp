// The window's costs.
//
// In a windowless ImGui context (no OpenGL; textures are records), on the UI thread:
//   - BM_StartToFirstFrame: create_app on the box-model page and its first frame (fonts, theme,
//     page, the first glyphs);
//   - BM_FrameOfThePageWithTheMostFigures: one frame of a page showing four figures.
//
// With OpenGL, in a virtual X display of its own (Xvfb, xdotool; skipped without them):
//   - BM_ProgramUnderXvfb: the real program, a fresh process each time, watched from outside:
//     process start to its first frame in Xvfb's screen file, its resident memory with the
//     box-model page open, and how long a key typed into the ask box takes to show (a character
//     drawn before, and one no text has used yet). OV_WINDOW_PROGRAM names another build of the
//     program to measure instead (the one beside this benchmark by default).
//   - BM_FrameAfterTypingACharacter: the window's own frames (run_window's steps), timed from
//     the start of the frame to the end of its swap, after typing into the ask box a character no
//     text has used yet (its glyph is rasterised and uploaded in that frame) or one drawn before.
//
//   build/bin/bench-window                                   # all of them
//   OV_WINDOW_PROGRAM=/other/build/bin/orvane-environmental-engineering build/bin/bench-window
//       --benchmark_filter=Program                           # (one command line)
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "math_imgui/windowless_context.h"
#include "program_under_xvfb.h"
#include "shell/catalogue/catalogue.h"
#include "shell/compute/compute_job.h"
#include "ui/item_rects.h"
#include "window/app_state.h"
#include "window/frame_update.h"
#include "window/open_window.h"

namespace {

using namespace ov;

class RecordTexture final : public ui::Texture {
  public:
    ImTextureID id() const override { return 1; }
};

class RecordTextures final : public ui::TextureFactory {
  public:
    std::unique_ptr<ui::Texture> make(std::string_view, std::shared_ptr<const void>,
                                      const std::uint8_t*, std::uint32_t w,
                                      std::uint32_t h) override {
        auto texture = std::make_unique<RecordTexture>();
        texture->width = w;
        texture->height = h;
        return texture;
    }
};

// Workers are not started: the benchmark applies results itself.
ov::Checked<void> no_thread(std::function<void()>, std::size_t) {
    return {};
}

struct Gui {
    math::WindowlessContext context;
    void frame(window::App& app) {
        ImGui::NewFrame();
        window::update(app, {});
        ImGui::Render();
        math::accept_texture_requests();
    }
};

window::WindowServices services(ui::TextureFactory* textures) {
    window::WindowServices s;
    s.spawn = &no_thread;
    s.textures = textures;
    return s;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    RecordTextures textures;
    for (auto _ : state) {
        Gui gui;
        std::unique_ptr<window::App> app = window::create_app(
            services(&textures), {"environmental_engineering/enveng_box_model", "light", {}});
        gui.frame(*app);
        benchmark::DoNotOptimize(app.get());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first capability of the catalogue whose worked example gives the most figures (an answer
// has four at most).
std::optional<shell::ComputeDone> most_figures(std::string& key) {
    std::optional<shell::ComputeDone> best;
    for (const IndexTopic& topic : shell::index_entry(window::kModelId)->topics)
        for (const CapabilityTriple& cap : topic.caps) {
            shell::ComputeDone done = shell::compute_worker(
                {&shell::model_entry(), *shell::build_form(cap.key), 1, false});
            if (!best || done.figures.size() > best->figures.size()) {
                key = cap.key;
                best = std::move(done);
                if (best->figures.size() == 4) return best;
            }
        }
    return best;
}

void BM_FrameOfThePageWithTheMostFigures(benchmark::State& state) {
    RecordTextures textures;
    Gui gui;
    std::unique_ptr<window::App> app = window::create_app(services(&textures), {{}, "light", {}});
    std::string key;
    std::optional<shell::ComputeDone> done = most_figures(key);
    window::open_capability(*app, window::kModelId, key, true);
    app->channel->send(window::DoneMessage{std::move(done->outcome), std::move(done->figures),
                                           app->generation, false, app->page()->serial});
    gui.frame(*app);
    gui.frame(*app);
    state.SetLabel(key + ", " + std::to_string(app->page()->figures.size()) + " figures");
    for (auto _ : state) gui.frame(*app);
}
BENCHMARK(BM_FrameOfThePageWithTheMostFigures)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The program beside this benchmark, or the one OV_WINDOW_PROGRAM names.
std::string program_path() {
    if (const char* other = std::getenv("OV_WINDOW_PROGRAM")) return other;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "orvane-environmental-engineering").string();
}

bool display_tools(benchmark::State& state) {
    if (bench::tool_exists("Xvfb") && bench::tool_exists("xdotool")) return true;
    state.SkipWithError("Xvfb and xdotool are needed");
    return false;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_ProgramUnderXvfb(benchmark::State& state) {
    if (!display_tools(state)) return;
    const std::string program = program_path();
    std::vector<double> shown, first, cpu, resident, cached, uncached;
    for (auto _ : state) {
        const std::optional<bench::ProgramRun> run = bench::measure_program(program);
        if (!run) {
            state.SkipWithError("the program's window could not be measured");
            return;
        }
        state.SetIterationTime(run->first_frame_ms / 1000.0);
        shown.push_back(run->window_shown_ms);
        first.push_back(run->first_frame_ms);
        cpu.push_back(run->first_frame_cpu_ms);
        resident.push_back(run->resident_mib);
        cached.push_back(run->cached_key_ms);
        uncached.push_back(run->uncached_key_ms);
    }
    state.SetLabel(program);
    state.counters["shown_ms"] = median(shown);
    state.counters["first_frame_ms"] = median(first);
    state.counters["first_frame_max_ms"] = *std::max_element(first.begin(), first.end());
    state.counters["cpu_to_first_frame_ms"] = median(cpu);
    state.counters["resident_MiB"] = median(resident);
    state.counters["key_drawn_before_ms"] = median(cached);
    state.counters["key_never_drawn_ms"] = median(uncached);
}
BENCHMARK(BM_ProgramUnderXvfb)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Characters no text of the window uses, one for each typing: Cyrillic, Armenian and Georgian
// letters, all in DejaVu Sans.
char32_t never_drawn(int n) {
    static const std::u32string letters =
        U"ЖЗИЙКЛМНПУФЦЧШЩЪЫЬЭЮЯбвгджзийклмнптфцчшщъыьэюяԱԲԳԴԵԶԷԸԹԺԻԼԽԾԿՀՁՂՃՄՅՆՇՈՉՊՋՌՍՎՏՐՑՒՓՔՕՖ"
        U"აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ";
    return letters[static_cast<std::size_t>(n) % letters.size()];
}

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The window's own frames with OpenGL in a virtual display: the steps of run_window.
class GlWindow {
  public:
    GlWindow() {
        if (!display_.ok()) return;
        setenv("DISPLAY", display_.display().c_str(), 1);
        shell::WindowOptions options;
        options.title = "bench-window";
        options.app_id = "bench-window";
        Checked<GLFWwindow*> window = window::open_glfw_window(options);
        if (!window) return;
        window_ = *window;
        window::start_imgui(window_);
        window::WindowServices services;
        services.textures = &textures_;
        app_ = window::create_app(std::move(services),
                                  {"environmental_engineering/enveng_box_model", "light", {}});
        ui::record_item_rects(true);
    }
    ~GlWindow() {
        ui::record_item_rects(false);
        if (!window_) return;
        app_.reset();
        window::close_window(window_);
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ok() const { return window_ != nullptr; }
    // One frame; its milliseconds from its start to the end of its swap.
    double frame() {
        const bench::Clock::time_point start = bench::Clock::now();
        window::draw_frame(window_, *app_);
        return bench::ms_between(start, bench::Clock::now());
    }
    // The box-model page computed and drawn, and the keyboard focus in the ask box.
    bool settle_in_the_ask_box() {
        first_frame_ms_ = frame();
        for (int i = 0; i < 600 && app_->page() && app_->page()->busy; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            longest_page_frame_ms_ = std::max(longest_page_frame_ms_, frame());
        }
        for (int i = 0; i < 5; ++i) longest_page_frame_ms_ = std::max(longest_page_frame_ms_, frame());
        const std::optional<ImVec2> ask = ui::item_centre("ask");
        if (!ask) return false;
        ImGuiIO& io = ImGui::GetIO();
        io.AddMousePosEvent(ask->x, ask->y);
        frame();
        io.AddMouseButtonEvent(ImGuiMouseButton_Left, true);
        frame();
        io.AddMouseButtonEvent(ImGuiMouseButton_Left, false);
        for (int i = 0; i < 5; ++i) frame();
        return io.WantTextInput;
    }

    // The first frame (OpenGL's shaders compiled, the first glyphs made and uploaded).
    double first_frame_ms() const { return first_frame_ms_; }
    // The longest of the page's later frames, the one showing the computed answer and its four
    // figures among them.
    double longest_page_frame_ms() const { return longest_page_frame_ms_; }

  private:
    double first_frame_ms_ = 0;
    double longest_page_frame_ms_ = 0;
    bench::VirtualDisplay display_;
    ui::GlTextureFactory textures_;
    GLFWwindow* window_ = nullptr;
    std::unique_ptr<window::App> app_;
};

void BM_FrameAfterTypingACharacter(benchmark::State& state) {
    if (!bench::tool_exists("Xvfb")) return state.SkipWithError("Xvfb is needed");
    const bool new_glyph = state.range(0) != 0;
    GlWindow window;
    if (!window.ok()) return state.SkipWithError("no OpenGL 3 window in Xvfb");
    if (!window.settle_in_the_ask_box()) return state.SkipWithError("the ask box took no focus");
    double longest = 0;
    int n = 0;
    for (auto _ : state) {
        ImGui::GetIO().AddInputCharactersUTF8(utf8(new_glyph ? never_drawn(n++) : U'a').c_str());
        const double ms = window.frame();
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
        // The frames a key leaves behind (the text box settling) are drawn but not timed.
        window.frame();
        window.frame();
    }
    state.counters["longest_ms"] = longest;
    state.counters["first_frame_ms"] = window.first_frame_ms();
    state.counters["longest_page_frame_ms"] = window.longest_page_frame_ms();
    state.SetLabel(new_glyph ? "a character never drawn before" : "a character drawn before");
}
BENCHMARK(BM_FrameAfterTypingACharacter)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(60);

}  // namespace
