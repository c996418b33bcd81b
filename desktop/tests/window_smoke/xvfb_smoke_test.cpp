// The real program in a virtual X display: it opens its window with the box-model page computed,
// draws something that is not blank, and writes no file. The screenshot stays in the build tree
// (test-artefacts/) for a look by eye; nothing is compared pixel by pixel.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    std::size_t solved_green =
        0;  // pixels in the light theme's colour of a solved answer's heading
};

Shot look_at(const fs::path& png) {
    Shot shot;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3);
    if (!pixels) return shot;
    std::set<unsigned> colours;
    for (long i = 0; i < static_cast<long>(shot.width) * shot.height; ++i) {
        const unsigned char* p = pixels + 3 * i;
        colours.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
        if (std::abs(p[0] - 0x12) <= 6 && std::abs(p[1] - 0x8a) <= 6 && std::abs(p[2] - 0x5e) <= 6)
            ++shot.solved_green;
    }
    stbi_image_free(pixels);
    shot.colours = colours.size();
    return shot;
}

TEST(WindowSmoke, TheBoxModelPageOpensComputedInTheLightTheme) {
    if (!have("xvfb-run") || !have("xdotool") || !have("import"))
        GTEST_SKIP() << "xvfb-run, xdotool and ImageMagick's import are needed";
    const char* bin = std::getenv("OV_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const fs::path artefacts = fs::path(bin).parent_path() / "test-artefacts";
    fs::create_directories(artefacts);
    const fs::path scratch =
        fs::path(::testing::TempDir()) / ("orvane-smoke-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    const fs::path run = scratch / "run", home = scratch / "home";
    fs::create_directories(run);
    fs::create_directories(home);
    const fs::path png = artefacts / "window-box-model-light.png";
    fs::remove(png);

    const std::string script =
        "cd '" + run.string() + "' || exit 1; HOME='" + home.string() + "' XDG_CONFIG_HOME='" +
        home.string() + "' '" + std::string(bin) +
        "/orvane-environmental-engineering' "
        "--open environmental_engineering/enveng_box_model --theme light >/dev/null 2>'" +
        (scratch / "stderr.txt").string() +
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
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_EQ(read_text(scratch / "title.txt"), "Orvane Environmental Engineering");
    EXPECT_EQ(read_text(scratch / "stderr.txt"), "");
    const Shot shot = look_at(png);
    EXPECT_EQ(shot.width, 1400);
    EXPECT_GT(shot.colours, 100u) << "the frame looks blank";
    EXPECT_GT(shot.solved_green, 40u) << "no solved answer's heading in the frame";
    // Nothing written where the program ran, nor in its home.
    EXPECT_TRUE(fs::is_empty(run));
    EXPECT_TRUE(fs::is_empty(home));
    fs::remove_all(scratch);
}

}  // namespace
