// A catalogue formula's math tree, as JSON text, through the self-test's typeset probe with fixed
// metrics: either a finite box of some width, or the shape check's own fault for the tree, or the
// probe's "empty or not finite" report for a tree of sound shape. Layout never sees a tree the
// shape check refuses.
#include <cmath>
#include <string>

#include "catalogue/math_tree.h"
#include "fuzz_checks.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "math/fixed_metrics.h"
#include "math/typeset_check.h"

using namespace ov;
using namespace ov::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Checked<JsonValue> tree = read_json(bytes_text(data, size));
    if (!tree.ok()) return 0;
    static const math::FixedMetrics fonts;
    const Checked<math::BoxExtent> box = math::selftest_typeset_check(fonts, tree.value(), 16.0f);
    const std::string compact = write_json(tree.value());
    const Checked<void> shape = check_math_tree(tree.value());
    if (box.ok()) {
        const math::BoxExtent& e = box.value();
        require(shape.ok(), "a tree that typesets has a sound shape", compact);
        require(std::isfinite(e.width) && std::isfinite(e.ascent) && std::isfinite(e.descent) &&
                    e.width > 0,
                "a tree that typesets has a finite box of some width", compact);
        return 0;
    }
    require((!shape && box.message() == shape.message()) ||
                (shape && box.message().starts_with("empty or not finite: ")),
            "a tree is refused for its shape or for an empty box", compact + "\n" + box.message());
    return 0;
}
