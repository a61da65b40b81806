/*
 * Keeps the keys sorted with no two at the same time, and evaluates by blending the two around the
 * requested time. The binary searches rely on the order, and the slope divisions on the distinct
 * times.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace kb {

Curve::Curve(std::initializer_list<Key> initial) {
  // Going through AddKey lets the list come in any order; of two keys at one time, the later wins.
  for (const Key& key : initial) AddKey(key.time, key.value, key.flat);
}

void Curve::AddKey(float time, float value, bool flat) {
  const auto at = std::ranges::lower_bound(keys, time, {}, &Key::time);
  if (at != keys.end() && at->time == time) {
    *at = {time, value, flat};
  } else {
    keys.insert(at, {time, value, flat});
  }
}

// The mean of the slopes on either side of the key; at an end, the one slope there is.
float Curve::Tangent(size_t index) const {
  const auto slopeAfter = [this](size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
  };
  if (keys[index].flat) return 0;
  if (index == 0) return slopeAfter(0);
  if (index + 1 == keys.size()) return slopeAfter(index - 1);
  return (slopeAfter(index - 1) + slopeAfter(index)) / 2;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  // A single key always leaves by one of these two exits, so Tangent has a neighbour to measure
  // against.
  if (next == keys.size()) return keys.back().value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float left = 1 - t;
  // With keys (0, 0) and (2, 4) both tangents are 2. At time 0.5, t is 0.25 and the terms are
  // 0.625 + 0.375 = 1, on the straight line.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * left * (left * Tangent(next - 1) - t * Tangent(next));
}

}  // namespace kb
