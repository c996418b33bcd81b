#pragma once
// The water-quality procedures. Each takes its capability's inputs in declaration order, "number"
// inputs as Floats in SI units (vectors as Lists of plain numbers in the units their meanings
// name, "choice" and "text" inputs as Strs, an absent optional input as None), and returns the
// finished output dict or the first error: a Value error is a refusal of the inputs that the user
// sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// The Streeter-Phelps oxygen sag below an outfall: the deficit at a travel time, the critical
// point, and the deficit at a distance (which calls the deficit procedure with t = x / v).
PyResult enveng_streeter_phelps_deficit(const PyValue& kd, const PyValue& ka, const PyValue& L0,
                                        const PyValue& D0, const PyValue& t, const PyValue& DOsat);
PyResult enveng_streeter_phelps_critical_point(const PyValue& kd, const PyValue& ka,
                                               const PyValue& L0, const PyValue& D0,
                                               const PyValue& DOsat);
PyResult enveng_oxygen_sag_distance(const PyValue& kd, const PyValue& ka, const PyValue& L0,
                                    const PyValue& D0, const PyValue& x, const PyValue& v,
                                    const PyValue& DOsat);

// Oxygen demand: the ultimate BOD from a BOD test, and the theoretical demand of a formula.
PyResult enveng_ultimate_bod(const PyValue& BOD_t, const PyValue& k, const PyValue& t);
PyResult enveng_theoretical_oxygen_demand(const PyValue& formula, const PyValue& nitrification);

// Rate constants: stream reaeration by an empirical formula, and the theta temperature model.
PyResult enveng_reaeration_coefficient(const PyValue& method, const PyValue& u, const PyValue& H);
PyResult enveng_rate_constant_temperature(const PyValue& k20, const PyValue& theta,
                                          const PyValue& T);

// Rivers and loads: first-order decay in plug flow, and the mass load of a flow.
PyResult enveng_river_first_order_decay(const PyValue& C0, const PyValue& k, const PyValue& x,
                                        const PyValue& u);
PyResult enveng_pollutant_load(const PyValue& Q, const PyValue& C);

// Mass balances of streams that mix completely.
PyResult enveng_mixing_two_streams(const PyValue& Qw, const PyValue& Cw, const PyValue& Qr,
                                   const PyValue& Cr);
PyResult enveng_mixing_several_streams(const PyValue& Q, const PyValue& C);

// First-order BOD kinetics: the curve, and the least-squares fit of k and L0 to BOD data.
PyResult enveng_bod_exerted(const PyValue& L0, const PyValue& k, const PyValue& t);
PyResult enveng_bod_rate_fit(const PyValue& t, const PyValue& y);

// The BOD of one dilution bottle, with the seed correction when B1, B2 and f are given.
PyResult enveng_bod_dilution_test(const PyValue& D1, const PyValue& D2, const PyValue& P,
                                  const PyValue& B1, const PyValue& B2, const PyValue& f);

// A lake as one completely mixed reactor: its steady state, and its concentration over time.
PyResult enveng_lake_steady_state(const PyValue& W, const PyValue& Q, const PyValue& k,
                                  const PyValue& V);
PyResult enveng_lake_transient(const PyValue& W, const PyValue& Q, const PyValue& k,
                               const PyValue& V, const PyValue& C0, const PyValue& t);

// The saturation concentration of dissolved oxygen (Benson-Krause).
PyResult enveng_do_saturation(const PyValue& T, const PyValue& S);

}  // namespace enveng
