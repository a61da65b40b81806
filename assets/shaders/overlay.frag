// Rounded boxes, outlines and pie slices, smoothed by each pixel's distance to the edge.
in vec4 color;
out vec4 outColor;

#ifdef FLAT

void main() { outColor = color; }

#else

in vec4 localAndUv;
in vec4 slice;
flat in vec4 box;
flat in vec2 finish;

uniform sampler2D picture;

// Both distances are in pixels, and negative inside.
float DistanceToBox() {
  vec2 corner = abs(localAndUv.xy) - box.xy + box.z;
  float edge = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - box.z;
  return box.w > 0.0 ? max(edge, -edge - box.w) : edge;
}

float DistanceToSlice() {
  vec2 point = vec2(abs(slice.x), slice.y);
  float across = point.x * slice.w - point.y * slice.z;
  // The cut is a ray: behind its start, the nearest part of it is the centre.
  return dot(point, slice.zw) < 0.0 ? sign(across) * length(point) : across;
}

void main() {
  float coverage = clamp(0.5 - max(DistanceToBox(), DistanceToSlice()) * finish.x, 0.0, 1.0);
  coverage *= coverage * (3.0 - 2.0 * coverage);
  outColor = color * mix(vec4(1.0), texture(picture, localAndUv.zw), finish.y);
  outColor.a *= coverage;
}

#endif
