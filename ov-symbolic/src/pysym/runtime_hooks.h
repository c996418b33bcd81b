#pragma once
// The Expr and Poly table of the runtime's hooks (py/hooks.h says what each slot does), and its
// installation, which the makers of Expr and Poly values run before the first one exists.
#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "py/value.h"

namespace ov {

// Installs the table once per process; later calls return at once.
void install_symbolic_runtime_hooks();

Result<double> expr_to_f64(const PyValue& expr);
bool expr_truthy(const PyValue& expr);
bool poly_truthy(const PyValue& poly);
PyValue expr_negate(const PyValue& expr);
PyValue poly_negate(const PyValue& poly);
std::string expr_repr(const PyValue& expr);
std::string poly_repr(const PyValue& poly);
bool poly_eq(const PyValue& a, const PyValue& b);
bool expr_eq(const PyValue& a, const PyValue& b);
std::optional<mpq_class> expr_rational_value(const PyValue& expr);
std::optional<double> expr_plain_value(const PyValue& expr);
std::string poly_expr_text(const PyValue& poly);
PyResult expr_method(const PyValue& expr, std::string_view name, std::span<const PyValue> args);
PyResult poly_method(const PyValue& poly, std::string_view name, std::span<const PyValue> args);

}  // namespace ov
