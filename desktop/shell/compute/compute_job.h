#pragma once
// One Compute press off the UI thread: the form's computation and its figures run on a worker with
// the large worker stack, under the panic guard, and the result is handed back once.
//
//   start_compute_worker({&model_entry(), page.form, ++generation, dark},
//                        [sender](ComputeDone done) { sender.send(std::move(done)); repaint(); });
//
// A worker that cannot be started does not leave the page waiting for ever: the stopped-outcome
// result is handed back at once, on the calling thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "lib/checked.h"
#include "shell/compute/compute_outcome.h"
#include "shell/figures/figure_image.h"
#include "shell/form/capability_form.h"

namespace ov::shell {

struct ModelEntry;

inline constexpr float kRenderScale = 2.0f;  // figure pixels per document unit in the window
inline constexpr std::string_view kStoppedMessage =
    "This computation stopped unexpectedly. Try other inputs.";

struct ComputeJob {
    const ModelEntry* model;
    CapabilityForm form;  // a copy of the page's form
    std::uint64_t generation = 0;
    bool dark = false;
};

struct ComputeDone {
    ComputeOutcome outcome;
    std::vector<FigureImage> figures;
    std::uint64_t generation = 0;
    bool dark = false;
};

using DeliverDone = std::function<void(ComputeDone)>;
using ThreadSpawner = Checked<void> (*)(std::function<void()> body, std::size_t stack_bytes);

// INTERNAL_ERROR with the stopped message, nothing else.
ComputeOutcome stopped_outcome();

// The worker's body: run_request, then the figures of a solved run at kRenderScale; a fatal stop
// or failed allocation anywhere gives the stopped outcome without figures.
ComputeDone compute_worker(const ComputeJob& job);

// Starts the worker; `deliver` is called exactly once, on the worker, or at once when no thread
// could be started.
void start_compute_worker(ComputeJob job, DeliverDone deliver, ThreadSpawner spawn = nullptr);

}  // namespace ov::shell
