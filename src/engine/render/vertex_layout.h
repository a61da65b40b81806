// Tells GL where a shader's inputs lie in a vertex. Private to the renderer's passes.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace kb {

/// Acts on the bound vertex array and buffer.
template <class VertexType>
void DescribeFloats(GLuint location, int count, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(VertexType),
                        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
                        reinterpret_cast<const void*>(offset));
}

}  // namespace kb
