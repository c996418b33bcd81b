#include "py/hooks.h"

#include <atomic>

#include "lib/fatal.h"

namespace ov {
namespace {

// Written once per module (before its first value exists) and read by any thread that holds such
// a value; acquire and release order the table's contents with the pointer.
std::atomic<const MpfHooks*> g_mpf{nullptr};
std::atomic<const SymbolicHooks*> g_symbolic{nullptr};
std::atomic<const RegexHooks*> g_regex{nullptr};

template <class Table>
const Table& installed(const std::atomic<const Table*>& slot, const char* name) {
    const Table* table = slot.load(std::memory_order_acquire);
    if (table == nullptr) [[unlikely]]
        fatal_stop(std::string("the runtime's ") + name + " hooks are not installed");
    return *table;
}

}  // namespace

void install_mpf_hooks(const MpfHooks& hooks) {
    g_mpf.store(&hooks, std::memory_order_release);
}
void install_symbolic_hooks(const SymbolicHooks& hooks) {
    g_symbolic.store(&hooks, std::memory_order_release);
}
void install_regex_hooks(const RegexHooks& hooks) {
    g_regex.store(&hooks, std::memory_order_release);
}

const MpfHooks& mpf_hooks() {
    return installed(g_mpf, "Mpf");
}
const SymbolicHooks& symbolic_hooks() {
    return installed(g_symbolic, "Expr and Poly");
}
const RegexHooks& regex_hooks() {
    return installed(g_regex, "Pattern and Match");
}

}  // namespace ov
