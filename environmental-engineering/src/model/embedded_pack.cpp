/*
 * Exposes the byte array and length compiled into the program as one text view, copying none of
 * the bytes.
 */
#include "model/embedded_pack.h"

#include <cstddef>

namespace ov_embedded {
extern const unsigned char model_pack[];
extern const std::size_t model_pack_size;
}  // namespace ov_embedded

namespace enveng {

std::string_view embedded_pack() {
    return {reinterpret_cast<const char*>(ov_embedded::model_pack), ov_embedded::model_pack_size};
}

}  // namespace enveng
