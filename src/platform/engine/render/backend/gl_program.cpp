/*
 * Turns one variant of a shader into a linked program and works out what feeds each of its
 * uniforms. Construction looks for a program prepared ahead, then for a kept binary, and compiles
 * the texts only when neither is there. Whichever way it came, the program is then put in use, its
 * samplers get their units and its uniforms are listed. ShaderCopy makes programs on first request
 * and remembers failures too.
 */
#include "platform/engine/render/backend/gl_program.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "base/number.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/engine/render/backend/gl_program_store.h"
#include "platform/engine/render/property_id.h"

namespace OrvanEngine::gl {
namespace {

constexpr GLsizei kMaxMessage = 4096;
// Counts the terminating null, so names of up to 255 characters arrive whole.
constexpr GLsizei kMaxName = 256;

bool RemoveSuffix(std::string_view& name, std::string_view suffix) {
  if (!name.ends_with(suffix)) return false;
  name.remove_suffix(suffix.size());
  return true;
}

/// Leaves the name of the property that the uniform serves.
Uniform::Role TakeRole(std::string_view& name, GLenum type, const ShaderSource& source) {
  if (type == GL_SAMPLER_2D) return Uniform::Role::kSampler;
  // A vec4 that the shader declares under its full name stays a plain value, even if that name
  // ends in a suffix tested below.
  if (type != GL_FLOAT_VEC4 || source.FindProperty(FindPropertyId(name))) {
    return Uniform::Role::kValue;
  }
  // For a texture property _Main, the uniform _Main_Tiling gives kTiling and leaves _Main as the
  // name.
  if (RemoveSuffix(name, "_Tiling")) return Uniform::Role::kTiling;
  return RemoveSuffix(name, "_Texel") ? Uniform::Role::kTexel : Uniform::Role::kValue;
}

}  // namespace

void Uniform::Set(Vector4 value) {
  // The new value is stored first and the old one compared. The glUniform calls reach whichever
  // program is in use, so this uniform's own must be.
  if (std::exchange(held_vector, value).Equals(value)) return;
  switch (type) {
    case GL_INT:
      return glUniform1i(location, base::Truncate(value.x));
    case GL_FLOAT:
      return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(location, value.x, value.y, value.z, value.w);
  }
}

void Uniform::Set(const Matrix4x4& value) {
  if (held_matrix == value) return;
  held_matrix = value;
  glUniformMatrix4fv(location, 1, GL_FALSE, value.data());
}

// It delegates, so that the destructor runs when a step throws.
Program::Program(const ShaderSource& source, Variant variant) : Program() {
  const std::string vertex = VertexCode(source, variant);
  const std::string fragment = FragmentCode(source, variant);
  // The prepared program now belongs to this object, and the empty one from the delegated
  // constructor is deleted in its place.
  if (const GLuint prepared = ProgramStore::TakePrepared(vertex, fragment, record_)) {
    glDeleteProgram(std::exchange(name_, prepared));
  } else if (!ProgramStore::Load(name_, vertex, fragment, record_)) {
    // Also reached when the driver has refused a binary; the program still has no stages then, so
    // these can be attached.
    Attach(GL_VERTEX_SHADER, vertex);
    Attach(GL_FRAGMENT_SHADER, fragment);
    ProgramStore::Prepare(name_);
    Link();
    // Link throws on failure, so only a linked program gets here.
    ProgramStore::Keep(name_, vertex, fragment, record_);
  }
  // The order matters: setting sampler units needs the program in use, and ListUniforms reads
  // those units back.
  Use();
  AssignSamplerUnits(name_);
  ListUniforms(source);
}

void AssignSamplerUnits(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  GLint next_unit = 0;
  for (GLint index = 0; index < count; ++index) {
    char name[kMaxName] = "";
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, kMaxName, nullptr, &elements, &type, name);
    // Only samplers advance the unit: for a matrix, a sampler, a vec4 and a sampler, the samplers
    // get 0 and 1.
    if (type == GL_SAMPLER_2D) glUniform1i(glGetUniformLocation(program, name), next_unit++);
  }
}

void Program::Attach(GLenum stage, const std::string& code) {
  const GLuint shader = glCreateShader(stage);
  // Once attached, the shader is only marked for deletion and lives as long as the program holds
  // it; after a failed compile it goes at once.
  const base::ScopeExit release([&] { glDeleteShader(shader); });
  const char* const text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kMaxMessage] = "";
    glGetShaderInfoLog(shader, kMaxMessage, nullptr, message);
    base::Fail("{}", base::Trim(message));
  }
  glAttachShader(name_, shader);
}

void Program::Link() {
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[kMaxMessage] = "";
  glGetProgramInfoLog(name_, kMaxMessage, nullptr, message);
  base::Fail("{}", base::Trim(message));
}

void Program::ListUniforms(const ShaderSource& source) {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char text[kMaxName] = "";
    GLint elements = 0;
    Uniform uniform;
    glGetActiveUniform(name_, index, kMaxName, nullptr, &elements, &uniform.type, text);
    uniform.location = glGetUniformLocation(name_, text);
    if (uniform.location < 0) continue;  // It is in the block of bones.

    std::string_view name = text;
    uniform.role = TakeRole(name, uniform.type, source);
    uniform.id = PropertyId(name);
    uniform.property = source.FindProperty(uniform.id);
    if (uniform.role == Uniform::Role::kSampler) {
      glGetUniformiv(name_, uniform.location, &uniform.unit);  // As AssignSamplerUnits gave it.
    }
    // The list grows only during construction, so spans from uniforms() stay valid while the
    // program lives.
    uniforms_.push_back(uniform);
  }
}

Program* ShaderCopy::Find(const ShaderSource& source, Variant variant) {
  const auto found = std::ranges::find(entries_, variant, &Entry::variant);
  if (found != entries_.end()) return found->program.get();

  // Added before the program is made, so that a throw leaves a null entry. Later requests for the
  // variant find it and return null without compiling again.
  Entry& entry = entries_.emplace_back(Entry{variant});
  try {
    entry.program = std::make_unique<Program>(source, variant);
  } catch (const base::Error& error) {
    if (!std::exchange(has_failed_, true)) {
      base::LogError("Pass {} of the shader \"{}\" does not compile: {}", variant.pass, source.name,
                     error.what());
    }
  }
  return entry.program.get();
}

}  // namespace OrvanEngine::gl
