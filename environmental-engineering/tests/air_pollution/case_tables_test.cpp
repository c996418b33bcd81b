// The air-pollution capabilities' case tables: each table of each file in cases/ is a test, in
// the suite named after the file (cases/air_procedures_direct.json: AirProceduresDirect), named
// after the table.
#include "harness/case_tables.h"

namespace {

[[maybe_unused]] const bool kAirPollutionCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/air_pollution/cases");

}  // namespace
