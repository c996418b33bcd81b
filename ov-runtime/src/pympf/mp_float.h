#pragma once
// `MpFloat`: one MPFR number with its own precision, owned. The runtime's multiple-precision values
// and every intermediate of their arithmetic are held in these.
#include <mpfr.h>

#include <cstdint>
#include <utility>

namespace ov {

class MpFloat {
  public:
    // A NaN of the given precision in bits (at least 1).
    explicit MpFloat(std::uint64_t precision_bits) {
        mpfr_init2(v_, static_cast<mpfr_prec_t>(precision_bits));
    }
    // The same number at the same precision.
    MpFloat(const MpFloat& other) {
        mpfr_init2(v_, mpfr_get_prec(other.v_));
        mpfr_set(v_, other.v_, MPFR_RNDN);
    }
    // Takes over the limbs; the source is left empty and only destroyed afterwards.
    MpFloat(MpFloat&& other) noexcept : owns_(other.owns_) {
        v_[0] = other.v_[0];
        other.owns_ = false;
    }
    MpFloat& operator=(MpFloat other) noexcept {
        std::swap(v_[0], other.v_[0]);
        std::swap(owns_, other.owns_);
        return *this;
    }
    ~MpFloat() {
        if (owns_) mpfr_clear(v_);
    }

    mpfr_ptr get() noexcept { return v_; }
    mpfr_srcptr get() const noexcept { return v_; }
    std::uint64_t precision() const noexcept {
        return static_cast<std::uint64_t>(mpfr_get_prec(v_));
    }

  private:
    mpfr_t v_;
    bool owns_ = true;
};

}  // namespace ov
