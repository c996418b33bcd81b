// The wastewater capabilities' case tables: each table of each file in cases/ is a test, in
// the suite named after the file (cases/sludge_handling.json: SludgeHandling), named after the
// table.
#include "harness/case_tables.h"

namespace {

[[maybe_unused]] const bool kWastewaterCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/wastewater/cases");

}  // namespace
