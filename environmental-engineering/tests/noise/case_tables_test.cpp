// The noise capabilities' case tables: each table of each file in cases/ is a test, in
// the suite named after the file (cases/noise_direct.json: NoiseDirect), named after the table.
#include "harness/case_tables.h"

namespace {

[[maybe_unused]] const bool kNoiseCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/noise/cases");

}  // namespace
