// The solid-waste capabilities' case tables: each table of each file in cases/ is a test, in
// the suite named after the file (cases/solid_waste_work.json: SolidWasteWork), named after the
// table.
#include "harness/case_tables.h"

namespace {

[[maybe_unused]] const bool kSolidWasteCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/solid_waste/cases");

}  // namespace
