/*
 * Checks that threads from WorkerGroup and spawn_detached run on stacks of at least
 * kWorkerStackBytes, and that a group's threads have all finished after join_all or destruction.
 * It also checks that a thread refused at creation reports the same system text on both paths and
 * never runs its body.
 */
#include "platform/worker_threads.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace ov::platform {
namespace {

// Reads the calling thread's own stack size through the GNU pthread_getattr_np.
std::size_t own_stack_size() {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attr, &size);
    pthread_attr_destroy(&attr);
    return size;
}

TEST(WorkerGroup, ThreadsRunOnTheWorkerStackAndAreJoined) {
    std::atomic<int> runs{0};
    std::atomic<std::size_t> smallest{SIZE_MAX};
    {
        WorkerGroup group;
        for (int i = 0; i < 3; ++i) {
            const Checked<void> started = group.start([&] {
                std::size_t size = own_stack_size();
                std::size_t seen = smallest.load();
                // Lowers smallest to this thread's size; a failed compare_exchange_weak reloads
                // seen, so the loop ends once the stored value is no larger.
                while (size < seen && !smallest.compare_exchange_weak(seen, size)) {
                }
                ++runs;
            });
            ASSERT_TRUE(started) << started.message();
        }
        group.join_all();
        EXPECT_EQ(runs.load(), 3);
    }
    EXPECT_GE(smallest.load(), kWorkerStackBytes);
}

TEST(WorkerGroup, DestructionJoinsWhatIsStillRunning) {
    std::atomic<bool> finished{false};
    {
        WorkerGroup group;
        ASSERT_TRUE(group.start([&] { finished = true; }));
    }
    EXPECT_TRUE(finished.load());
}

TEST(SpawnDetached, RunsTheBodyOnItsOwnThread) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::size_t size = 0;
    // The detached thread cannot be joined, so the test waits on the condition variable until the
    // body has set done under the mutex.
    const Checked<void> started = spawn_detached([&] {
        std::lock_guard lock(m);
        size = own_stack_size();
        done = true;
        cv.notify_one();
    });
    ASSERT_TRUE(started) << started.message();
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return done; });
    EXPECT_GE(size, kWorkerStackBytes);
}

TEST(SpawnDetached, AThreadThatCannotBeCreatedGivesTheSystemsTextAndNeverRuns) {
    std::atomic<bool> ran{false};
    // A stack below the system's minimum is refused by the thread attributes.
    const Checked<void> detached = spawn_detached([&] { ran = true; }, 1);
    ASSERT_FALSE(detached);
    EXPECT_FALSE(detached.message().empty());
    WorkerGroup group;
    const Checked<void> scoped = group.start([&] { ran = true; }, 1);
    ASSERT_FALSE(scoped);
    // Both fail at the same step of create with the same input, so the texts match.
    EXPECT_EQ(scoped.message(), detached.message());
    group.join_all();
    EXPECT_FALSE(ran.load());
}

}  // namespace
}  // namespace ov::platform
