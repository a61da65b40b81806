// Chance that gives the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>

namespace kb {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : state(seed) {}

  /// 64 random bits (SplitMix64).
  uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  /// In 0..1, 1 excluded.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// From `min` up to but excluding `end`; `min` when the range is empty.
  int Int(int min, int end) {
    return end <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{end} - min)));
  }

  bool Chance(float probability) { return Value() < probability; }

 private:
  uint64_t state;
};

}  // namespace kb
