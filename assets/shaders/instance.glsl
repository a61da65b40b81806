// A vertex and the instance it belongs to. The locations are those of mesh_cache.cpp.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aRows;  // the top three rows of the instance's matrix
layout(location = 7) in vec4 aTint;

uniform vec4 uTiling;  // scale, offset

vec3 WorldPosition() { return vec4(aPosition, 1.0) * aRows; }
vec2 TiledUv() { return aUv * uTiling.xy + uTiling.zw; }

// Through the inverse transpose, so that it stays upright on a stretched or mirrored surface.
vec3 WorldNormal() {
  vec3 x = aRows[0].xyz, y = aRows[1].xyz, z = aRows[2].xyz;
  mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
  return normalize(aNormal * cofactors) * sign(dot(x, cofactors[0]));
}
