// Rapid mixing and flocculation: the mean velocity gradient G of a basin and the power it takes.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// G = sqrt(P / (mu V)); with a detention time t also the Camp number G t. Without t the result
// holds G alone: Gt is left out, not set to None. t is checked only after G, so an error in P, mu
// or V is always the one reported.
PyResult enveng_velocity_gradient(const PyValue& P, const PyValue& mu, const PyValue& V,
                                  const PyValue& t) {
    OV_CHECK(require_positive("P, mu and V", {P, mu, V}));

    OV_TRY(mu_V, py_mul(mu, V));
    OV_TRY(G2, py_truediv(P, mu_V));
    OV_TRY(G, math_call("sqrt", G2));
    if (ov::py_is(t, new_none())) return finish_outputs({{"G", G}});

    OV_CHECK(require_positive("the time t", {t}));
    OV_TRY(Gt, py_mul(G, t));
    return finish_outputs({{"G", G}, {"Gt", Gt}});
}

// P = ((G G) mu) V, the square as a product.
PyResult enveng_mixing_power(const PyValue& G, const PyValue& mu, const PyValue& V) {
    OV_CHECK(require_positive("G, mu and V", {G, mu, V}));

    OV_TRY(G2, py_mul(G, G));
    OV_TRY(G2_mu, py_mul(G2, mu));
    OV_TRY(P, py_mul(G2_mu, V));

    return finish_outputs({{"P", P}});
}

}  // namespace enveng
