// The figures of a real computation, drawn as the compute worker draws them.
#include <gtest/gtest.h>

#include "shell/catalogue/catalogue.h"
#include "shell/compute/compute_job.h"
#include "shell/compute/run_request.h"
#include "shell/figures/draw_figures.h"

namespace ov::shell {
namespace {

// Builds the box-model form by hand from a worked example's values in SI, with unit hint and unit
// text alike, so no catalogue description is needed to fill it.
CapabilityForm box_model_example_form() {
    CapabilityForm form;
    form.key = "enveng_box_model";
    form.model_id = "environmental_engineering";
    for (auto [symbol, value, unit] :
         {std::tuple{"q", "4e-09", "kg/(m^2*s)"}, std::tuple{"L", "15000", "m"},
          std::tuple{"u", "3", "m/s"}, std::tuple{"Hm", "600", "m"},
          std::tuple{"Cb", "2e-08", "kg/m^3"}, std::tuple{"C0", "2e-08", "kg/m^3"},
          std::tuple{"t", "7200", "s"}}) {
        InputRow row;
        row.symbol = symbol;
        row.value_text = value;
        row.unit_text = row.unit_hint = unit;
        form.rows.push_back(row);
    }
    return form;
}

TEST(BoxModelFigures, DrawnAt1040By680WithTheirText) {
    // run_request solves the form against the catalogue's model; figures are drawn only from a
    // solved run, so a failure stops here and prints the outcome's message.
    const RunResult run = run_request(model_entry(), box_model_example_form());
    ASSERT_TRUE(run.outcome.solved) << run.outcome.message;
    const std::vector<FigureImage> figures =
        draw_figures(model_entry().model, run.request_text, /*dark=*/false, kRenderScale);
    ASSERT_FALSE(figures.empty());
    for (const FigureImage& figure : figures) {
        SCOPED_TRACE(figure.slug);
        EXPECT_FALSE(figure.title.empty());
        EXPECT_NE(figure.svg.find("<svg"), std::string::npos);
        ASSERT_TRUE(figure.image);
        const FigurePixels& p = *figure.image;
        EXPECT_EQ(p.width, 1040u);
        EXPECT_EQ(p.height, 680u);
        // The axis title under the plot is text: dark strokes on the light page.
        int ink = 0;
        // The band x 300..740, y 600..680 lies under the plot in the 1040 by 680 image; a pixel
        // counts as ink when it is mostly opaque with red below 160, which the light page never
        // is.
        for (std::uint32_t y = 600; y < 680; ++y)
            for (std::uint32_t x = 300; x < 740; ++x) {
                const std::uint8_t* px = &p.rgba[(y * p.width + x) * 4];
                if (px[3] > 128 && px[0] < 160) ++ink;
            }
        EXPECT_GT(ink, 200);
    }
}

}  // namespace
}  // namespace ov::shell
