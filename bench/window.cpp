// The window's costs on the UI thread, in a windowless ImGui context (no OpenGL: textures are
// records): the start up to the first frame of the box-model page (fonts, theme, page, one
// frame), and one frame of a page showing four figures.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>
#include <optional>
#include <string>

#include "shell/catalogue/catalogue.h"
#include "shell/compute/compute_job.h"
#include "window/app_state.h"
#include "window/frame_update.h"
#include "window/window_fonts.h"

namespace {

using namespace ov;

class RecordTexture final : public ui::Texture {
  public:
    ImTextureID id() const override { return nullptr; }
};

class RecordTextures final : public ui::TextureFactory {
  public:
    std::unique_ptr<ui::Texture> make(std::string_view, const std::uint8_t*, std::uint32_t w,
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
    Gui() {
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1320, 860);
        io.DeltaTime = 1.0f / 60.0f;
    }
    ~Gui() { ImGui::DestroyContext(context); }
    void frame(window::App& app) {
        ImGui::NewFrame();
        window::update(app, {});
        ImGui::Render();
    }
    ImGuiContext* context;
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

// Of that start, the font atlas: the text faces at the window's sizes and the math faces.
void BM_WindowFonts(benchmark::State& state) {
    for (auto _ : state) {
        Gui gui;
        benchmark::DoNotOptimize(&window::install_window_fonts(*ImGui::GetIO().Fonts));
    }
}
BENCHMARK(BM_WindowFonts)->Unit(benchmark::kMillisecond)->UseRealTime();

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

}  // namespace
