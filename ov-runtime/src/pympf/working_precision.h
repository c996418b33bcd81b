#pragma once
// The thread's multiple-precision settings: the working precision `mp_prec` (53 bits on every
// thread) and the scope every MPFR computation of the runtime runs in.
#include <mpfr.h>

#include <cstdint>

namespace ov {

// The working precision in bits on the calling thread; 53 unless a test changed it.
std::uint64_t mp_prec() noexcept;

// Changes the calling thread's working precision and returns the old one. No operation of the
// runtime changes it (so no Mpf value ever arises in a computation); tests use it to reach the
// multiple-precision results. A precision of 0 or above 2^24 bits is a broken invariant.
std::uint64_t set_mp_prec(std::uint64_t bits);

// The scope of one multiple-precision operation on this thread. MPFR's exponent range is set to
// the signed 32-bit exponents of an Mpf for the scope's life (and restored after it, so other MPFR
// users on the thread keep theirs), and the thread's constant cache is made known, so that MPFR's
// per-thread caches (its constants, its integer pool) are freed when the thread ends.
class MpfScope {
  public:
    MpfScope() noexcept;
    ~MpfScope();
    MpfScope(const MpfScope&) = delete;
    MpfScope& operator=(const MpfScope&) = delete;

  private:
    mpfr_exp_t old_emin_;
    mpfr_exp_t old_emax_;
};

}  // namespace ov
