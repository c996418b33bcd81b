/*
 * Builds one capability's catalogue entry by joining the pack's record with its authored texts.
 * The displayed equation goes through read_run_notation, and the formula and each condition
 * formula become checked trees through formula_tree. The outputs are listed with their kinds'
 * units. The worked example is derived via example_values from the pack's documented reading of
 * the first template, and authored example lines then rewrite single numbers. Faults go into the
 * shared errors list, and the entry is built only when this call added none.
 */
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
    // No template means no question to show; returning null here makes capability_entry report a
    // fault, so templates[0] is only read once a template exists.
    if (cap.templates.empty()) return nullptr;
    // A form matches when its "q" text equals the first template and its "key" the capability's
    // key; the first such form wins, and forms with missing or mistyped fields are passed over.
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
    // A unit of "1" marks a bare number, and an output whose kind is not found also gets an empty
    // unit text.
    if (kind == nullptr || kind->unit == "1") return {};
    return kind->unit;
}

ov::JsonValue texts(const std::vector<std::string>& list) {
    ov::JsonValue out = ov::JsonValue::array();
    for (const std::string& t : list) out.push_back(t);
    return out;
}

// A number of the derived example written as the description gives it; the texts must read
// within two rounding steps of each other.
ov::Checked<void> write_example_as(ExampleValues& example, const std::string& symbol,
                                   const std::string& text) {
    for (auto& [name, value] : example) {
        if (name != symbol) continue;
        std::optional<double> derived = ov::parse_float_text(value);
        std::optional<double> written = ov::parse_float_text(text);
        if (!derived || !written || !std::isfinite(*written))
            return ov::Failure{symbol + ": '" + text + "' is not a number"};
        double x = *derived;
        // Walks at most two representable doubles from the derived value toward the written one;
        // if the text parses to the double right above the derived one, the first step lands on it
        // and the loop stops.
        for (int step = 0; step < 2 && x != *written; ++step) x = std::nextafter(x, *written);
        if (x != *written)
            return ov::Failure{symbol + ": " + text + " is not the example's " + value};
        // The authored text replaces the derived one, so the number is shown as the description
        // writes it.
        value = text;
        return {};
    }
    // Reached for a symbol with no derived value, such as an optional input the template does not
    // state.
    return ov::Failure{symbol + " is not in the example"};
}

}  // namespace

ov::Checked<ov::JsonValue> formula_tree(const std::string& notation) {
    OV_TRY(tree, read_math_notation(notation));
    if (ov::Checked<void> shape = ov::check_math_tree(tree); !shape)
        return ov::Failure{"the tree does not pass the check: " + shape.message()};
    return std::move(tree);
}

ov::JsonValue capability_entry(const ov::Model& model, const ov::Capability& cap,
                               const AuthoredEntry& authored, std::vector<std::string>& errors) {
    // Counting from here tells this call's faults apart from those earlier capabilities already
    // appended to the shared list.
    const std::size_t errors_before = errors.size();
    auto fault = [&](const std::string& what) {
        errors.push_back(authored.file + ": " + cap.key + ": " + what);
    };

    if (authored.purpose.empty()) fault("the purpose is empty");
    ov::Checked<ov::JsonValue> runs = read_run_notation(authored.eq);
    if (!runs) fault("eq: " + runs.message());
    ov::Checked<ov::JsonValue> math = formula_tree(authored.math);
    if (!math) fault("math: " + math.message());

    ov::JsonValue cond_math = ov::JsonValue::array();
    // An empty cond list means no condition has a formula; otherwise there must be one per
    // assumption, and the loop still checks every given formula so each bad one is reported too.
    if (!authored.cond.empty() && authored.cond.size() != cap.assumptions.size())
        fault("cond: " + std::to_string(authored.cond.size()) + " formulas for " +
              std::to_string(cap.assumptions.size()) + " conditions");
    for (std::size_t i = 0; i < authored.cond.size(); ++i) {
        if (!authored.cond[i]) {
            // A "-" line keeps its place as null, so cond_math stays aligned with the conditions
            // by index.
            cond_math.push_back(nullptr);
            continue;
        }
        ov::Checked<ov::JsonValue> tree = formula_tree(*authored.cond[i]);
        if (!tree) {
            fault("cond " + std::to_string(i + 1) + ": " + tree.message());
            continue;
        }
        cond_math.push_back(std::move(tree).value());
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
        ov::Checked<ExampleValues> read = example_values(model, cap, *stated);
        if (!read) {
            fault("example: " + read.message());
        } else {
            for (const auto& [symbol, text] : authored.example) {
                ov::Checked<void> written = write_example_as(*read, symbol, text);
                if (!written) fault("example: " + written.message());
            }
            for (auto& [symbol, value] : *read)
                example.set(symbol, ov::JsonValue::array({ov::JsonValue(std::move(value)), ""}));
        }
    }

    // Any fault from this call yields a null entry, which generate_catalogue leaves out.
    if (errors.size() != errors_before) return {};
    ov::JsonValue entry = ov::JsonValue::object({{"name", cap.name},
                                                 {"kind", "procedure"},
                                                 {"purpose", authored.purpose},
                                                 {"eq", std::move(runs).value()},
                                                 {"math", std::move(math).value()},
                                                 {"conditions", texts(cap.assumptions)}});
    if (!authored.cond.empty()) entry.set("cond_math", std::move(cond_math));
    entry.set("outputs", std::move(outputs));
    entry.set("question", cap.templates[0]);
    entry.set("example", std::move(example));
    return entry;
}

}  // namespace catalogen
