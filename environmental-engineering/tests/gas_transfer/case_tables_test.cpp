// The gas-transfer capabilities' case tables: each table of each file in cases/ is a test, in
// the suite named after the file (cases/gas_transfer_direct.json: GasTransferDirect), named after
// the table.
#include "harness/case_tables.h"

namespace {

[[maybe_unused]] const bool kGasTransferCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/gas_transfer/cases");

}  // namespace
