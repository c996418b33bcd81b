#pragma once
// The one error form of the regular-expression emulation: `Other` "re.error: {}".
#include <string>
#include <string_view>

#include "py/error.h"

namespace ov {

inline PyError re_error(std::string_view message) {
    return PyError::Other("re.error: " + std::string(message));
}

// `Other` "re.error: {}" with the engine's message for its error code.
PyError engine_error(int code);

}  // namespace ov
