// First-order BOD kinetics: the BOD curve at a time, and the fit of its rate constant and ultimate
// BOD to measured BOD data.
#include "kit/procedure_support.h"
#include "topics/water_quality/bod_fit.h"
#include "topics/water_quality/water_quality_constants.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// L_t = L0 e^(-k t); BOD_t = L0 - L_t, the difference formed again for the mg/L twin.
PyResult enveng_bod_exerted(const PyValue& L0, const PyValue& k, const PyValue& t) {
    OV_CHECK(require_positive("L0 and k", {L0, k}));
    OV_CHECK(require_nonnegative("the time t", {t}));

    OV_TRY(minus_k, py_neg(k));
    OV_TRY(exponent, py_mul(minus_k, t));
    OV_TRY(e, math_call("exp", exponent));
    OV_TRY(L_t, py_mul(L0, e));
    OV_TRY(BOD_t, py_sub(L0, L_t));

    OV_TRY(BOD_t_again, py_sub(L0, L_t));
    OV_TRY(BOD_t_mgL, py_mul(BOD_t_again, new_float(1000.0)));
    return finish_outputs({{"BOD_t", BOD_t}, {"L_t", L_t}, {"BOD_t_mgL", BOD_t_mgL}});
}

namespace {

// len(t) == len(y) and 3 <= len(t); then every time, then every value, finite and above 0; then
// distinct times (set() by value).
ov::PyStatus check_bod_data(const PyValue& t, const PyValue& y) {
    OV_TRY(n_t, ov::py_len(t));
    OV_TRY(n_y, ov::py_len(y));
    bool enough = py_eq(n_t, n_y);
    if (enough) {
        OV_TRY_ASSIGN(enough, py_le(new_int(3), n_t));
    }
    OV_CHECK(require(enough, "give at least three times and as many BOD values"));

    const auto each_positive = [](const PyValue& values, std::string_view message) -> PyStatus {
        OV_TRY(items, ov::py_to_vec(values));
        for (const PyValue& item : items) {
            OV_TRY(finite, math_call("isfinite", item));
            bool ok = finite.as_bool();
            if (ok) {
                OV_TRY_ASSIGN(ok, py_lt(new_int(0), item));
            }
            OV_CHECK(require(ok, message));
        }
        return {};
    };
    OV_CHECK(each_positive(t, "every time must be positive (days)"));
    OV_CHECK(each_positive(y, "every BOD value must be positive (mg/L)"));

    OV_TRY(distinct, ov::py_set(t));
    OV_TRY(n_distinct, ov::py_len(distinct));
    return require(py_eq(n_distinct, n_t), "the times must be distinct");
}

}  // namespace

// Least squares of y = L0 (1 - e^(-k t)): for each k the best L0 is closed form, so k is the root
// of the stationarity in k. It is looked for on a log grid of 401 rate constants from 0.001 to 20
// per day, which must show exactly one sign change; that one interval is then bisected.
PyResult enveng_bod_rate_fit(const PyValue& t, const PyValue& y) {
    OV_CHECK(check_bod_data(t, y));

    OV_TRY(grid, bod_rate_grid());
    OV_TRY(brackets, bod_sign_changes(grid, t, y));
    // No sign change and several alike: there is no choosing among brackets.
    OV_CHECK(require(py_eq(new_int(static_cast<std::int64_t>(brackets.size())), new_int(1)),
                     "the data do not determine one first-order rate constant between 0.001 and "
                     "20 per day"));

    // The callable holds its own handles to the lists and goes when the fit returns.
    const PyValue stationarity = make_bod_stationarity(t, y);
    const PyValue b = new_int(static_cast<std::int64_t>(brackets[0]));
    OV_TRY(b_next, py_add(b, new_int(1)));
    OV_TRY(k, bisect_root(stationarity, grid[brackets[0]],
                          grid[static_cast<std::size_t>(b_next.as_int())], new_int(500)));

    OV_TRY(L0, bod_best_l0(k, t, y));

    // rss = sum((y_i - L0 (1.0 - e^(-k t_i))) ** 2)
    OV_TRY(times, ov::py_to_vec(t));
    OV_TRY(values, ov::py_to_vec(y));
    PyValue rss = new_float(0.0);
    for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
        OV_TRY(minus_k, py_neg(k));
        OV_TRY(exponent, py_mul(minus_k, times[i]));
        OV_TRY(e, math_call("exp", exponent));
        OV_TRY(f, py_sub(new_float(1.0), e));
        OV_TRY(fitted, py_mul(L0, f));
        OV_TRY(r, py_sub(values[i], fitted));
        OV_TRY(r2, py_pow(r, new_int(2)));
        OV_TRY_ASSIGN(rss, ov::py_iadd(rss, r2));
    }

    OV_TRY(k_si, py_truediv(k, SECONDS_PER_DAY()));
    OV_TRY(L0_si, py_mul(L0, MG_PER_L()));
    return finish_outputs(
        {{"k", k_si}, {"k_per_day", k}, {"L0", L0_si}, {"L0_mgL", L0}, {"rss", rss}});
}

}  // namespace enveng
