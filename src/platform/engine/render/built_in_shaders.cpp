/*
 * Produces the text of a built-in shader by filling one template from a row of a table. A row
 * supplies the name, the queue, the state lines and the expression for the fragment's colour,
 * which can draw on texel, v_color and Fogged from the template.
 */
#include "platform/engine/render/built_in_shaders.h"

#include <fmt/core.h>

namespace OrvanEngine {
namespace {

/// They all sample one texture, and differ in their state and in one expression.
constexpr std::string_view kPattern = R"(name {}
queue {}
property _MainTex texture white
property _Color color 1 1 1 1
[common]
VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING float v_fog;
[pass]
{}
[vertex]
void main() {{
  v_uv = Tile(a_uv, _MainTex_Tiling);
  v_color = a_color * _Color * u_tint;
  v_fog = FogAmount(-(u_view * WorldPosition()).z);
  gl_Position = ClipPosition();
}}
[fragment]
vec4 Fogged(vec4 color) {{ return vec4(mix(color.rgb, u_fog_color.rgb, v_fog), color.a); }}
void main() {{
  vec4 texel = texture(_MainTex, v_uv);
  o_color = {};
}}
)";

// The alpha factors start with One so that alpha adds up as coverage: 0.5 drawn over 0 gives 0.5,
// where SrcAlpha would give 0.25.
constexpr std::string_view kBlended =
    "blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\ncull Off\nzwrite Off";
// Zero and One leave the target's alpha as it was.
constexpr std::string_view kAdded = "blend SrcAlpha One Zero One\ncull Off\nzwrite Off";
constexpr std::string_view kUntested = "ztest Always\ncull Off\nzwrite Off";

struct BuiltIn {
  std::string_view name, queue, state, color;
};

// Fog shows only in the rows that call Fogged. The Geometry rows write an alpha of 1, whatever the
// texture holds.
constexpr BuiltIn kBuiltIns[] = {
    {kErrorShader, "Geometry", "cull Off", "vec4(1.0, 0.0, 1.0, 1.0)"},
    {kCopyShader, "Overlay", kUntested, "texel"},
    {kSpriteShader, "Transparent", kBlended, "texel * v_color"},
    {kTextShader, "Transparent", kBlended, "vec4(v_color.rgb, v_color.a * texel.a)"},
    {"Unlit/Color", "Geometry", "", "Fogged(vec4(v_color.rgb, 1.0))"},
    {"Unlit/Texture", "Geometry", "", "Fogged(vec4((texel * v_color).rgb, 1.0))"},
    {"Unlit/Transparent", "Transparent", kBlended, "Fogged(texel * v_color)"},
    {"Particles/Additive", "Transparent", kAdded, "texel * v_color"},
};

}  // namespace

std::string BuiltInShaderText(std::string_view name) {
  for (const BuiltIn& shader : kBuiltIns) {
    if (shader.name == name) {
      // The arguments fill the braces in order of appearance, so both orders must change together.
      // Braces that belong to the GLSL are doubled in the pattern.
      return fmt::format(kPattern, name, shader.queue, shader.state, shader.color);
    }
  }
  return "";
}

}  // namespace OrvanEngine
