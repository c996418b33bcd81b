#pragma once
// The input form of one capability: one row per declared input, prefilled with the capability's
// worked example. The form never reads its texts: a value stays as typed (a vector is "1, 2, 3",
// a choice its own word) and the engine reads it by its declared type.
//
//   std::optional<CapabilityForm> form = build_form("enveng_box_model");
//   form->rows[0].value_text == "4e-09";  form->rows[0].unit_text == "kg/(m^2*s)"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {
struct Model;
}

namespace ov {
struct CapData;
}  // namespace ov

namespace ov::shell {

struct InputRow {
    std::string symbol;
    std::string label;
    std::string
        unit_hint;  // SI unit of the input's kind, "" for no kind of the model, "1" unitless
    std::string input_type;  // "number" when the declaration leaves it empty
    std::vector<std::string> choices;
    std::string value_text;
    std::string unit_text;
    std::string example_value;
    std::string example_unit;
    bool required = true;

    friend bool operator==(const InputRow&, const InputRow&) = default;
};

struct CapabilityForm {
    std::string key;
    std::vector<InputRow> rows;
    std::optional<std::string> target;          // the quantity to find (formula capabilities)
    std::optional<std::string> example_target;  // the target as built, for going back to it
    std::string model_id;
    bool target_mode = false;

    friend bool operator==(const CapabilityForm&, const CapabilityForm&) = default;
};

// The form of a capability of the loaded model, with the worked example of its catalogue
// description; none when the model has no capability with this key.
std::optional<CapabilityForm> build_form(std::string_view key);
// The same on a given model and description (none: rows without a worked example).
std::optional<CapabilityForm> build_form_from(const Model& model, const CapData* description,
                                              std::string_view key);

// The SI unit text of a kind of the model; "" when the model has no such kind.
std::string kind_unit(const Model& model, std::string_view kind);

}  // namespace ov::shell
