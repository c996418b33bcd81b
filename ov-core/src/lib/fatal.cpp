/*
 * Implements fatal_stop by throwing FatalStop carrying the given description.
 */
#include "lib/fatal.h"

namespace ov {

void fatal_stop(std::string_view what) { throw FatalStop(std::string(what)); }

}  // namespace ov
