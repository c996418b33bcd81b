/*
 * Dimension arithmetic built slot by slot on the checked exponent operations. Product, quotient
 * and power each apply one exponent operation to all eight slots. Each gives no dimension as soon
 * as any single slot overflows.
 */
#include "units/dim.h"

namespace ov {

Dim whole_dim(std::array<std::int64_t, kDimSlots> exponents) {
    Dim d;
    for (std::size_t i = 0; i < kDimSlots; ++i) d.exp[i] = Exponent{exponents[i], 1};
    return d;
}

bool dim_is_dimensionless(const Dim& d) {
    // The default Dim holds 0/1 in every slot, and reduced exponents store zero only as 0/1, so a
    // plain equality test is enough.
    return d == Dim{};
}

namespace {

template <class Op>
std::optional<Dim> slotwise(const Dim& a, const Dim& b, Op op) {
    Dim out;
    for (std::size_t i = 0; i < kDimSlots; ++i) {
        auto e = op(a.exp[i], b.exp[i]);
        if (!e) return std::nullopt;
        out.exp[i] = *e;
    }
    return out;
}

}  // namespace

std::optional<Dim> dim_mul(const Dim& a, const Dim& b) {
    return slotwise(a, b, exponent_add);
}

std::optional<Dim> dim_div(const Dim& a, const Dim& b) {
    return slotwise(a, b, exponent_sub);
}

std::optional<Dim> dim_pow(const Dim& d, std::int64_t p, std::int64_t q) {
    Dim out;
    for (std::size_t i = 0; i < kDimSlots; ++i) {
        auto e = exponent_mul(d.exp[i], p, q);
        if (!e) return std::nullopt;
        out.exp[i] = *e;
    }
    return out;
}

}  // namespace ov
