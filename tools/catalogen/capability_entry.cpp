#include "capability_entry.h"

#include <cmath>

#include "catalogue/math_tree.h"
#include "example_values.h"
#include "math_notation.h"
#include "num/parse_float_text.h"
#include "run_notation.h"

namespace catalogen {
namespace {

// The documented reading of the first template: the worked example the catalogue shows.
const ov::JsonValue* first_template_inputs(const ov::Model& model, const ov::Capability& cap) {
    if (cap.templates.empty()) return nullptr;
    for (const ov::JsonValue& form : model.forms) {
        const ov::JsonValue* q = form.find("q");
        const ov::JsonValue* key = form.find("key");
        const ov::JsonValue* inputs = form.find("inputs");
        if (q && key && inputs && q->is_string() && key->is_string() && inputs->is_object() &&
            q->as_string() == cap.templates[0] && key->as_string() == cap.key)
            return inputs;
    }
    return nullptr;
}

// The unit an output is shown in: the SI unit of its kind; none for a bare number.
std::string output_unit(const ov::Model& model, const ov::OutputSpec& out) {
    const ov::Kind* kind = ov::find_kind(model, out.kind.text());
    if (kind == nullptr || kind->unit == "1") return {};
    return kind->unit;
}

ov::JsonValue texts(const std::vector<std::string>& list) {
    ov::JsonValue out = ov::JsonValue::array();
    for (const std::string& t : list) out.push_back(t);
    return out;
}

// A number of the derived example written as the description gives it; the texts must read
// within two rounding steps of each other. The problem, or nothing.
std::string write_example_as(ExampleRead& example, const std::string& symbol,
                             const std::string& text) {
    for (auto& [name, value] : example.values) {
        if (name != symbol) continue;
        std::optional<double> derived = ov::parse_float_text(value);
        std::optional<double> written = ov::parse_float_text(text);
        if (!derived || !written || !std::isfinite(*written))
            return symbol + ": '" + text + "' is not a number";
        double x = *derived;
        for (int step = 0; step < 2 && x != *written; ++step) x = std::nextafter(x, *written);
        if (x != *written) return symbol + ": " + text + " is not the example's " + value;
        value = text;
        return {};
    }
    return symbol + " is not in the example";
}

}  // namespace

ov::JsonValue formula_tree(const std::string& notation, std::string& error) {
    MathRead read = read_math_notation(notation);
    if (!read.ok()) {
        error = read.error;
        return {};
    }
    if (std::optional<std::string> fault = ov::check_math_tree(read.tree)) {
        error = "the tree does not pass the check: " + *fault;
        return {};
    }
    return std::move(read.tree);
}

ov::JsonValue capability_entry(const ov::Model& model, const ov::Capability& cap,
                               const AuthoredEntry& authored, std::vector<std::string>& errors) {
    const std::size_t errors_before = errors.size();
    auto fault = [&](const std::string& what) {
        errors.push_back(authored.file + ": " + cap.key + ": " + what);
    };

    if (authored.purpose.empty()) fault("the purpose is empty");
    RunsRead runs = read_run_notation(authored.eq);
    if (!runs.ok()) fault("eq: " + runs.error);
    std::string error;
    ov::JsonValue math = formula_tree(authored.math, error);
    if (!error.empty()) fault("math: " + error);

    ov::JsonValue cond_math = ov::JsonValue::array();
    if (!authored.cond.empty() && authored.cond.size() != cap.assumptions.size())
        fault("cond: " + std::to_string(authored.cond.size()) + " formulas for " +
              std::to_string(cap.assumptions.size()) + " conditions");
    for (std::size_t i = 0; i < authored.cond.size(); ++i) {
        if (!authored.cond[i]) {
            cond_math.push_back(nullptr);
            continue;
        }
        error.clear();
        cond_math.push_back(formula_tree(*authored.cond[i], error));
        if (!error.empty()) fault("cond " + std::to_string(i + 1) + ": " + error);
    }

    ov::JsonValue outputs = ov::JsonValue::array();
    for (const ov::OutputSpec& out : cap.outputs)
        outputs.push_back(ov::JsonValue::object(
            {{"symbol", out.symbol}, {"meaning", out.meaning}, {"unit", output_unit(model, out)}}));

    ov::JsonValue example = ov::JsonValue::object();
    const ov::JsonValue* stated = first_template_inputs(model, cap);
    if (stated == nullptr) {
        fault("the pack has no documented reading of the first template");
    } else {
        ExampleRead read = example_values(model, cap, *stated);
        if (!read.ok()) fault("example: " + read.error);
        for (const auto& [symbol, text] : authored.example) {
            std::string problem = write_example_as(read, symbol, text);
            if (!problem.empty()) fault("example: " + problem);
        }
        for (auto& [symbol, value] : read.values)
            example.set(symbol, ov::JsonValue::array({ov::JsonValue(std::move(value)), ""}));
    }

    if (errors.size() != errors_before) return {};
    ov::JsonValue entry = ov::JsonValue::object({{"name", cap.name},
                                                 {"kind", "procedure"},
                                                 {"purpose", authored.purpose},
                                                 {"eq", std::move(runs.runs)},
                                                 {"math", std::move(math)},
                                                 {"conditions", texts(cap.assumptions)}});
    if (!authored.cond.empty()) entry.set("cond_math", std::move(cond_math));
    entry.set("outputs", std::move(outputs));
    entry.set("question", cap.templates[0]);
    entry.set("example", std::move(example));
    return entry;
}

}  // namespace catalogen
