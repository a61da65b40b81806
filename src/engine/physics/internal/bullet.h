// Conversions between our maths and Bullet's. The numbers pass unchanged.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

namespace kb::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline const btVector3 kZero{0, 0, 0};

}  // namespace kb::physics
