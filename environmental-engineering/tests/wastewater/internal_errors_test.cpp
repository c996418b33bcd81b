// Extreme inputs that pass every check but leave the float range: a divisor that underflows to
// zero, or a power that overflows. The runtime's ZeroDivision or Overflow ends the computation as
// an internal error, never as a wrong number or a crash.
#include <gtest/gtest.h>

#include <string>

#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"

namespace {

TEST(WastewaterInternalErrors, ValidInputsBeyondTheFloatRange) {
    const harness::InternalErrorCase cases[] = {
        {"SRT: Qw Xw underflows, no effluent flow", "enveng_solids_retention_time",
         R"({"V": "3000 m^3", "X": "2500 mg/L", "Qw": "1e-200 m^3/s", "Xw": "1e-200 kg/m^3",)"
         R"( "Qe": "0 m^3/s", "Xe": "15 mg/L"})",
         "internal error: ZeroDivision\n"},
        {"F/M: V X underflows", "enveng_food_to_microorganism_ratio",
         R"({"Q": "10000 m^3/day", "S0": "200 mg/L", "V": "1e-200 m^3", "X": "1e-200 kg/m^3"})",
         "internal error: ZeroDivision\n"},
        {"SVI underflows", "enveng_sludge_volume_index",
         R"({"V30": 1e-300, "MLSS": "1e300 kg/m^3"})", "internal error: ZeroDivision\n"},
        {"wet sludge: (1000 Ssl) Ps underflows", "enveng_sludge_volume",
         R"({"Ms": "1000 kg/day", "Ps": 1e-200, "Ssl": 1e-200})", "internal error: ZeroDivision\n"},
        {"theta^E: theta 2 at 1400 K", "enveng_field_oxygen_transfer",
         R"({"SOTR": "100 kg/h", "alpha": 0.6, "beta": 0.95, "theta": 2, "CsT": "8.26 mg/L",)"
         R"( "Cs20": "9.09 mg/L", "CL": "2 mg/L", "T": "1400 K"})",
         "internal error: Overflow\n"},
        {"regression: times near 1e160 square beyond the range", "enveng_kla_regression",
         R"({"t": "[1e160, 2e160, 3e160]", "C": "[2.5, 4.1, 5.4]", "Cs": "9.1 mg/L"})",
         "internal error: Overflow\n"},
        {"NRC: R of 1e156 squares beyond the range", "enveng_nrc_trickling_filter",
         R"({"W": "800 kg/day", "V": "1000 m^3", "R": 1e156})", "internal error: Overflow\n"},
    };
    for (const harness::InternalErrorCase& c : cases) harness::expect_internal_error(c);
}

}  // namespace
