/*
 * Hashes the byte strings 00, 01, ... of several lengths with SipHasher24 and SipHasher13 under
 * one fixed key and compares each digest with the table. It then checks that feeding a message in
 * pieces through write, write_byte and write_u64_le gives the same digest as a single write.
 */
#include "reader/siphash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ov {
namespace {

// The published test vectors: key 00 01 ... 0f, message 00 01 ... (length - 1).
struct Vector {
    std::size_t length;
    std::uint64_t sip24;
    std::uint64_t sip13;
};

constexpr Vector kVectors[] = {
    {0, 0x726fdb47dd0e0e31ULL, 0xabac0158050fc4dcULL},
    {1, 0x74f839c593dc67fdULL, 0xc9f49bf37d57ca93ULL},
    {7, 0xab0200f58b01d137ULL, 0xd3927d989bb11140ULL},
    {8, 0x93f5f5799a932462ULL, 0x369095118d299a8eULL},
    {9, 0x9e0082df0ba9e4b0ULL, 0x25a48eb36c063de4ULL},
    {15, 0xa129ca6149be45e5ULL, 0xd320d86d2a519956ULL},
    {16, 0x3f2acc7f57c29bdbULL, 0xcc4fdd1a7d908b66ULL},
    {31, 0x32d892fad841c342ULL, 0x2370dd1f8c21d1bcULL},
    {63, 0x958a324ceb064572ULL, 0x9d199062b7bbb3a8ULL},
};

// The key bytes 00..0f as two little-endian words: byte 00 is the lowest byte of kKey0, and byte
// 0f is the highest byte of kKey1.
constexpr std::uint64_t kKey0 = 0x0706050403020100ULL;
constexpr std::uint64_t kKey1 = 0x0f0e0d0c0b0a0908ULL;

std::string message(std::size_t length) {
    std::string m;
    for (std::size_t i = 0; i < length; ++i) m += static_cast<char>(i);
    return m;
}

TEST(SipHash, ReferenceVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.length);
        SipHasher24 h24(kKey0, kKey1);
        h24.write(message(v.length));
        EXPECT_EQ(h24.finish(), v.sip24);
        SipHasher13 h13(kKey0, kKey1);
        h13.write(message(v.length));
        EXPECT_EQ(h13.finish(), v.sip13);
    }
}

TEST(SipHash, PiecesHashLikeTheWhole) {
    const std::string m = message(63);
    SipHasher13 pieces(kKey0, kKey1);
    // Pieces of 5 and 11 bytes, then eight single bytes, then the last 39 bytes split the 63 bytes
    // across the 8-byte block boundaries, so a partial block must carry over between calls.
    pieces.write(m.substr(0, 5));
    pieces.write(m.substr(5, 11));
    for (char c : m.substr(16, 8)) pieces.write_byte(static_cast<std::uint8_t>(c));
    pieces.write(m.substr(24));
    EXPECT_EQ(pieces.finish(), 0x9d199062b7bbb3a8ULL);

    // Both hashers are default-built with the same key, so the number written little-endian must
    // hash like its eight bytes 00..07.
    SipHasher13 number;
    number.write_u64_le(0x0706050403020100ULL);
    SipHasher13 bytes;
    bytes.write(message(8));
    EXPECT_EQ(number.finish(), bytes.finish());
}

}  // namespace
}  // namespace ov
