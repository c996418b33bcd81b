// The sound-level check of the noise procedures and the dB <-> energy steps they share.
#include "topics/noise/sound_levels.h"

#include <span>
#include <string>

#include "kit/procedure_support.h"

namespace enveng {
namespace {

// Appended to the caller's label, so every refusal of every procedure has one wording.
constexpr std::string_view kSoundLevel = " must be a sound level in dB between -50 and 250";

// isfinite(v) and -50.0 <= v <= 250.0, each comparison only when the previous test held.
ov::Result<bool> is_sound_level(const PyValue& v) {
    // A NaN or an infinity returns false here, giving the same refusal as a level outside the
    // range.
    OV_TRY(finite, math_call("isfinite", v));
    if (!finite.as_bool()) return false;
    OV_TRY(lowest, py_neg(new_float(50.0)));
    OV_TRY(above_lowest, py_le(lowest, v));
    if (!above_lowest) return false;
    return py_le(v, new_float(250.0));
}

// Stops at the first failing item; an error raised by the test itself propagates unchanged rather
// than becoming the Value error.
PyStatus check_each(std::span<const PyValue> items, std::string_view label) {
    for (const PyValue& v : items) {
        OV_TRY(ok, is_sound_level(v));
        if (!ok) return ov::PyError::Value(std::string(label) + std::string(kSoundLevel));
    }
    return {};
}

}  // namespace

PyStatus require_sound_levels(const PyValue& values, std::string_view label) {
    if (values.is(PyKind::List)) {
        auto items = values.list_cell().read();
        return check_each(*items, label);
    }
    OV_TRY(items, ov::py_to_vec(values));
    return check_each(items, label);
}

// Inverse of energy_level: 90 dB gives 10 ** 9, and two such energies summed give
// energy_level(2e9), about 93.01 dB.
PyResult level_energy(const PyValue& L) {
    OV_TRY(exponent, py_truediv(L, new_float(10.0)));
    return py_pow(new_float(10.0), exponent);
}

PyResult energy_level(const PyValue& energy) {
    OV_TRY(bels, math_call("log10", energy));
    return py_mul(new_float(10.0), bels);
}

}  // namespace enveng
