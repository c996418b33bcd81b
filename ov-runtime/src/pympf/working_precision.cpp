#include "pympf/working_precision.h"

#include <cstdint>
#include <limits>

#include "lib/fatal.h"

namespace ov {

namespace {

constinit thread_local std::uint64_t thread_mp_prec = 53;

// MPF_CONSTANTS: MPFR keeps the constants of its decimal reader and general power (logarithms,
// powers) in caches of its own, one set per thread, filled on first need. This object's only job
// is to give them back when the thread ends; it is created on the thread's first multiple-precision
// operation. Neither the decimal reader nor the general power calls back into the runtime, so the
// cache is never used by two operations at once.
struct MpfConstants {
    ~MpfConstants() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
};

void touch_constants() noexcept {
    thread_local MpfConstants constants;
    (void)constants;
}

constexpr std::uint64_t kMaxPrecision = std::uint64_t{1} << 24;

}  // namespace

std::uint64_t mp_prec() noexcept {
    return thread_mp_prec;
}

std::uint64_t set_mp_prec(std::uint64_t bits) {
    if (bits == 0 || bits > kMaxPrecision) fatal_stop("working precision out of range");
    const std::uint64_t old = thread_mp_prec;
    thread_mp_prec = bits;
    return old;
}

MpfScope::MpfScope() noexcept : old_emin_(mpfr_get_emin()), old_emax_(mpfr_get_emax()) {
    touch_constants();
    mpfr_set_emin(std::numeric_limits<std::int32_t>::min());
    mpfr_set_emax(std::numeric_limits<std::int32_t>::max());
}

MpfScope::~MpfScope() {
    mpfr_set_emin(old_emin_);
    mpfr_set_emax(old_emax_);
}

}  // namespace ov
