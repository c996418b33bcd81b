#pragma once
// Laying out trees written as JSON text with the fixed-metrics measurer (every character 0.5 em
// wide, baseline 0.8 em below the text's top), and looking at the pieces of the result.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "json/json_read.h"
#include "math/fixed_metrics.h"
#include "math/math_layout.h"

namespace ov::math::testing {

inline JsonValue tree(std::string_view json) {
    Checked<JsonValue> r = read_json(json);
    if (!r) {
        ADD_FAILURE() << r.message() << " in " << json;
        return {};
    }
    return std::move(r).value();
}

inline const FixedMetrics& fixed_fonts() {
    static const FixedMetrics fonts;
    return fonts;
}

// How near two laid-out lengths must be, and a script's size at the fixtures' 20 px base.
inline constexpr float TOL = 1e-4f;
inline constexpr float SCRIPT = 0.71f * 20.0f;  // 14.2

inline constexpr Rgba INK{10, 20, 30, 255};
inline constexpr Rgba PROSE{200, 100, 50, 255};

inline MathContext fixed_context() {
    return {fixed_fonts(), INK, PROSE};
}

// Lays the tree out with size = base size.
inline MathBox lay(std::string_view json, float size, bool display = false) {
    return layout_node(fixed_context(), tree(json), {size, size, display});
}

// The advance of a text of n characters at a size, with the fixed metrics.
inline float advance(int n, float size) {
    return static_cast<float>(n) * FixedMetrics::ADVANCE * size;
}

template <class T>
std::vector<const T*> items_of(const MathBox& box) {
    std::vector<const T*> out;
    for (const MathItem& item : box.items)
        if (const T* p = std::get_if<T>(&item)) out.push_back(p);
    return out;
}

// The text runs of a box in order, by their text.
inline std::vector<std::string> run_texts(const MathBox& box) {
    std::vector<std::string> out;
    for (const TextRun* run : items_of<TextRun>(box)) out.push_back(run->text->text);
    return out;
}

// The run whose text is `text` (the first one); fails the test when there is none.
inline const TextRun& run(const MathBox& box, std::string_view text) {
    for (const TextRun* r : items_of<TextRun>(box))
        if (r->text->text == text) return *r;
    ADD_FAILURE() << "no text run " << text;
    static const TextRun none{};
    return none;
}

// Where a run's baseline starts (its top-left corner moved down by its baseline offset).
inline Point baseline_of(const TextRun& r) {
    const float b = r.text && r.text->baseline ? *r.text->baseline : 0.93f * r.text->size;
    return {r.pos.x, r.pos.y + b};
}

}  // namespace ov::math::testing
