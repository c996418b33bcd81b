#include "figures/driver/figures_json.h"

#include <charconv>
#include <cmath>
#include <new>

#include "figures/driver/last_answer.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "lib/fatal.h"

namespace ov::figures {
namespace {

RequestInputs read_inputs(const JsonValue* inputs) {
    RequestInputs out;
    if (!inputs) return out;
    if (inputs->is_object()) {
        for (const JsonMember& m : inputs->as_object()) {
            if (out.size() == kMaxFigureInputs) break;
            out.emplace_back(m.key, input_value_from_json(m.value));
        }
    } else if (inputs->is_array()) {
        for (const JsonValue& item : inputs->as_array()) {
            if (out.size() == kMaxFigureInputs) break;
            const JsonValue* name = item.is_array() ? item.item(0) : nullptr;
            const JsonValue* value = item.is_array() ? item.item(1) : nullptr;
            out.emplace_back(name && name->is_string() ? name->as_string() : std::string(),
                             input_value_from_json(value ? *value : JsonValue()));
        }
    }
    return out;
}

// Digits only: a sign, a fraction, an exponent or a value beyond 64 bits reads as no budget.
std::optional<std::uint64_t> read_budget(const JsonValue* budget) {
    if (!budget || !budget->is_number()) return std::nullopt;
    const std::string& text = budget->number_text();
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || ptr != end || text.front() == '-') return std::nullopt;
    return n;
}

std::optional<double> read_ms(const JsonValue* ms) {
    if (!ms || !ms->is_number()) return std::nullopt;
    const double x = ms->as_double();
    if (!std::isfinite(x) || !(x > 0.0)) return std::nullopt;
    return x;
}

}  // namespace

FigureRequest read_figure_request(const JsonValue& request) {
    FigureRequest r;
    if (!request.is_object()) return r;
    r.inputs = read_inputs(request.find("inputs"));
    r.budget = read_budget(request.find("budget"));
    r.ms = read_ms(request.find("ms"));
    if (const JsonValue* key = request.find("key"); key && key->is_string())
        r.key = key->as_string();
    if (const JsonValue* target = request.find("target"); target && target->is_string()) {
        r.target = target->as_string();
    }
    return r;
}

std::optional<BaseAnswer> remembered_answer(const JsonValue& request) {
    const std::optional<LastAnswer>& slot = last_answer_slot();
    if (!slot) return std::nullopt;
    if (!same_request_text(slot->request_text, figure_request_json(request))) return std::nullopt;
    return BaseAnswer{slot->answer, slot->work_used};
}

bool same_request_text(std::string_view remembered, std::string_view asked) {
    return !asked.empty() && remembered == asked;
}

std::string figures_to_json(const std::vector<Figure>& figures) {
    std::string out = "[";
    for (const Figure& f : figures) {
        if (out.size() > 1) out += ',';
        out += R"({"slug":)";
        append_json_string(out, f.slug);
        out += R"(,"title":)";
        append_json_string(out, f.title);
        out += R"(,"svg":)";
        append_json_string(out, f.svg);
        out += R"(,"caption":)";
        append_json_string(out, f.caption);
        out += '}';
    }
    out += ']';
    return out;
}

std::string figures_json(const Model& model, std::string_view request_text, MonotonicClock clock) {
    try {
        const Checked<JsonValue> read = read_json(request_text);
        if (!read.ok()) return "[]";
        const FigureRequest request = read_figure_request(read.value());
        std::optional<BaseAnswer> base = remembered_answer(read.value());
        return figures_to_json(build_figures(model, request, std::move(base), clock));
    } catch (const FatalStop&) {
    } catch (const std::bad_alloc&) {
    }
    return "[]";
}

}  // namespace ov::figures
