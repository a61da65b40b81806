// A linked pair of shaders. Private to the renderer's passes.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace kb {

class GlProgram {
 public:
  /// Builds assets/shaders/NAME.vert and NAME.frag. The files have no #version or precision line: those and
  /// `defines` are put in front. A line `#include "file"` brings in another file of that folder.
  /// Throws std::runtime_error with the compiler's message.
  explicit GlProgram(std::string_view name, std::string_view defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id); }
  /// -1, which GL ignores, for a uniform that the shaders do not use.
  GLint Uniform(std::string_view name) const;

  // These act on the program in use.
  void Set(std::string_view name, int value) const { glUniform1i(Uniform(name), value); }
  void Set(std::string_view name, float value) const { glUniform1f(Uniform(name), value); }
  void Set(std::string_view name, Vec2 value) const { glUniform2fv(Uniform(name), 1, &value.x); }
  void Set(std::string_view name, Vec3 value) const { glUniform3fv(Uniform(name), 1, &value.x); }
  void Set(std::string_view name, Vec4 value) const { glUniform4fv(Uniform(name), 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLuint id = 0;
  mutable std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace kb
