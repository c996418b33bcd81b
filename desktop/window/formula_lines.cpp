/*
 * Splits a formula's top-level ["g", items] group at its wide spaces and packs the pieces greedily
 * into lines that fit the box. It then gives each line a size, shrinking the lines that still
 * overflow. Widths come from the caller's measure function, and group_node wraps both the pieces
 * being measured and the finished lines. condition_size applies the same 80-pixel width floor to a
 * single condition.
 */
#include "window/formula_lines.h"

#include <algorithm>

namespace ov::window {
namespace {

// Returns the items only for the exact shape ["g", [...]]. Any other tree cannot be broken and is
// kept whole.
const JsonArray* group_items(const JsonValue& tree) {
    if (!tree.is_array() || tree.as_array().size() != 2) return nullptr;
    const JsonValue& head = tree.as_array()[0];
    const JsonValue& items = tree.as_array()[1];
    if (!head.is_string() || head.as_string() != "g" || !items.is_array()) return nullptr;
    return &items.as_array();
}

// A wide space is ["s", n] with n at least 0.99, so a one-em space counts despite rounding.
bool is_wide_space(const JsonValue& item) {
    if (!item.is_array() || item.as_array().size() != 2) return false;
    const JsonValue& head = item.as_array()[0];
    const JsonValue& width = item.as_array()[1];
    return head.is_string() && head.as_string() == "s" && width.is_number() &&
           width.as_double() >= kLineBreakSpace;
}

std::vector<JsonArray> pieces_of(const JsonArray& items) {
    std::vector<JsonArray> pieces;
    JsonArray current;
    for (const JsonValue& item : items) {
        // A wide space that arrives while the piece is still empty is kept, not dropped. A leading
        // wide space or a second one in a row therefore starts the next piece.
        if (is_wide_space(item) && !current.empty()) {
            pieces.push_back(std::move(current));
            current.clear();
            continue;
        }
        current.push_back(item);
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

}  // namespace

JsonValue group_node(JsonArray nodes) {
    return JsonValue(JsonArray{JsonValue("g"), JsonValue(std::move(nodes))});
}

std::vector<FormulaLine> fit_formula(const JsonValue& tree, float box_width,
                                     const MeasureWidth& measure) {
    const float w = std::max(box_width, kSmallestFitWidth);
    std::vector<JsonValue> lines;
    // A formula that fits at full size stays one line, with no splitting.
    if (measure(tree, kFormulaSize) <= w) {
        lines.push_back(tree);
    } else if (const JsonArray* items = group_items(tree)) {
        JsonArray line;
        float x = 0;
        for (JsonArray& piece : pieces_of(*items)) {
            JsonValue node = group_node(piece);
            const float width = measure(node, kFormulaSize);
            // The break test reserves kFormulaSize for the one-em space that would join the piece.
            // With w 200, x 120 and width 70, 21 + 120 + 70 = 211 > 200 starts a new line. A piece
            // on an empty line never breaks, so an overwide piece stands alone and is shrunk
            // below.
            if (!line.empty() && w < kFormulaSize + x + width) {
                lines.push_back(group_node(std::move(line)));
                line.clear();
                x = 0;
            }
            if (!line.empty()) {
                // Pieces on one line are rejoined by a one-em space, which x counts as
                // kFormulaSize pixels.
                line.push_back(JsonValue(JsonArray{JsonValue("s"), JsonValue(1.0)}));
                x += kFormulaSize;
            }
            for (JsonValue& item : piece) line.push_back(std::move(item));
            x += width;
        }
        if (!line.empty()) lines.push_back(group_node(std::move(line)));
    } else {
        lines.push_back(tree);
    }
    std::vector<FormulaLine> fitted;
    for (JsonValue& line : lines) {
        const float width = measure(line, kFormulaSize);
        float size = kFormulaSize;
        // Width 400 in w 300 scales by 0.75 to 15.75. Width 600 would scale by 0.5, but the 0.7
        // floor gives 14.7, and that line still overflows.
        if (width > w) size = kFormulaSize * std::max(w / width, kMinFormulaScale);
        fitted.push_back({std::move(line), size});
    }
    return fitted;
}

float condition_size(float natural_width, float box_width) {
    const float w = std::max(box_width, kSmallestFitWidth);
    // The negated test also keeps the normal size when the width is NaN.
    if (!(natural_width > w)) return kConditionSize;
    return std::max(kConditionSize * w / natural_width, kSmallestConditionSize);
}

}  // namespace ov::window
