name PostEffect/ColorAdjustEffect
queue Overlay
property _MainTex texture white
property _Brightness float 1   // A factor on every channel.
property _Saturation float 1   // 0 leaves the luminance alone: grey.
property _Contrast float 1     // 0 leaves mid grey.

#include "../image_effect.inc"
#include "../image_pass.inc"

[fragment]
void main() {
  vec4 texel = texture(_MainTex, v_uv);
  vec3 color = texel.rgb * _Brightness;
  float luminance = dot(color, vec3(0.2125, 0.7154, 0.0721));
  color = mix(vec3(luminance), color, _Saturation);
  color = mix(vec3(0.5), color, _Contrast);
  o_color = vec4(color, texel.a);
}
