layout(location = 0) in vec3 inPosition;  // In the camera's space.
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;

uniform mat4 projection;

out vec2 uv;
out vec4 color;

void main() {
  gl_Position = projection * vec4(inPosition, 1.0);
  uv = inUv;
  color = inColor;
}
