// Waiting for the symbolic module (pysym): it defines these functions and deletes this file.
// Until then no Expr or Poly value can be made, so the hook declines and the rest is unreachable.
#include "lib/fatal.h"
#include "py/hooks.h"

namespace ov {

namespace {
[[noreturn]] void not_built() {
    fatal_stop("symbolic values are not built yet");
}
}  // namespace

std::optional<PyResult> sym_binop(const PyValue&, const PyValue&, const char*) {
    return std::nullopt;
}
Result<double> expr_to_f64(const PyValue&) {
    not_built();
}
bool expr_truthy(const PyValue&) {
    not_built();
}
bool poly_truthy(const PyValue&) {
    not_built();
}
PyValue expr_negate(const PyValue&) {
    not_built();
}
PyValue poly_negate(const PyValue&) {
    not_built();
}
std::string expr_repr(const PyValue&) {
    not_built();
}
std::string poly_repr(const PyValue&) {
    not_built();
}
bool poly_eq(const PyValue&, const PyValue&) {
    not_built();
}
bool expr_eq(const PyValue&, const PyValue&) {
    not_built();
}
std::optional<mpq_class> expr_rational_value(const PyValue&) {
    not_built();
}
std::optional<double> expr_plain_value(const PyValue&) {
    not_built();
}
std::string poly_expr_text(const PyValue&) {
    not_built();
}
PyResult expr_method(const PyValue&, std::string_view, std::span<const PyValue>) {
    not_built();
}
PyResult poly_method(const PyValue&, std::string_view, std::span<const PyValue>) {
    not_built();
}

}  // namespace ov
