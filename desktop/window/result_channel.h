#pragma once
// The one channel on which workers hand results to the UI thread: many senders, one receiver that
// never waits. A message owns everything in it; images inside are shared read-only.
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "shell/compute/compute_outcome.h"
#include "shell/figures/figure_image.h"

namespace ov::window {

struct DoneMessage {
    shell::ComputeOutcome outcome;
    std::vector<shell::FigureImage> figures;
    std::uint64_t generation = 0;
    bool dark = false;
    std::uint64_t page_serial = 0;
};

struct FiguresMessage {
    std::vector<shell::FigureImage> figures;
    std::uint64_t generation = 0;
    bool dark = false;
    std::uint64_t page_serial = 0;
};

using ComputeMessage = std::variant<DoneMessage, FiguresMessage>;

class ResultChannel {
  public:
    void send(ComputeMessage message) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(message));
    }
    std::optional<ComputeMessage> try_receive() {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return std::nullopt;
        ComputeMessage message = std::move(queue_.front());
        queue_.pop_front();
        return message;
    }

  private:
    std::mutex mutex_;
    std::deque<ComputeMessage> queue_;
};

}  // namespace ov::window
