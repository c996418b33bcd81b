// Python's format(value, spec) on any specification. The first byte picks the kind of value and
// the next sixteen give its bits; the rest is the specification. A text that is formatted is valid
// UTF-8 (for a specification that is) and at least as wide as a valid specification asks; every
// refusal is a Value, Unsupported or Overflow error. (An invalid specification still formats a
// float, by the plain branch that reads it with a smaller grammar.)
#include "pyfmt/format_spec.h"

#include <gmpxx.h>

#include <cstring>

#include "fuzz_checks.h"
#include "py/big_values.h"
#include "py/value.h"
#include "pyfmt/py_format.h"
#include "text/unicode_text.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

constexpr std::size_t kValueBytes = 16;

template <class T>
T bits_at(const std::uint8_t* bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes + offset, sizeof v);
    return v;
}

PyValue value_from(std::uint8_t kind, const std::uint8_t* bytes) {
    switch (kind % 7) {
        case 0:
            return new_int(bits_at<std::int64_t>(bytes, 0));
        case 1:
            return new_float(bits_at<double>(bytes, 0));
        case 2:
            return new_bool(bytes[0] & 1);
        case 3: {
            mpz_class high(std::to_string(bits_at<std::int64_t>(bytes, 0)));
            mpz_class low(std::to_string(bits_at<std::uint64_t>(bytes, 8)));
            return int_result((high << 64) + low);
        }
        case 4: {
            const std::int32_t den = bits_at<std::int32_t>(bytes, 4);
            return new_fraction(mpq_class(bits_at<std::int32_t>(bytes, 0), den == 0 ? 1 : den));
        }
        case 5:
            return new_complex(bits_at<double>(bytes, 0), bits_at<double>(bytes, 8));
        default:
            return new_str("text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::uint8_t bytes[kValueBytes] = {};
    const std::size_t given = std::min(size - 1, kValueBytes);
    std::memcpy(bytes, data + 1, given);
    const PyValue value = value_from(data[0], bytes);
    const std::string_view spec = bytes_text(data + 1 + given, size - 1 - given);

    const std::optional<FormatSpec> parsed = parse_format_spec(spec);
    const Result<std::string> text = py_format(value, spec);
    if (!text.ok()) {
        const PyErrorKind kind = text.error().kind();
        require(kind == PyErrorKind::Value || kind == PyErrorKind::Unsupported ||
                    kind == PyErrorKind::Overflow,
                "a refusal is a Value, Unsupported or Overflow error", text.error().message());
        return 0;
    }
    require(!is_valid_utf8(spec) || is_valid_utf8(text.value()), "the text is valid UTF-8",
            text.value());
    if (parsed) {
        require(count_code_points(text.value()) >= parsed->width,
                "the text is as wide as the specification asks", spec);
    }
    return 0;
}
