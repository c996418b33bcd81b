// Waiting for the multiple-precision module (pympf): it defines these functions and deletes this
// file. Until then no Mpf value can be made, so the hook declines and the rest is unreachable.
#include "lib/fatal.h"
#include "py/hooks.h"

namespace ov {

namespace {
[[noreturn]] void not_built() {
    fatal_stop("multiple-precision floats are not built yet");
}
}  // namespace

std::optional<PyResult> mpf_binop(const PyValue&, const PyValue&, const char*) {
    return std::nullopt;
}
double mpf_to_f64(const PyValue&) {
    not_built();
}
std::partial_ordering mpf_compare(const PyValue&, const PyValue&) {
    not_built();
}
PyValue mpf_negate(const PyValue&) {
    not_built();
}
bool mpf_truthy(const PyValue&) {
    not_built();
}
PyValue mpf_abs(const PyValue&) {
    not_built();
}

}  // namespace ov
