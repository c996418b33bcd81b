#pragma once
// The gas transfer procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include "kit/procedure.h"
#include "topics/gas_transfer/gas_transfer_procedures.h"

namespace enveng {

inline constexpr WrittenProcedure kGasTransferProcedures[] = {
    ENVENG_PROCEDURE(enveng_air_stripping_tower),
    ENVENG_PROCEDURE(enveng_henry_constant_conversion),
    ENVENG_PROCEDURE(enveng_henry_law_equilibrium),
    ENVENG_PROCEDURE(enveng_henry_temperature_dependence),
    ENVENG_PROCEDURE(enveng_two_film_transfer),
};

}  // namespace enveng
