// Briggs dispersion coefficients: the sigmas of briggs_sigmas, rounded for the answer.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_routines.h"
#include "kit/procedure_support.h"

namespace enveng {

// sigma = a x (1 + b x)^p for each of the class's two rows; the checks are those of
// briggs_sigmas.
PyResult enveng_briggs_dispersion_coefficients(const PyValue& x, const PyValue& cls,
                                               const PyValue& terrain) {
    OV_TRY(sigmas, briggs_sigmas(x, cls, terrain));
    OV_TRY(pair, unpack<2>(sigmas));
    const auto& [sigma_y, sigma_z] = pair;
    return finish_outputs({{"sigma_y", sigma_y}, {"sigma_z", sigma_z}});
}

}  // namespace enveng
