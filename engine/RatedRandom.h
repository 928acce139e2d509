// The rated deals' random sequence: SplitMix64, plain 64-bit integer steps, the same on every
// compiler and library, so a rated number names the same puzzle everywhere.
#pragma once

#include <cstdint>

class TRatedRandom {
 public:
  explicit TRatedRandom(uint64_t seed) : FState(seed) {}

  uint64_t Next() {
    FState += 0x9E3779B97F4A7C15u;
    uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // 0..n-1 from the high 32 bits, by multiplication rather than a remainder.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(((Next() >> 32) * n) >> 32); }

 private:
  uint64_t FState;
};
