#pragma once
// The water quality procedures of the dispatch list, in key order (see
// topics/air_pollution/dispatch_list.h for how a line is added).
#include <array>

#include "kit/procedure.h"

namespace enveng {

inline constexpr std::array<WrittenProcedure, 0> kWaterQualityProcedures{};

}  // namespace enveng
