/*
 * Loads shaders from text, finds them by name and stores the global values. Load parses the text
 * and registers the shader under the name found there; FromText does the same for a new shader.
 * The value setters turn a property name into a number with PropertyId and file the value under
 * it; the getters look that number up without making a new one.
 */
#include "platform/engine/render/shader.h"

#include "base/immortal.h"
#include "base/text.h"
#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/property_id.h"
#include "platform/engine/render/shader_values.h"
#include "platform/engine/render/texture.h"

namespace OrvanEngine {
namespace {

struct Shaders {
  // Held weakly, so being listed does not keep a shader alive.
  base::TextMap<WeakRef<Shader>> by_name;  // The latest of each name.
  base::TextMap<Ref<Shader>> built_in;     // Made on first use.
  ShaderValues globals;
};

Shaders& TheShaders() { return base::Immortal<Shaders>(); }

}  // namespace

void Shader::Load(base::ByteView data) {
  // Parsing comes first, so text that fails to parse is never registered.
  source_ = ShaderSource::Parse(base::AsText(data));
  set_name(source_.name);
  TheShaders().by_name[source_.name] = this;
}

Ref<Shader> Shader::FromText(std::string_view text) {
  const Ref<Shader> shader = MakeRef<Shader>();
  shader->Load(base::AsBytes(text));
  return shader;
}

// Built-in names win over loaded ones. A built-in is made from its text on first request and kept
// from then on; a loaded one that has since been freed gives none.
Ref<Shader> Shader::Find(std::string_view name) {
  Shaders& shaders = TheShaders();
  const auto built_in = shaders.built_in.find(name);
  if (built_in != shaders.built_in.end() && built_in->second) return built_in->second;
  if (const std::string text = BuiltInShaderText(name); !text.empty()) {
    return shaders.built_in[std::string(name)] = FromText(text);
  }
  const auto loaded = shaders.by_name.find(name);
  return loaded != shaders.by_name.end() ? loaded->second.Lock() : nullptr;
}

Shader& Shader::Error() { return *Find(kErrorShader); }

bool Shader::get_isSupported() const {
  GraphicsDevice* const device = GraphicsDevice::current();
  return !device || device->Supports(*this);
}

int Shader::PropertyToID(std::string_view name) { return PropertyId(name); }

ShaderValues& Shader::globals() { return TheShaders().globals; }

// A float shares its storage with vectors and colors: after 2 is set, GetGlobalVector gives (2, 0,
// 0, 0).
void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalVector(name, {value, 0, 0, 0});
}

float Shader::GetGlobalFloat(std::string_view name) { return GetGlobalVector(name).x; }

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
  globals().vectors[PropertyId(name)] = value;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
  // A name without a number gives 0, which PropertyId never hands out, so nothing is found.
  const Vector4* const value = globals().vectors.Find(FindPropertyId(name));
  return value ? *value : Vector4();
}

void Shader::SetGlobalColor(std::string_view name, Color value) { SetGlobalVector(name, value); }

void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
  globals().matrices[PropertyId(name)] = value;
}

void Shader::SetGlobalTexture(std::string_view name, Ref<Texture> texture) {
  globals().textures[PropertyId(name)].texture = std::move(texture);
}

Ref<Texture> Shader::GetGlobalTexture(std::string_view name) {
  const TextureBinding* const binding = globals().textures.Find(FindPropertyId(name));
  return binding ? binding->texture : nullptr;
}

void Shader::EnableKeyword(std::string_view keyword) { globals().SetKeyword(keyword, true); }
void Shader::DisableKeyword(std::string_view keyword) { globals().SetKeyword(keyword, false); }

}  // namespace OrvanEngine
