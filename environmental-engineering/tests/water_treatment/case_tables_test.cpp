// The water-treatment capabilities' case tables: each table of each file in cases/ is a test, in
// the suite named after the file (cases/free_chlorine.json: FreeChlorine), named after the table.
#include "harness/case_tables.h"

namespace {

[[maybe_unused]] const bool kWaterTreatmentCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/water_treatment/cases");

}  // namespace
