// Adsorption isotherm constants fitted to equilibrium data by a least-squares line through the
// isotherm's linearised form. The data arrive as Lists of Floats, Ce in mg/L and qe in mg/g; the
// engine has already refused lists shorter than 3 or longer than 50.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {
namespace {

// Both lists of equal length with at least three points, and every value a finite number above
// zero, Ce's before qe's: a logarithm or a ratio of such data is always defined.
ov::PyStatus check_isotherm_data(const PyValue& Ce, const PyValue& qe) {
    OV_TRY(n_Ce, ov::py_len(Ce));
    OV_TRY(n_qe, ov::py_len(qe));
    bool lengths_ok = py_eq(n_Ce, n_qe);
    if (lengths_ok) {
        OV_TRY(n, ov::py_len(Ce));
        OV_TRY_ASSIGN(lengths_ok, py_le(new_int(3), n));
    }
    OV_CHECK(require(lengths_ok, "give at least three points (Ce and qe of equal length)"));

    OV_TRY(all_values, py_add(Ce, qe));
    OV_TRY(items, ov::py_to_vec(all_values));
    for (const PyValue& item : items) {
        OV_TRY(finite, math_call("isfinite", item));
        bool positive = py_truthy(finite);
        if (positive) {
            OV_TRY_ASSIGN(positive, py_lt(new_int(0), item));
        }
        OV_CHECK(require(positive, "every concentration and loading must be positive"));
    }
    return {};
}

// [log10(v) for v in values]
PyResult log10_of_each(const PyValue& values) {
    OV_TRY(items, ov::py_to_vec(values));
    PyValues logs;
    logs.reserve(items.size());
    for (const PyValue& v : items) {
        OV_TRY(log_v, math_call("log10", v));
        logs.push_back(std::move(log_v));
    }
    return new_list(std::move(logs));
}

}  // namespace

// Ce/qe = 1/(qmax b) + Ce/qmax: the line's slope is 1/qmax and its intercept 1/(qmax b). The r2
// reported is that of this linearised regression.
PyResult enveng_langmuir_fit(const PyValue& Ce, const PyValue& qe) {
    OV_CHECK(check_isotherm_data(Ce, qe));

    OV_TRY(x_items, ov::py_to_vec(Ce));
    const PyValue x = new_list(std::move(x_items));

    // y = [c / q for c, q in zip(Ce, qe)], in g/L
    OV_TRY(pairs, ov::py_zip(Ce, qe));
    OV_TRY(pair_items, ov::py_to_vec(pairs));
    PyValues ratios;
    ratios.reserve(pair_items.size());
    for (const PyValue& pair : pair_items) {
        const PyValues& cq = pair.tuple_items();
        OV_TRY(ratio, py_truediv(cq[0], cq[1]));
        ratios.push_back(std::move(ratio));
    }
    const PyValue y = new_list(std::move(ratios));

    OV_TRY(line, fit_line(x, y));
    OV_TRY(fitted, unpack<3>(line));
    const auto& [slope, intercept, r2] = fitted;

    OV_TRY(slope_positive, py_lt(new_int(0), slope));
    bool langmuir = slope_positive;
    if (langmuir) {
        OV_TRY_ASSIGN(langmuir, py_lt(new_int(0), intercept));
    }
    OV_CHECK(require(langmuir,
                     "the data do not follow a Langmuir isotherm (the linearised slope and "
                     "intercept must be positive)"));

    OV_TRY(qmax, py_truediv(new_float(1.0), slope));
    OV_TRY(b, py_truediv(slope, intercept));
    return finish_outputs({{"qmax", qmax}, {"b", b}, {"r2", r2}});
}

// log10 q = log10 K + (1/n) log10 Ce: the slope is 1/n and the intercept log10 K. Any intercept
// gives a positive K, so only the slope is checked.
PyResult enveng_freundlich_fit(const PyValue& Ce, const PyValue& qe) {
    OV_CHECK(check_isotherm_data(Ce, qe));

    OV_TRY(x, log10_of_each(Ce));
    OV_TRY(y, log10_of_each(qe));

    OV_TRY(line, fit_line(x, y));
    OV_TRY(fitted, unpack<3>(line));
    const auto& [slope, intercept, r2] = fitted;

    OV_TRY(rising, py_lt(new_int(0), slope));
    OV_CHECK(require(rising, "the loading must rise with concentration"));

    OV_TRY(K, py_pow(new_float(10.0), intercept));
    OV_TRY(n, py_truediv(new_float(1.0), slope));
    return finish_outputs({{"K", K}, {"inv_n", slope}, {"n", n}, {"r2", r2}});
}

}  // namespace enveng
