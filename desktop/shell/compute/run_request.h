#pragma once
// One computation of a capability form, on the calling thread: the form written as request JSON,
// solved through the engine's JSON entry, read back into what the outcome block shows. The
// request text comes back too: it is also the figure request, and the caller draws the figures
// from it, on this same thread, when the outcome is solved.
//
//   RunResult run = run_request(model_entry(), *build_form("enveng_box_model"));
//   if (run.outcome.solved) figures = draw_figures(entry.model, run.request_text, dark, 2.0f);
//
// Nothing is caught here: a fatal stop inside the engine reaches the caller's worker guard.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"
#include "shell/compute/compute_outcome.h"
#include "shell/form/capability_form.h"

namespace ov {
struct CapData;
struct Explain;
}  // namespace ov

namespace ov::shell {

struct ModelEntry;

struct RunResult {
    ComputeOutcome outcome;
    std::string request_text;
};

RunResult run_request(const ModelEntry& entry, const CapabilityForm& form);

// The compact request text {"key","inputs","target"} of a form: the target row is never sent,
// blank fields are left out, a field with a unit sends "value unit", every value as a string.
std::string request_text(const CapabilityForm& form);

// The answer text read back: outcome, message, and for a solved answer its value rows (labelled
// from the form, else from the description's outputs), headline and assumptions. No explanation
// and no time: run_request adds them.
ComputeOutcome read_outcome(std::string_view answer_text, const CapabilityForm& form,
                            const CapData* description);

// What an explanation template is filled from: {"inputs": {symbol: {"value": the field typed as
// JSON, "unit": its unit or ""}}, "outputs": {name: {"value": the answer's value, "unit": its
// unit}}}, for the inputs sent and the answer's value rows.
JsonValue explanation_context(const CapabilityForm& form, std::string_view answer_text);
// The first of the "standard" and "short" templates that fills; empty templates are skipped.
std::optional<std::string> fill_templates(const Explain& templates, const JsonValue& context);

}  // namespace ov::shell
