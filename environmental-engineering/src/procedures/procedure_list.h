#pragma once
// The procedures written so far, each under the key of the capability it computes (the key is the
// procedure's own name). A capability of the pack that is missing here answers NotHandled.
// Internal to the library: dispatch_table.cpp checks, when it compiles, that every entry names a
// capability of the pack and takes exactly that capability's inputs.
#include <cstddef>
#include <string_view>

#include "procedures/air/air_procedures.h"
#include "procedures/air/plume_rise.h"
#include "procedures/procedure.h"

namespace enveng {

struct WrittenProcedure {
    std::string_view key;
    ProcedureFn run;
    std::size_t arity;
};

#define ENVENG_PROCEDURE(name)                                     \
    WrittenProcedure {                                             \
#name, &call_with_slice < &name>, procedure_arity < &name> \
    }

// In key order.
inline constexpr WrittenProcedure kWrittenProcedures[] = {
    ENVENG_PROCEDURE(enveng_briggs_plume_rise),
    ENVENG_PROCEDURE(enveng_mass_concentration_to_ppm),
    ENVENG_PROCEDURE(enveng_max_ground_concentration_briggs),
    ENVENG_PROCEDURE(enveng_max_ground_concentration_ratio),
    ENVENG_PROCEDURE(enveng_plume_concentration_stability),
    ENVENG_PROCEDURE(enveng_plume_mixing_lid),
    ENVENG_PROCEDURE(enveng_ppm_to_mass_concentration),
    ENVENG_PROCEDURE(enveng_settling_chamber_efficiency),
    ENVENG_PROCEDURE(enveng_so2_emission),
    ENVENG_PROCEDURE(enveng_stability_class),
    ENVENG_PROCEDURE(enveng_stack_plume_ground_concentration),
    ENVENG_PROCEDURE(enveng_wind_power_law),
};

#undef ENVENG_PROCEDURE

}  // namespace enveng
