// Granular filtration: the loading rate of a bank of filters, the head loss through a clean bed
// and the expansion of a bed fluidised by backwash.
#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// v = Q / (N A) with every filter in service, v' = Q / ((N - 1) A) with one out. N must be a whole
// number (a Float, even 6.0, is not); N - 1 stays exact integer arithmetic.
PyResult enveng_filtration_rate(const PyValue& Q, const PyValue& A, const PyValue& N) {
    OV_CHECK(require_positive("Q and A", {Q, A}));
    bool enough_filters = N.is_integer();
    if (enough_filters) {
        OV_TRY_ASSIGN(enough_filters, py_le(new_int(2), N));
    }
    OV_CHECK(require(enough_filters, "give at least two filters (one may be out of service)"));

    OV_TRY(N_A, py_mul(N, A));
    OV_TRY(v, py_truediv(Q, N_A));
    OV_TRY(in_service, py_sub(N, new_int(1)));
    OV_TRY(in_service_A, py_mul(in_service, A));
    OV_TRY(v_one_out, py_truediv(Q, in_service_A));

    OV_TRY(v_m_per_h, py_mul(v, SECONDS_PER_HOUR()));
    OV_TRY(v_one_out_m_per_h, py_mul(v_one_out, SECONDS_PER_HOUR()));
    return finish_outputs({{"v", v},
                           {"v_m_per_h", v_m_per_h},
                           {"v_one_out", v_one_out},
                           {"v_one_out_m_per_h", v_one_out_m_per_h}});
}

// Ergun: dP/L = 150 mu (1 - eps)^2 v / (eps^3 (psi d)^2) + 1.75 rho (1 - eps) v^2 / (eps^3 psi d),
// with the grain diameter scaled by the sphericity. Both terms always apply; the bed Reynolds
// number is reported and selects nothing.
PyResult enveng_filter_clean_bed_headloss(const PyValue& d, const PyValue& eps, const PyValue& psi,
                                          const PyValue& L, const PyValue& v, const PyValue& rho,
                                          const PyValue& mu) {
    OV_CHECK(require_positive("d, L, v, rho and mu", {d, L, v, rho, mu}));
    OV_CHECK(require_fraction("the porosity eps", eps, true, true));
    OV_CHECK(require_fraction("the sphericity psi", psi, true, false));

    OV_TRY(pd, py_mul(psi, d));

    // viscous = (((150.0 mu) (1.0 - eps) ** 2) v) / ((eps ** 3 pd) pd)
    OV_TRY(k_mu, py_mul(new_float(150.0), mu));
    OV_TRY(solids, py_sub(new_float(1.0), eps));
    OV_TRY(solids2, py_pow(solids, new_int(2)));
    OV_TRY(k_mu_solids2, py_mul(k_mu, solids2));
    OV_TRY(viscous_top, py_mul(k_mu_solids2, v));
    OV_TRY(eps3, py_pow(eps, new_int(3)));
    OV_TRY(eps3_pd, py_mul(eps3, pd));
    OV_TRY(viscous_bottom, py_mul(eps3_pd, pd));
    OV_TRY(viscous, py_truediv(viscous_top, viscous_bottom));

    // inertial = ((((1.75 rho) (1.0 - eps)) v) v) / (eps ** 3 pd)
    OV_TRY(k_rho, py_mul(new_float(1.75), rho));
    OV_TRY(solids_again, py_sub(new_float(1.0), eps));
    OV_TRY(k_rho_solids, py_mul(k_rho, solids_again));
    OV_TRY(k_rho_solids_v, py_mul(k_rho_solids, v));
    OV_TRY(inertial_top, py_mul(k_rho_solids_v, v));
    OV_TRY(eps3_again, py_pow(eps, new_int(3)));
    OV_TRY(inertial_bottom, py_mul(eps3_again, pd));
    OV_TRY(inertial, py_truediv(inertial_top, inertial_bottom));

    OV_TRY(gradient, py_add(viscous, inertial));

    OV_TRY(dP, py_mul(gradient, L));
    // h = dP / (rho g), with the product gradient L formed again
    OV_TRY(dP_again, py_mul(gradient, L));
    OV_TRY(rho_g, py_mul(rho, STANDARD_GRAVITY()));
    OV_TRY(h, py_truediv(dP_again, rho_g));
    // Re = ((rho v) pd) / (mu (1.0 - eps))
    OV_TRY(rho_v, py_mul(rho, v));
    OV_TRY(rho_v_pd, py_mul(rho_v, pd));
    OV_TRY(voids, py_sub(new_float(1.0), eps));
    OV_TRY(mu_voids, py_mul(mu, voids));
    OV_TRY(Re, py_truediv(rho_v_pd, mu_voids));

    return finish_outputs({{"dP", dP}, {"h", h}, {"Re", Re}});
}

// eps_e = (vb / vs) ** 0.22; Le = L (1 - eps) / (1 - eps_e): the grains' volume is kept. The bed
// must be fluidised, eps < eps_e < 1, the second comparison made only when the first holds.
PyResult enveng_backwash_bed_expansion(const PyValue& L, const PyValue& eps, const PyValue& vb,
                                       const PyValue& vs) {
    OV_CHECK(require_positive("L, vb and vs", {L, vb, vs}));
    OV_CHECK(require_fraction("the porosity eps", eps, true, true));

    OV_TRY(ratio, py_truediv(vb, vs));
    OV_TRY(eps_e, py_pow(ratio, new_float(0.22)));
    OV_TRY(fluidised, py_lt(eps, eps_e));
    if (fluidised) {
        OV_TRY_ASSIGN(fluidised, py_lt(eps_e, new_float(1.0)));
    }
    OV_CHECK(
        require(fluidised, "the backwash rate must fluidise the bed (eps < (vb/vs)^0.22 < 1)"));

    OV_TRY(solids, py_sub(new_float(1.0), eps));
    OV_TRY(grains, py_mul(L, solids));
    OV_TRY(solids_e, py_sub(new_float(1.0), eps_e));
    OV_TRY(Le, py_truediv(grains, solids_e));
    OV_TRY(Le_L, py_truediv(Le, L));
    OV_TRY(expansion, py_sub(Le_L, new_float(1.0)));

    return finish_outputs({{"eps_e", eps_e}, {"Le", Le}, {"expansion", expansion}});
}

}  // namespace enveng
