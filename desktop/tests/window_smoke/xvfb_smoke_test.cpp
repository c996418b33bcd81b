// The real program in a virtual X display: it opens its window with the box-model page computed in
// either theme, or with a typed question, draws something that is not blank, and writes no file.
// The screenshots stay in the build tree (test-artefacts/) for a look by eye; nothing is compared
// pixel by pixel.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool have(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

struct Shot {
    int width = 0, height = 0;
    std::size_t colours = 0;
    std::size_t solved_green = 0;  // pixels in the theme's colour of a solved answer's heading
};

Shot look_at(const fs::path& png, unsigned green) {
    Shot shot;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3);
    if (!pixels) return shot;
    std::set<unsigned> colours;
    for (long i = 0; i < static_cast<long>(shot.width) * shot.height; ++i) {
        const unsigned char* p = pixels + 3 * i;
        colours.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
        const int r = (green >> 16) & 0xff, g = (green >> 8) & 0xff, b = green & 0xff;
        if (std::abs(p[0] - r) <= 6 && std::abs(p[1] - g) <= 6 && std::abs(p[2] - b) <= 6)
            ++shot.solved_green;
    }
    stbi_image_free(pixels);
    shot.colours = colours.size();
    return shot;
}

// The shell-quoted form of a text, for the command line the virtual display runs.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char ch : text) {
        if (ch == '\'') out += "'\\''";
        else out += ch;
    }
    return out + "'";
}

struct ProgramRun {
    std::string title;
    std::string stderr_text;
    Shot shot;
    bool wrote_nothing = false;
};

// Runs the program with `args` in a virtual display, lets it settle and takes a screenshot
// of the screen into test-artefacts/<png_name>.
std::optional<ProgramRun> run_in_xvfb(const std::string& args, const std::string& png_name,
                               unsigned green) {
    const char* bin = std::getenv("OV_BIN_DIR");
    if (!bin) return std::nullopt;
    const fs::path artefacts = fs::path(bin).parent_path() / "test-artefacts";
    fs::create_directories(artefacts);
    const fs::path scratch = fs::path(::testing::TempDir()) /
                             ("orvane-smoke-" + std::to_string(getpid()) + "-" + png_name);
    fs::remove_all(scratch);
    const fs::path run = scratch / "run", home = scratch / "home";
    fs::create_directories(run);
    fs::create_directories(home);
    const fs::path png = artefacts / png_name;
    fs::remove(png);

    const std::string script =
        "cd '" + run.string() + "' || exit 1; HOME='" + home.string() + "' XDG_CONFIG_HOME='" +
        home.string() + "' '" + std::string(bin) + "/orvane-environmental-engineering' " + args +
        " >/dev/null 2>'" + (scratch / "stderr.txt").string() +
        "' & pid=$!; "
        "wid=$(timeout 30 xdotool search --sync --name '^Orvane Environmental Engineering$' | head "
        "-n 1); "
        "sleep 4; "
        "xdotool getwindowname \"$wid\" > '" +
        (scratch / "title.txt").string() +
        "'; "
        "import -window root '" +
        png.string() +
        "'; "
        "kill $pid; wait $pid 2>/dev/null; true";
    const std::string command = "xvfb-run -a -s '-screen 0 1400x900x24' bash -c \"" + [&] {
        std::string escaped;
        for (char ch : script) {
            if (ch == '"' || ch == '$' || ch == '\\' || ch == '`') escaped += '\\';
            escaped += ch;
        }
        return escaped;
    }() + "\"";
    if (std::system(command.c_str()) != 0) return std::nullopt;

    ProgramRun result;
    result.title = read_text(scratch / "title.txt");
    result.stderr_text = read_text(scratch / "stderr.txt");
    result.shot = look_at(png, green);
    // Nothing written where the program ran, nor in its home.
    result.wrote_nothing = fs::is_empty(run) && fs::is_empty(home);
    fs::remove_all(scratch);
    return result;
}

bool tools_missing() {
    return !have("xvfb-run") || !have("xdotool") || !have("import");
}

// The colours of a solved answer's heading in the two themes.
constexpr unsigned kLightGreen = 0x128a5e, kDarkGreen = 0x3dd69b;

TEST(WindowSmoke, TheBoxModelPageOpensComputedInEitherTheme) {
    if (tools_missing()) GTEST_SKIP() << "xvfb-run, xdotool and ImageMagick's import are needed";
    struct Case {
        const char* theme;
        unsigned green;  // the colour of a solved answer's heading
    };
    for (const Case& c : {Case{"light", kLightGreen}, Case{"dark", kDarkGreen}}) {
        SCOPED_TRACE(c.theme);
        const std::string theme(c.theme);
        const std::optional<ProgramRun> run =
            run_in_xvfb("--open environmental_engineering/enveng_box_model --theme " + theme,
                        "window-box-model-" + theme + ".png", c.green);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->title, "Orvane Environmental Engineering");
        EXPECT_EQ(run->stderr_text, "");
        EXPECT_EQ(run->shot.width, 1400);
        EXPECT_GT(run->shot.colours, 100u) << "the frame looks blank";
        EXPECT_GT(run->shot.solved_green, 40u) << "no solved answer's heading in the frame";
        EXPECT_TRUE(run->wrote_nothing);
    }
}

// A question with Cyrillic letters, the euro sign and a fraction, as typed into the ask box: the
// reading card and the ask box show them in the program's own faces.
TEST(WindowSmoke, AQuestionInOtherScriptsIsReadAndShown) {
    if (tools_missing()) GTEST_SKIP() << "xvfb-run, xdotool and ImageMagick's import are needed";
    const std::string question =
        "\xd0\x96\xd0\xb8\xd0\xb7\xd0\xbd\xd1\x8c \xe2\x82\xac \xe2\x85\x93: what is the wind speed at 100 m if "
        "it is 4 m/s at 10 m with exponent 0.15?";
    const std::optional<ProgramRun> run =
        run_in_xvfb("--theme light --ask " + quoted(question), "window-question.png", kLightGreen);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->title, "Orvane Environmental Engineering");
    EXPECT_EQ(run->stderr_text, "");
    EXPECT_GT(run->shot.colours, 100u) << "the frame looks blank";
    EXPECT_TRUE(run->wrote_nothing);
}

}  // namespace
