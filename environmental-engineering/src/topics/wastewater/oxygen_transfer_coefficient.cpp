// KLa of an aeration system from a reaeration test, in which the deficit Cs - C decays as
// exp(-KLa t): from two readings, or from a least-squares line through ln(Cs - C) against t.
#include "kit/procedure_support.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// KLa = ln((Cs - C1) / (Cs - C2)) / (t2 - t1). The chained check C1 < C2 < Cs confines C2 to the
// open interval, so the quotient exceeds 1 and neither the logarithm nor the division can fail.
PyResult enveng_kla_two_point(const PyValue& Cs, const PyValue& C1, const PyValue& C2,
                              const PyValue& t1, const PyValue& t2) {
    OV_CHECK(require_positive("Cs", {Cs}));
    OV_CHECK(require_nonnegative("C1, t1 and t2", {C1, t1, t2}));
    OV_TRY(rising, py_lt(C1, C2));
    bool toward_saturation = rising;
    if (toward_saturation) {
        OV_TRY_ASSIGN(toward_saturation, py_lt(C2, Cs));
    }
    OV_CHECK(
        require(toward_saturation, "the concentrations must rise toward saturation: C1 < C2 < Cs"));
    OV_TRY(later, py_lt(t1, t2));
    OV_CHECK(require(later, "t2 must be later than t1"));

    OV_TRY(first_deficit, py_sub(Cs, C1));
    OV_TRY(second_deficit, py_sub(Cs, C2));
    OV_TRY(ratio, py_truediv(first_deficit, second_deficit));
    OV_TRY(log_ratio, math_call("log", ratio));
    OV_TRY(interval, py_sub(t2, t1));
    OV_TRY(KLa, py_truediv(log_ratio, interval));
    OV_TRY(KLa_per_h, py_mul(KLa, SECONDS_PER_HOUR()));
    return finish_outputs({{"KLa", KLa}, {"KLa_per_h", KLa_per_h}});
}

namespace {

// isfinite(c) and 0 <= c < Cs_mg, each part evaluated only when the one before holds.
ov::Result<bool> below_saturation(const PyValue& c, const PyValue& Cs_mg) {
    OV_TRY(finite, math_call("isfinite", c));
    if (!finite.as_bool()) return false;
    OV_TRY(not_negative, py_le(new_int(0), c));
    if (!not_negative) return false;
    return py_lt(c, Cs_mg);
}

}  // namespace

// -slope of ln(Cs - C) against t, in 1/min (t in minutes, C in mg/L). The pairs are fitted in the
// order given: the times need neither be sorted nor positive, only distinct.
PyResult enveng_kla_regression(const PyValue& t, const PyValue& C, const PyValue& Cs) {
    OV_TRY(n_t, ov::py_len(t));
    OV_TRY(n_C, ov::py_len(C));
    bool paired = py_eq(n_t, n_C);
    if (paired) {
        OV_TRY_ASSIGN(paired, py_le(new_int(3), n_t));
    }
    OV_CHECK(require(paired, "give at least three times and as many DO readings"));
    OV_CHECK(require_positive("Cs", {Cs}));

    OV_TRY(Cs_mg, py_mul(Cs, new_float(1000.0)));
    OV_TRY(readings, ov::py_to_vec(C));
    for (const PyValue& c : readings) {
        OV_TRY(below, below_saturation(c, Cs_mg));
        OV_CHECK(require(below, "every DO reading must be below the saturation concentration"));
    }

    OV_TRY(distinct_times, ov::py_set(t));
    OV_TRY(n_distinct, ov::py_len(distinct_times));
    OV_CHECK(require(py_eq(n_distinct, n_t), "the times must be distinct"));

    OV_TRY(times, ov::py_to_vec(t));
    const PyValue x = new_list(std::move(times));
    PyValues log_deficits;
    log_deficits.reserve(readings.size());
    for (const PyValue& c : readings) {
        OV_TRY(deficit, py_sub(Cs_mg, c));
        OV_TRY(log_deficit, math_call("log", deficit));
        log_deficits.push_back(std::move(log_deficit));
    }
    const PyValue y = new_list(std::move(log_deficits));

    OV_TRY(line, fit_line(x, y));
    OV_TRY(fitted, unpack<3>(line));
    // fitted[1], the intercept ln(Cs - C0), is not an output.
    const PyValue& slope = fitted[0];
    const PyValue& r2 = fitted[2];
    OV_TRY(falling, py_lt(slope, new_int(0)));
    OV_CHECK(require(falling, "the deficit must fall with time"));

    OV_TRY(k, py_neg(slope));
    OV_TRY(KLa, py_truediv(k, new_float(60.0)));
    OV_TRY(KLa_per_h, py_mul(k, new_float(60.0)));
    return finish_outputs({{"KLa_per_min", k}, {"KLa", KLa}, {"KLa_per_h", KLa_per_h}, {"r2", r2}});
}

}  // namespace enveng
