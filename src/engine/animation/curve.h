// A smooth curve through (time, value) keys, flat beyond both ends.
#pragma once

#include <initializer_list>
#include <vector>

namespace kb {

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    bool flat = false;  ///< The curve is level here.
  };

  Curve() = default;
  Curve(std::initializer_list<Key> initial);

  /// A key at a time that already has one replaces it.
  void AddKey(float time, float value, bool flat = false);
  const std::vector<Key>& Keys() const { return keys; }

  /// Hermite interpolation with automatic tangents; 0 without keys.
  float Evaluate(float time) const;

 private:
  float Tangent(size_t index) const;

  std::vector<Key> keys;  ///< By time.
};

}  // namespace kb
