#pragma once
// Threads with the large stack every worker of the program gets: the engine's runtime recurses on
// the caller's stack, and deep formula trees or long lists must not overflow it. Threads carry no
// name. std::thread cannot set a stack size, hence these.
//
//   if (auto started = spawn_detached([job = std::move(job)] { job.run(); }); !started)
//       report(started.message());
//
//   WorkerGroup group;                    // joined when it goes out of scope
//   for (unsigned i = 0; i < n; ++i) OV_CHECK(group.start(body));
//   group.join_all();
#include <cstddef>
#include <functional>
#include <vector>

#include "lib/checked.h"

namespace ov::platform {

inline constexpr std::size_t kWorkerStackBytes = std::size_t{64} << 20;  // 64 MiB

// Starts `body` on a new detached thread (nobody joins it). When the thread cannot be created the
// failure is the system's error text and `body` never runs.
Checked<void> spawn_detached(std::function<void()> body,
                             std::size_t stack_bytes = kWorkerStackBytes);

// Scoped threads: every thread started here has ended once `join_all` returns, and the group
// joins whatever is still running when it is destroyed.
class WorkerGroup {
  public:
    WorkerGroup() = default;
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;
    ~WorkerGroup();

    // Same contract as spawn_detached, but the thread is joined later.
    Checked<void> start(std::function<void()> body, std::size_t stack_bytes = kWorkerStackBytes);
    void join_all();

  private:
    std::vector<unsigned long> threads_;  // pthread_t
};

}  // namespace ov::platform
