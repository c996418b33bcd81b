/*
 * Tests the compute worker on the loaded model, using the wind power-law form with u1 = 5 m/s, z1
 * = 10 m, z2 = 50 m and p = 0.15. The fixture silences the panic hook, and afterwards restores
 * both the hook and the default services. The tests check three things: one delivery that carries
 * the caller's generation and dark flag; an immediate INTERNAL_ERROR with kStoppedMessage when the
 * thread cannot start; and the same stopped outcome when a service throws during the run.
 */
#include "shell/compute/compute_job.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "platform/panic_guard.h"
#include "shell/catalogue/catalogue.h"
#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

CapabilityForm wind_form() {
    CapabilityForm form;
    form.key = "enveng_wind_power_law";
    form.model_id = "environmental_engineering";
    for (auto [symbol, value, unit] : {std::tuple{"u1", "5", "m/s"}, std::tuple{"z1", "10", "m"},
                                       std::tuple{"z2", "50", "m"}, std::tuple{"p", "0.15", ""}}) {
        InputRow r;
        r.symbol = symbol;
        r.value_text = value;
        // Unit text and hint are set together so request_text appends the unit; p has none and
        // goes as a bare number.
        r.unit_text = r.unit_hint = unit;
        form.rows.push_back(r);
    }
    return form;
}

class ComputeWorker : public testing::Test {
  protected:
    void SetUp() override {
        // Keeps the deliberate stop in the last test quiet; the previous hook is saved so TearDown
        // can put it back.
        previous_hook_ = platform::set_panic_hook(&platform::silent_panic_hook);
    }
    void TearDown() override {
        // Undoes any fake service a test installed, such as the throwing figures_json.
        install_services(default_services());
        platform::set_panic_hook(previous_hook_);
    }
    platform::PanicHook previous_hook_ = nullptr;
};

TEST_F(ComputeWorker, RunsOnAWorkerAndDeliversOnce) {
    std::mutex m;
    std::condition_variable cv;
    std::vector<ComputeDone> delivered;
    // The braces give model entry, form, generation 7 and dark true. The callback runs on the
    // worker, so it locks and notifies while the test waits on the condition.
    start_compute_worker({&model_entry(), wind_form(), 7, true}, [&](ComputeDone done) {
        std::lock_guard lock(m);
        delivered.push_back(std::move(done));
        cv.notify_one();
    });
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return !delivered.empty(); });
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].generation, 7u);
    EXPECT_TRUE(delivered[0].dark);
    EXPECT_TRUE(delivered[0].outcome.solved) << delivered[0].outcome.message;
}

TEST_F(ComputeWorker, AWorkerThatCannotStartEndsTheComputationAtOnce) {
    std::vector<ComputeDone> delivered;
    // Stands in for a thread starter that fails. The assertions follow without waiting, so the
    // delivery must already have happened on the calling thread.
    auto refuse = [](std::function<void()>, std::size_t) -> Checked<void> {
        return Failure{"Resource temporarily unavailable"};
    };
    start_compute_worker(
        {&model_entry(), wind_form(), 3, false},
        [&](ComputeDone done) { delivered.push_back(std::move(done)); }, refuse);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].generation, 3u);
    EXPECT_EQ(delivered[0].outcome.outcome, "INTERNAL_ERROR");
    EXPECT_EQ(delivered[0].outcome.message, kStoppedMessage);
    EXPECT_FALSE(delivered[0].outcome.solved);
    EXPECT_TRUE(delivered[0].figures.empty());
}

TEST_F(ComputeWorker, AStopInsideTheRunBecomesTheStoppedOutcome) {
    ShellServices s = default_services();
    s.figures_json = [](const Model&, std::string_view) -> std::string {
        throw std::runtime_error("a broken invariant");
    };
    install_services(s);
    // Calls the worker body directly, without a thread. The exception from figures_json must
    // become the stopped outcome, with no values or figures, and must not escape.
    const ComputeDone done = compute_worker({&model_entry(), wind_form(), 1, false});
    EXPECT_EQ(done.outcome.outcome, "INTERNAL_ERROR");
    EXPECT_EQ(done.outcome.message, kStoppedMessage);
    EXPECT_TRUE(done.outcome.values.empty());
    EXPECT_TRUE(done.figures.empty());
}

}  // namespace
}  // namespace ov::shell
