#pragma once
// The building blocks of the BOD rate fit, shared by the fit procedure and its tests.
//
// For a rate constant k (1/day), times t (days) and BOD values y (mg/L), with f_i = 1 - e^(-k t_i):
//   bod_best_l0(k, t, y)       = sum(y_i f_i) / sum(f_i f_i), the L0 (mg/L) that minimises the
//                                residual sum of squares at this k
//   bod_stationarity(k, t, y)  = sum((y_i - L0 f_i) t_i e^(-k t_i)) at that L0: zero where the
//                                residual sum of squares is stationary in k
// Both run over the pairs of zip(t, y) in order, sums from 0.0, each e^(-k t_i) formed afresh as
// exp((-k) * t_i). One evaluation of the stationarity costs 14 work steps per pair plus 1. When
// every f_i is 0.0 (all times below about 5.6e-14 day at the grid's smallest k) the L0 division is
// a ZeroDivision.
#include <cstddef>
#include <vector>

#include "py/value.h"

namespace enveng {

ov::PyResult bod_best_l0(const ov::PyValue& k, const ov::PyValue& t, const ov::PyValue& y);
ov::PyResult bod_stationarity(const ov::PyValue& k, const ov::PyValue& t, const ov::PyValue& y);

// The fit's callable: a Function value holding t and y that gives bod_stationarity(k, t, y) for
// its first argument k (None when called without one). The lists go with the function's last
// handle.
ov::PyValue make_bod_stationarity(const ov::PyValue& t, const ov::PyValue& y);

// The 401 rate constants scanned for a sign change, k_i = 0.001 * 20000.0 ** (i / 400) per day:
// from exactly 0.001 to exactly 20.0, a factor 20000^(1/400) apart.
ov::Result<ov::PyValues> bod_rate_grid();

// The grid intervals [k_i, k_(i+1)] over which the stationarity changes sign, in grid order. All
// 401 values are computed first; 0 < s decides the sign, so an exact zero counts as not positive.
ov::Result<std::vector<std::size_t>> bod_sign_changes(const ov::PyValues& grid,
                                                      const ov::PyValue& t, const ov::PyValue& y);

}  // namespace enveng
