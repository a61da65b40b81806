// The attributes are OverlayVertex's fields.
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inLocalAndUv;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec4 inSlice;
layout(location = 5) in vec2 inFinish;

uniform vec2 windowSize;

out vec4 color;
#ifndef FLAT
out vec4 localAndUv;
out vec4 slice;
flat out vec4 box;
flat out vec2 finish;
#endif

void main() {
  gl_Position = vec4(inPosition / windowSize * 2.0 - 1.0, 0.0, 1.0);
  color = inColor;
#ifndef FLAT
  localAndUv = inLocalAndUv;
  slice = inSlice;
  box = inBox;
  finish = inFinish;
#endif
}
