// Darkens creases: where the surfaces on two opposite sides of a pixel both stand nearer than it does.
uniform highp sampler2D uDepth;
uniform vec4 uLens;  // the projection's two scales, and the two terms of its depth

in vec2 vUv;

out vec4 oColor;

const float kReach = 0.3;  // metres

float Distance(vec2 uv) { return uLens.w / (2.0 * texture(uDepth, uv).r - 1.0 - uLens.z); }

void main() {
  float here = Distance(vUv);
  float turn = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
  float darkness = 0.0;
  for (int i = 0; i < 3; ++i) {
    float angle = 1.0472 * (float(i) + turn), reach = kReach * (float(i) + 1.0) / 3.0;
    vec2 aside = vec2(cos(angle), sin(angle)) * uLens.xy * (0.5 * reach / here);
    // On a plane the reciprocal of the distance is linear across the screen, so a plane gives 0.
    float fold = here - 2.0 / (1.0 / Distance(vUv + aside) + 1.0 / Distance(vUv - aside));
    darkness += clamp(fold / reach, 0.0, 1.0) * clamp(2.0 - fold / kReach, 0.0, 1.0);
  }
  oColor = vec4(0.0, 0.0, 0.0, 0.16 * darkness);
}
