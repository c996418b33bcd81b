#pragma once
// SipHash with a 128-bit key over a byte stream, fed in pieces: c compression rounds per 8-byte
// block, d finalisation rounds, the message length modulo 256 in the top byte of the last block.
// SipHash-1-3 fingerprints a model for the question index cache.
//
//   SipHasher<1, 3> h;            // the zero key
//   h.write("enveng");  h.write_u64_le(3);
//   std::uint64_t fingerprint = h.finish();
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ov {

template <int CompressionRounds, int FinalisationRounds>
class SipHasher {
  public:
    explicit SipHasher(std::uint64_t k0 = 0, std::uint64_t k1 = 0)
        : v0_(0x736f6d6570736575ULL ^ k0),
          v1_(0x646f72616e646f6dULL ^ k1),
          v2_(0x6c7967656e657261ULL ^ k0),
          v3_(0x7465646279746573ULL ^ k1) {}

    void write(std::string_view bytes) {
        std::size_t i = 0;
        for (; i < bytes.size() && length_ % 8 != 0; ++i)
            write_byte(static_cast<std::uint8_t>(bytes[i]));
        for (; i + 8 <= bytes.size(); i += 8) {
            compress(load_le(bytes.data() + i));
            length_ += 8;
        }
        for (; i < bytes.size(); ++i) write_byte(static_cast<std::uint8_t>(bytes[i]));
    }
    void write_byte(std::uint8_t byte) {
        tail_ |= static_cast<std::uint64_t>(byte) << (8 * (length_ % 8));
        ++length_;
        if (length_ % 8 == 0) {
            compress(tail_);
            tail_ = 0;
        }
    }
    void write_u64_le(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) write_byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    // The hash of everything written; the hasher is spent afterwards.
    std::uint64_t finish() {
        compress(tail_ | (static_cast<std::uint64_t>(length_ & 0xFF) << 56));
        v2_ ^= 0xFF;
        for (int i = 0; i < FinalisationRounds; ++i) round();
        return v0_ ^ v1_ ^ v2_ ^ v3_;
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

    static std::uint64_t load_le(const char* p) {
        std::uint64_t block;
        std::memcpy(&block, p, sizeof block);
        if constexpr (std::endian::native == std::endian::big) block = __builtin_bswap64(block);
        return block;
    }

    void round() {
        v0_ += v1_;
        v1_ = rotl(v1_, 13);
        v1_ ^= v0_;
        v0_ = rotl(v0_, 32);
        v2_ += v3_;
        v3_ = rotl(v3_, 16);
        v3_ ^= v2_;
        v0_ += v3_;
        v3_ = rotl(v3_, 21);
        v3_ ^= v0_;
        v2_ += v1_;
        v1_ = rotl(v1_, 17);
        v1_ ^= v2_;
        v2_ = rotl(v2_, 32);
    }

    void compress(std::uint64_t m) {
        v3_ ^= m;
        for (int i = 0; i < CompressionRounds; ++i) round();
        v0_ ^= m;
    }

    std::uint64_t v0_, v1_, v2_, v3_;
    std::uint64_t tail_ = 0;
    std::uint64_t length_ = 0;
};

using SipHasher13 = SipHasher<1, 3>;
using SipHasher24 = SipHasher<2, 4>;

}  // namespace ov
