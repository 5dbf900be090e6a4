#pragma once

#include <memory>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/render/backend/gl_program_store.h"
#include "platform/engine/render/backend/glsl.h"
#include "platform/engine/render/device_slot.h"

namespace OrvanEngine::gl {

/// One uniform of a program, and where its value comes from.
struct Uniform {
  enum class Role { kValue, kSampler, kTiling, kTexel };

  /// These send nothing when the uniform holds the value already.
  void Set(Vector4 value);
  void Set(const Matrix4x4& value);

  GLint location = 0;
  GLenum type = 0;
  Role role = Role::kValue;
  int id = 0;                                ///< For the last three roles, that of the texture.
  const ShaderProperty* property = nullptr;  ///< If the shader declares one of that id.
  GLint unit = 0;                            ///< Of a sampler.
  Vector4 held_vector;
  Matrix4x4 held_matrix = Matrix4x4::get_zero();
};

/// Gives the program's samplers the units 0, 1, and so on, in the order in which the driver lists
/// them. The program must be in use.
void AssignSamplerUnits(GLuint program);

class Program {
 public:
  /// Leaves the program in use. Throws an Error with the compiler's message.
  Program(const ShaderSource& source, Variant variant);
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name_); }
  std::span<Uniform> uniforms() { return uniforms_; }

  bool has_drawn() const { return has_drawn_; }
  /// For its first draw, in whose setting a later run prepares it.
  void KeepFirstDraw(const FirstDraw& draw) {
    has_drawn_ = true;
    ProgramStore::KeepFirstDraw(record_, draw);
  }

 private:
  Program() : name_(glCreateProgram()) {}

  void Attach(GLenum stage, const std::string& code);
  void Link();
  void ListUniforms(const ShaderSource& source);

  GLuint name_;
  std::vector<Uniform> uniforms_;
  ProgramRecord record_;
  bool has_drawn_ = false;
};

/// The variants of one shader that have been asked for.
class ShaderCopy : public DeviceCopy {
 public:
  /// Null for one that does not compile. The shader's first failure is logged.
  Program* Find(const ShaderSource& source, Variant variant);

 private:
  struct Entry {
    Variant variant;
    std::unique_ptr<Program> program;
  };

  std::vector<Entry> entries_;
  bool has_failed_ = false;
};

}  // namespace OrvanEngine::gl
