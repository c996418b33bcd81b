#pragma once
// The one model of this library, loaded from the pack the program carries: built on first use
// anywhere in the process, with its native hook set to the model's dispatcher, then read-only
// until the process ends. Concurrent first callers wait for the one load; later calls return at
// once and read the model without a lock.
//
//   ov::Answer answer = ov::solve(enveng::loaded_model(), "enveng_wind_power_law", inputs);
#include "pack/model.h"

namespace enveng {

const ov::Model& loaded_model();

// Forces the same one-time load without returning the model (for a warm-up before first use).
void loaded_model_once();

// The load itself, which the one-time guard runs exactly once: the built-in pack through
// load_pack, then the native hook. A pack that does not load is a broken build, a fatal stop
// with "the bundled model data is valid: " and the loader's error in quotes.
ov::Model init_loaded_model();

}  // namespace enveng
