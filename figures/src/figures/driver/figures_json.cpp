/*
 * Serves as the JSON entry point for figures. figures_json reads the request text, extracts a
 * FigureRequest, and reuses the last remembered answer when its request text matches. It writes
 * the built figures as a JSON array of objects with slug, title, svg and caption. A parse failure,
 * FatalStop or bad_alloc gives "[]", the same text as a request that yields no figures.
 */
#include "figures/driver/figures_json.h"

#include <charconv>
#include <cmath>
#include <new>

#include "engine/request.h"
#include "figures/driver/last_answer.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "lib/fatal.h"

namespace ov::figures {
namespace {

// Digits only: a sign, a fraction, an exponent or a value beyond 64 bits reads as no budget.
std::optional<std::uint64_t> read_budget(const JsonValue* budget) {
    if (!budget || !budget->is_number()) return std::nullopt;
    const std::string& text = budget->number_text();
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    // The || order reads front() only after from_chars has succeeded, so the text is non-empty
    // there.
    if (ec != std::errc() || ptr != end || text.front() == '-') return std::nullopt;
    return n;
}

std::optional<double> read_ms(const JsonValue* ms) {
    if (!ms || !ms->is_number()) return std::nullopt;
    const double x = ms->as_double();
    // Zero, negative and non-finite times read as no time.
    if (!std::isfinite(x) || !(x > 0.0)) return std::nullopt;
    return x;
}

}  // namespace

FigureRequest read_figure_request(const JsonValue& request) {
    // Key, inputs and target come from the common request reader, capped at kMaxFigureInputs
    // inputs; budget and ms are read here from the same object.
    Request solved = request_from_json(request, kMaxFigureInputs);
    FigureRequest r;
    r.key = std::move(solved.key);
    r.inputs = std::move(solved.inputs);
    r.target = std::move(solved.target);
    r.budget = read_budget(request.find("budget"));
    r.ms = read_ms(request.find("ms"));
    return r;
}

std::optional<BaseAnswer> remembered_answer(const JsonValue& request) {
    const std::optional<LastAnswer>& slot = last_answer_slot();
    if (!slot) return std::nullopt;
    // The slot is reused only when its request text equals this request's figure_request_json text
    // exactly; otherwise the build solves afresh. The answer is copied out of the slot.
    if (!same_request_text(slot->request_text, figure_request_json(request))) return std::nullopt;
    return BaseAnswer{slot->answer, slot->work_used};
}

bool same_request_text(std::string_view remembered, std::string_view asked) {
    // An empty asked text never matches, even an empty remembered one.
    return !asked.empty() && remembered == asked;
}

std::string figures_to_json(const std::vector<Figure>& figures) {
    std::string out = "[";
    for (const Figure& f : figures) {
        // Every object but the first is preceded by a comma; before the first, out holds only "[".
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
