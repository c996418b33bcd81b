#include "model/model_id.h"
