/*
 * Assembles the full GLSL ES 3.00 text of one stage for one variant of a shader. The order is
 * fixed: shared prelude, bone count, stage prelude, keyword defines, property uniforms, the
 * shader's common code, and last the stage's own code. Later pieces rely on names from earlier
 * ones. The VARYING macro lets one declaration in the common code be an output of the vertex stage
 * and an input of the fragment stage.
 */
#include "platform/engine/render/backend/glsl.h"

#include <fmt/core.h>

#include "platform/engine/render/mesh.h"

namespace OrvanEngine::gl {
namespace {

// The #version line must come first in the text, so nothing may be put before it, not even a
// newline. Stating the precision gives both stages the same one for the uniforms they share. With
// a fog ramp of (0.1, -1.0), FogAmount is 0 up to depth 10, 0.5 at 15 and 1 from 20.
constexpr std::string_view kSharedPrelude = R"(#version 300 es
precision highp float;
precision highp int;
uniform mat4 u_object_to_world, u_view, u_projection, u_view_projection;
uniform vec3 u_camera_position;
uniform float u_time;
uniform vec2 u_viewport_size, u_fog_ramp;
uniform vec4 u_tint, u_ambient, u_fog_color;
vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
float FogAmount(float depth) { return clamp(depth * u_fog_ramp.x + u_fog_ramp.y, 0.0, 1.0); }
)";

// BoneWeights counts, for each weight, how many others are heavier, drops those with too many
// above them and rescales the rest to a sum of 1. With two bones, (0.4, 0.3, 0.2, 0.1) has counts
// (0, 1, 2, 3) and becomes about (0.57, 0.43, 0, 0). Equal weights do not outrank each other, so
// ties can leave more than the limit. A skinned mesh ignores u_object_to_world, so the palette has
// to lead to world space itself. In WorldNormal the dot product is the determinant, whose sign
// corrects the normals of mirrored geometry.
constexpr std::string_view kVertexPrelude = R"(#define VERTEX
#define VARYING out
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec2 a_uv2;
#ifdef MAX_BONES
layout(location = 5) in ivec4 a_bones;
layout(location = 6) in vec4 a_weights;
layout(std140) uniform Palette { mat4 u_bones[MAX_BONES]; };
uniform float u_bones_per_vertex;
vec4 BoneWeights() {
  vec4 w = a_weights;
  if (u_bones_per_vertex >= 4.0) return w;
  vec4 heavier = vec4(lessThan(w, w.yzwx)) + vec4(lessThan(w, w.zwxy)) + vec4(lessThan(w, w.wxyz));
  w *= vec4(lessThan(heavier, vec4(u_bones_per_vertex)));
  return w / max(dot(w, vec4(1.0)), 1e-6);
}
mat4 MeshToWorld() {
  vec4 w = BoneWeights();
  return u_bones[a_bones.x] * w.x + u_bones[a_bones.y] * w.y +
         u_bones[a_bones.z] * w.z + u_bones[a_bones.w] * w.w;
}
#else
mat4 MeshToWorld() { return u_object_to_world; }
#endif
vec4 WorldPosition() { return vec4((MeshToWorld() * a_position).xyz, 1.0); }
vec4 ClipPosition() { return u_view_projection * WorldPosition(); }
vec3 WorldNormal() {
  // The cofactors do what the inverse transpose does, and exist for a scale of 0 too.
  mat3 m = mat3(MeshToWorld());
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 normal = cofactors * a_normal * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  return normal * inversesqrt(max(dot(normal, normal), 1e-36));
}
)";

constexpr std::string_view kFragmentPrelude = R"(#define FRAGMENT
#define VARYING in
out vec4 o_color;
)";

std::string Declare(const ShaderProperty& property) {
  // A texture named _MainTex brings three uniforms: the sampler, _MainTex_Tiling and
  // _MainTex_Texel.
  if (property.kind == ShaderProperty::Kind::kTexture) {
    return fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_Tiling, {0}_Texel;\n",
                       property.name);
  }
  const bool is_float = property.kind == ShaderProperty::Kind::kFloat;
  return fmt::format("uniform {} {};\n", is_float ? "float" : "vec4", property.name);
}

std::string Assemble(const ShaderSource& source, Variant variant, std::string_view stage_prelude,
                     std::string_view stage) {
  std::string code(kSharedPrelude);
  // This has to precede the stage prelude, whose #ifdef chooses between the two forms of
  // MeshToWorld.
  if (variant.skinned) code += fmt::format("#define MAX_BONES {}\n", Mesh::kMaxPaletteBones);
  code += stage_prelude;
  for (std::size_t i = 0; i < source.keywords.size(); ++i) {
    // Bit i stands for the keyword at index i, so 5 defines the first and the third. The mask has
    // room for 32.
    if (variant.keywords >> i & 1) code += fmt::format("#define {} 1\n", source.keywords[i]);
  }
  for (const ShaderProperty& property : source.properties) code += Declare(property);
  return code.append(source.common).append(stage);
}

}  // namespace

// The pass indexes the shader's passes unchecked, here and in FragmentCode, so it must be one that
// the shader has.
std::string VertexCode(const ShaderSource& source, Variant variant) {
  return Assemble(source, variant, kVertexPrelude, source.passes[variant.pass].vertex);
}

std::string FragmentCode(const ShaderSource& source, Variant variant) {
  return Assemble(source, variant, kFragmentPrelude, source.passes[variant.pass].fragment);
}

}  // namespace OrvanEngine::gl
