#pragma once
// The wastewater procedures. Each takes its capability's inputs in declaration order, "number"
// inputs as Floats in SI units (an absent optional input as None, "vector" inputs as Lists of bare
// numbers in the units their meanings name) and returns the finished output dict or the first
// error: a Value error is a refusal of the inputs that the user sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// Activated-sludge kinetics: the Lawrence-McCarty complete-mix design, the washout SRT and the
// Monod growth rate (the net rate only when kd is given).
PyResult enveng_activated_sludge_cstr_design(const PyValue& Y, const PyValue& k, const PyValue& Ks,
                                             const PyValue& kd, const PyValue& SRT,
                                             const PyValue& HRT, const PyValue& S0);
PyResult enveng_minimum_srt(const PyValue& Y, const PyValue& k, const PyValue& Ks,
                            const PyValue& kd, const PyValue& S0);
PyResult enveng_monod_growth_rate(const PyValue& mu_max, const PyValue& Ks, const PyValue& S,
                                  const PyValue& kd);

// Operating figures of an activated-sludge plant.
PyResult enveng_solids_retention_time(const PyValue& V, const PyValue& X, const PyValue& Qw,
                                      const PyValue& Xw, const PyValue& Qe, const PyValue& Xe);
PyResult enveng_food_to_microorganism_ratio(const PyValue& Q, const PyValue& S0, const PyValue& V,
                                            const PyValue& X);
PyResult enveng_hrt_organic_loading(const PyValue& Q, const PyValue& S0, const PyValue& V);
PyResult enveng_return_sludge_ratio(const PyValue& X, const PyValue& Xr, const PyValue& Q);

// The solids side: biomass produced, settleability, wet sludge volume and thickening. The solids
// fractions are fractions (never divided by 100 here).
PyResult enveng_sludge_production(const PyValue& Y, const PyValue& kd, const PyValue& SRT,
                                  const PyValue& Q, const PyValue& S0, const PyValue& S);
PyResult enveng_sludge_volume_index(const PyValue& V30, const PyValue& MLSS);
PyResult enveng_sludge_volume(const PyValue& Ms, const PyValue& Ps, const PyValue& Ssl);
PyResult enveng_sludge_thickening(const PyValue& V1, const PyValue& P1, const PyValue& P2);

// Aeration: the carbonaceous oxygen demand, the DO curve of a reaeration and the field transfer
// rate of an aerator (Fp None counts as 1.0).
PyResult enveng_aeration_oxygen_requirement(const PyValue& Q, const PyValue& S0, const PyValue& S,
                                            const PyValue& f, const PyValue& Px);
PyResult enveng_aeration_do_curve(const PyValue& Cs, const PyValue& C0, const PyValue& KLa,
                                  const PyValue& t);
PyResult enveng_field_oxygen_transfer(const PyValue& SOTR, const PyValue& alpha,
                                      const PyValue& beta, const PyValue& theta, const PyValue& CsT,
                                      const PyValue& Cs20, const PyValue& CL, const PyValue& T,
                                      const PyValue& Fp);

// KLa from a reaeration test: two readings, or a least-squares line through ln(Cs - C) against t
// (t in minutes and C in mg/L as bare numbers).
PyResult enveng_kla_two_point(const PyValue& Cs, const PyValue& C1, const PyValue& C2,
                              const PyValue& t1, const PyValue& t2);
PyResult enveng_kla_regression(const PyValue& t, const PyValue& C, const PyValue& Cs);

// Outside the activated-sludge family: the NRC trickling filter and the methane of anaerobic
// digestion by a COD balance.
PyResult enveng_nrc_trickling_filter(const PyValue& W, const PyValue& V, const PyValue& R);
PyResult enveng_anaerobic_methane_yield(const PyValue& COD, const PyValue& Px, const PyValue& T,
                                        const PyValue& P);

}  // namespace enveng
