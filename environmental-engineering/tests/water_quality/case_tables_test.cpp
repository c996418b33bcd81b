// The water-quality capabilities' case tables: each table of each file in cases/ is a test, in the
// suite named after the file (cases/oxygen_sag.json: OxygenSag), named after the table.
#include "harness/case_tables.h"

#include "water_quality/case_kinds.h"

namespace {

[[maybe_unused]] const bool kWaterQualityCasesRegistered = harness::register_case_tables(
    "environmental-engineering/tests/water_quality/cases", water_quality_tests::case_kinds());

}  // namespace
