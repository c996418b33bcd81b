#pragma once
// How the tests reach the request boundary on purpose: with the environment variable
// OV_CLI_FORCE_FAILURE set to "fatal_stop <key>" or "bad_alloc <key>", the procedure of the
// capability <key> stops fatally, or fails to allocate, whenever it is called. Without the
// variable (the only way ov-cli is used outside the tests) the built-in model is used as it is.
#include "pack/model.h"

// The model that ov-cli solves with.
const ov::Model& model_for_requests();
