/*
 * Runs one computation and its figures on a worker thread and hands the result back through a
 * callback. compute_worker does the work inside the panic guard; start_compute_worker moves the
 * job and callback into shared ownership so the thread body can outlive the caller. When no thread
 * starts, a stopped outcome is delivered on the calling thread.
 */
#include "shell/compute/compute_job.h"

#include <memory>

#include "engine/answer.h"
#include "platform/panic_guard.h"
#include "platform/worker_threads.h"
#include "shell/catalogue/catalogue.h"
#include "shell/compute/run_request.h"
#include "shell/figures/draw_figures.h"

namespace ov::shell {

ComputeOutcome stopped_outcome() {
    ComputeOutcome outcome;
    outcome.outcome = std::string(kInternalError);
    outcome.message = std::string(kStoppedMessage);
    return outcome;
}

ComputeDone compute_worker(const ComputeJob& job) {
    ComputeDone done;
    done.generation = job.generation;
    done.dark = job.dark;
    const bool finished = platform::run_guarded([&] {
        RunResult run = run_request(*job.model, job.form);
        if (run.outcome.solved)
            done.figures = draw_figures(job.model->model, run.request_text, job.dark, kRenderScale);
        done.outcome = std::move(run.outcome);
    });
    // The stop may come after figures were assigned, so they are dropped and a stopped result
    // never carries figures.
    if (!finished) {
        done.outcome = stopped_outcome();
        done.figures.clear();
    }
    return done;
}

void start_compute_worker(ComputeJob job, DeliverDone deliver, ThreadSpawner spawn) {
    if (spawn == nullptr) spawn = &platform::spawn_detached;
    // Generation and theme are read before `job` is moved, for the failure reply.
    const std::uint64_t generation = job.generation;
    const bool dark = job.dark;
    // Shared so that the caller still holds `deliver` when the thread is never created.
    auto shared_deliver = std::make_shared<DeliverDone>(std::move(deliver));
    auto owned_job = std::make_shared<ComputeJob>(std::move(job));
    const Checked<void> started =
        spawn([owned_job, shared_deliver] { (*shared_deliver)(compute_worker(*owned_job)); },
              platform::kWorkerStackBytes);
    if (!started) (*shared_deliver)(ComputeDone{stopped_outcome(), {}, generation, dark});
}

}  // namespace ov::shell
