// Mass balances of streams that mix completely: a discharge into a river, and any number of
// streams given as two lists.
#include "kit/procedure_support.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// C = ((Qw Cw) + (Qr Cr)) / (Qw + Qr); the combined flow is summed again for Q.
PyResult enveng_mixing_two_streams(const PyValue& Qw, const PyValue& Cw, const PyValue& Qr,
                                   const PyValue& Cr) {
    OV_CHECK(require_positive("the flows Qw and Qr", {Qw, Qr}));
    OV_CHECK(require_nonnegative("the concentrations Cw and Cr", {Cw, Cr}));

    OV_TRY(load_w, py_mul(Qw, Cw));
    OV_TRY(load_r, py_mul(Qr, Cr));
    OV_TRY(load, py_add(load_w, load_r));
    OV_TRY(flow, py_add(Qw, Qr));
    OV_TRY(C, py_truediv(load, flow));

    OV_TRY(C_mgL, py_mul(C, new_float(1000.0)));
    OV_TRY(Q, py_add(Qw, Qr));
    return finish_outputs({{"C", C}, {"C_mgL", C_mgL}, {"Q", Q}});
}

namespace {

// Each item finite and above 0 (or at 0 or above): the comparison runs only for a finite item.
ov::PyStatus require_each(const ov::PyValues& items, bool zero_allowed, std::string_view message) {
    for (const PyValue& item : items) {
        OV_TRY(finite, math_call("isfinite", item));
        bool ok = finite.as_bool();
        if (ok) {
            OV_TRY_ASSIGN(ok, zero_allowed ? py_le(new_int(0), item) : py_lt(new_int(0), item));
        }
        OV_CHECK(require(ok, message));
    }
    return {};
}

}  // namespace

// C_mix = sum(q c) / sum(q) over the pairs in order, both totals from 0.0, the flow added before
// the load of each pair. No unit is converted: C_mix is in the unit of C, Q_total in that of Q.
PyResult enveng_mixing_several_streams(const PyValue& Q, const PyValue& C) {
    OV_TRY(n_Q, ov::py_len(Q));
    OV_TRY(n_C, ov::py_len(C));
    bool paired = py_eq(n_Q, n_C);
    if (paired) {
        OV_TRY_ASSIGN(paired, py_le(new_int(2), n_Q));
    }
    OV_CHECK(require(paired, "give at least two flows and as many concentrations"));

    OV_TRY(flows, ov::py_to_vec(Q));
    OV_TRY(concentrations, ov::py_to_vec(C));
    OV_CHECK(require_each(flows, false, "every flow must be positive"));
    OV_CHECK(require_each(concentrations, true, "every concentration must be zero or positive"));

    PyValue total_flow = new_float(0.0);
    PyValue total_load = new_float(0.0);
    // for q, c in zip(Q, C): as many pairs as the shorter list has items
    for (std::size_t i = 0; i < flows.size() && i < concentrations.size(); ++i) {
        OV_TRY_ASSIGN(total_flow, ov::py_iadd(total_flow, flows[i]));
        OV_TRY(load, py_mul(flows[i], concentrations[i]));
        OV_TRY_ASSIGN(total_load, ov::py_iadd(total_load, load));
    }

    OV_TRY(C_mix, py_truediv(total_load, total_flow));
    return finish_outputs({{"C_mix", C_mix}, {"Q_total", total_flow}});
}

}  // namespace enveng
