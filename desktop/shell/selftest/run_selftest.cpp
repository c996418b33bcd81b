/*
 * Runs the program's self-test against a SelftestEnvironment and reports PASS or FAIL. Worker
 * threads share one SharedState: each takes the next model index from an atomic counter, runs
 * every capability in that model's index entry under a panic guard, and adds its SelftestRecord
 * under a lock. Once the workers join, the records are put back in registry order. The question
 * and formula checks then run on the calling thread against the first model's document, and
 * report_body gives the text and the verdict, returned as 0 or 1.
 */
#include "shell/selftest/run_selftest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <mutex>

#include "lib/fatal.h"
#include "platform/panic_guard.h"
#include "platform/processors.h"
#include "platform/worker_threads.h"
#include "shell/catalogue/catalogue.h"
#include "shell/compute/run_request.h"
#include "shell/figures/draw_figures.h"
#include "shell/form/capability_form.h"
#include "shell/names/program_names.h"
#include "shell/selftest/selftest_report.h"

namespace ov::shell {
namespace {

constexpr float kFormulaSize = 21.0f;
constexpr float kConditionSize = 15.5f;
// Figures are drawn at scale 1 for the self-test.
constexpr float kSelftestFigureScale = 1.0f;

// Shared by all workers: env and err are borrowed, next_model hands out model indices, records is
// guarded by records_lock, and err_lock keeps verbose lines whole.
struct SharedState {
    const SelftestEnvironment& env;
    std::ostream& err;
    std::atomic<std::size_t> next_model{0};
    std::mutex records_lock;
    std::vector<SelftestRecord> records;
    std::mutex err_lock;
};

// The record belongs to the calling worker, so it is updated without a lock. Every capability ends
// as exactly one of crashed, not answered or solved.
void run_one_capability(SharedState& state, SelftestRecord& record, std::size_t model_index,
                        std::string_view key) {
    const SelftestEnvironment& env = state.env;
    ++record.capabilities;
    const std::string label = env.model_ids[model_index] + "/" + std::string(key);
    const double start = env.now_ms();
    CapabilityRun run;
    const bool finished =
        platform::run_guarded([&] { run = env.run_capability(model_index, key); });
    // Time is measured before the crash test, so a run that crashed after 500 ms can still be the
    // slowest.
    const double elapsed = env.now_ms() - start;
    if (elapsed > record.slowest_ms) {
        record.slowest_ms = elapsed;
        record.slowest = label;
    }
    // After a crash the run's fields are not read.
    if (!finished) {
        record.crashed.push_back(label);
        return;
    }
    if (!run.has_form) {
        record.not_answered.push_back(label + ": not in the model's data");
        return;
    }
    if (run.solved) {
        ++record.solved;
        if (run.explained) ++record.explained;
    } else {
        record.not_answered.push_back(label + ": " + run.outcome + " " + run.message);
    }
    // Figures are counted whenever the run lists any; run_program_capability fills them only for
    // solved runs.
    if (!run.figures.empty()) {
        ++record.capabilities_with_figures;
        for (const auto& [slug, drawn] : run.figures) {
            ++record.figure_count;
            if (!drawn) record.figures_not_drawn.push_back(label + "#" + slug);
        }
    }
}

void selftest_worker(SharedState& state) {
    const SelftestEnvironment& env = state.env;
    while (true) {
        // fetch_add hands each model index to exactly one worker; a worker stops once the index
        // passes the model count.
        const std::size_t model_index = state.next_model.fetch_add(1);
        if (model_index >= env.model_ids.size()) return;
        if (env.verbose) {
            std::lock_guard guard(state.err_lock);
            state.err << "start " << env.model_ids[model_index] << "\n" << std::flush;
        }
        SelftestRecord record;
        record.model_index = model_index;
        const double model_start = env.now_ms();
        // A model with no index entry still gives a record, with zero capabilities and zero time,
        // so it keeps a row in the report.
        if (const IndexModel* entry = env.index_entry(env.model_ids[model_index])) {
            for (const IndexTopic& topic : entry->topics) {
                for (const CapabilityTriple& cap : topic.caps)
                    run_one_capability(state, record, model_index, cap.key);
            }
            record.model_ms = env.now_ms() - model_start;
        }
        // The guard is held to the end of the iteration, covering only the push.
        std::lock_guard guard(state.records_lock);
        state.records.push_back(std::move(record));
    }
}

bool same_capability(const SearchHit& hit, std::string_view model_id, std::string_view key) {
    return hit.model_id == model_id && hit.key == key;
}

// Counts over the first model only. A NoReading result counts as a question but as neither hit.
// Because in_top starts from own, read_as_own_capability never exceeds own_in_top6.
QuestionCheck question_check(const SelftestEnvironment& env) {
    QuestionCheck check;
    if (env.model_ids.empty()) return check;
    const std::string& model_id = env.model_ids[0];
    const IndexModel* entry = env.index_entry(model_id);
    if (!entry) return check;
    for (const auto& [key, cap] : env.document().caps) {
        if (cap.question.empty()) continue;
        ++check.example_questions;
        std::variant<AskOutcome, NoReading> routed = env.route_question(cap.question);
        const AskOutcome* outcome = std::get_if<AskOutcome>(&routed);
        if (!outcome) continue;
        // The comparison uses the index entry's id, the id the router's hits carry.
        const bool own = same_capability(outcome->reading, entry->id, key);
        bool in_top = own;
        for (const SearchHit& alternative : outcome->alternatives)
            in_top = in_top || same_capability(alternative, entry->id, key);
        if (own) ++check.read_as_own_capability;
        if (in_top) ++check.own_in_top6;
    }
    return check;
}

FormulaCheck formula_check(const SelftestEnvironment& env) {
    FormulaCheck check;
    if (env.model_ids.empty()) return check;
    const std::string& model_id = env.model_ids[0];
    // One checker serves every tree, so its context and fonts are made once.
    std::unique_ptr<FormulaChecker> checker = env.formula_checker();
    for (const auto& [key, cap] : env.document().caps) {
        // A capability counts as a formula when it has equation text or a math tree, but only a
        // tree is typeset; the report shows the difference as shown_as_text.
        if (!cap.eq.empty() || cap.math) ++check.formulas;
        if (cap.math) {
            if (const Checked<void> typeset = checker->check(*cap.math, kFormulaSize); !typeset) {
                check.failures.push_back(model_id + "/" + key + ": " + typeset.message());
            } else {
                ++check.typeset;
            }
        }
        check.conditions += cap.conditions.size();
        // Conditions without a math tree are counted in conditions but never checked.
        for (const std::optional<JsonValue>& tree : cap.cond_math) {
            if (!tree) continue;
            if (const Checked<void> typeset = checker->check(*tree, kConditionSize); !typeset) {
                check.failures.push_back(model_id + "/" + key +
                                         " (condition): " + typeset.message());
            } else {
                ++check.conditions_with_typeset_math;
            }
        }
    }
    return check;
}

CapabilityRun run_program_capability(std::size_t model_index, std::string_view key) {
    CapabilityRun run;
    std::optional<CapabilityForm> form = build_form(key);
    // With no form the run is reported as not in the model's data.
    if (!form) return run;
    run.has_form = true;
    const ModelEntry& entry = models()[model_index];
    RunResult result = run_request(entry, *form);
    run.outcome = result.outcome.outcome;
    run.message = result.outcome.message;
    run.solved = result.outcome.solved;
    run.explained = result.outcome.explanation.has_value();
    if (run.solved) {
        // Figures are drawn only for solved runs, in the light theme; a figure counts as drawn
        // when its image is non-null.
        for (const FigureImage& figure :
             draw_figures(entry.model, result.request_text, /*dark=*/false, kSelftestFigureScale))
            run.figures.emplace_back(figure.slug, figure.image != nullptr);
    }
    return run;
}

// A steady clock with no fixed epoch: only differences between two readings mean anything.
double monotonic_ms() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int run_selftest(const SelftestEnvironment& env, std::ostream& out, std::ostream& err) {
    const double start = env.now_ms();
    out << report_header(env.title, env.model_ids.size()) << std::flush;

    // Without verbose output the panic hook is silenced for the workers and set back to the
    // default hook once they have joined.
    if (!env.verbose) platform::set_panic_hook(&platform::silent_panic_hook);
    const unsigned threads = selftest_thread_count(env.processors);
    SharedState state{env, err, {}, {}, {}, {}};
    {
        // The block makes the workers join before state.records is read.
        platform::WorkerGroup workers;
        for (unsigned i = 0; i < threads; ++i) {
            const Checked<void> started = workers.start([&state] { selftest_worker(state); });
            // A thread that cannot start ends the program rather than giving a partial report.
            if (!started) fatal_stop("a self-test thread starts: " + started.message());
        }
        workers.join_all();
    }
    if (!env.verbose) platform::set_panic_hook(&platform::default_panic_hook);

    // Records arrive in the order models finish; sorting by model index restores registry order
    // for the table.
    std::vector<SelftestRecord> records = std::move(state.records);
    std::stable_sort(records.begin(), records.end(),
                     [](const SelftestRecord& a, const SelftestRecord& b) {
                         return a.model_index < b.model_index;
                     });
    // Both checks run after the workers, on this thread only.
    const QuestionCheck questions = question_check(env);
    const FormulaCheck formulas = formula_check(env);
    const double total_seconds = (env.now_ms() - start) / 1000.0;
    ReportBody body =
        report_body(records, env.model_ids, questions, formulas, total_seconds, threads);
    out << body.text << std::flush;
    return body.pass ? 0 : 1;
}

SelftestEnvironment program_selftest_environment() {
    SelftestEnvironment env;
    env.title = window_title();
    for (const ModelEntry& entry : models()) env.model_ids.emplace_back(entry.id);
    env.index_entry = [](std::string_view id) { return shell::index_entry(id); };
    env.run_capability = run_program_capability;
    env.document = []() -> const ModelDoc& { return model_doc(0); };
    env.route_question = [](std::string_view question) { return shell::route_question(question); };
    env.formula_checker = program_formula_checker();
    env.processors = platform::processor_count();
    env.now_ms = monotonic_ms;
    // Any value of the variable, even an empty one, turns verbose on.
    env.verbose = std::getenv("ORVANE_SELFTEST_VERBOSE") != nullptr;
    return env;
}

int run_selftest() {
    return run_selftest(program_selftest_environment(), std::cout, std::cerr);
}

}  // namespace ov::shell
