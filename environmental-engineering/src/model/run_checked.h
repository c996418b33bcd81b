#pragma once
// The checked call that ends every procedure call. It turns the procedure's first result into the
// outcome the engine receives and, after every successful run, runs the procedure a second time
// on fresh conversions of the same inputs. The largest `check_residual` between the two runs'
// outputs is the residual; the engine answers SOLVED only when it is at most CHECK_TOLERANCE.
//
//   first result                 outcome                       lines under OV_DEBUG
//   Value error                  Invalid(message)              none
//   any other error              NotHandled                    "internal error: {debug}"
//   not a dict                   NotHandled                    none
//   a dict                       Computed(outputs, residual)   "check error: {debug}" when the
//                                                              comparison fails, and "check failed:
//                                                              residual {r}" when r > tolerance
//
// The outputs are always those of the first run; the re-run only decides the residual: +inf when
// it fails (other than by the work limit) or yields an output the first run lacks, NaN when the
// comparison itself fails or the re-run reaches the work limit.
#include "engine/answer.h"
#include "model/dispatch.h"
#include "pack/native_hook.h"

namespace enveng {

inline constexpr double CHECK_TOLERANCE = ov::kCheckTolerance;

ov::NativeOutcome run_checked(ov::PyResult first, const ov::KeywordMap& inputs,
                              const DispatchRow& row);

}  // namespace enveng
