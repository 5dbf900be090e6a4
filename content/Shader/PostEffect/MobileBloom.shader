name PostEffect/MobileBloom
queue Overlay
// Passes: 0 adds _Bloom to the picture; 1 shrinks and keeps what is brighter than the threshold;
// 2 and 3 blur vertically and horizontally; 4 and 5 the same with fewer taps.
property _MainTex texture white
property _Bloom texture black
property _Parameter vector 1 0 0.25 0.75   // Spread in texels, unused, threshold, intensity.

#include "../image_effect.inc"
#include "../blur_taps.inc"

#include "../image_pass.inc"
[fragment]
void main() {
  vec4 texel = texture(_MainTex, v_uv);
  o_color = vec4(texel.rgb + texture(_Bloom, v_uv).rgb, texel.a);
}

#include "../image_pass.inc"
[fragment]
void main() {
  vec2 half_texel = _MainTex_Texel.xy * 0.5;
  vec4 color = (texture(_MainTex, v_uv + half_texel) + texture(_MainTex, v_uv - half_texel) +
                texture(_MainTex, v_uv + vec2(half_texel.x, -half_texel.y)) +
                texture(_MainTex, v_uv - vec2(half_texel.x, -half_texel.y))) * 0.25;
  o_color = vec4(max(color.rgb - _Parameter.z, 0.0) * _Parameter.w, 1.0);
}

#include "../image_pass.inc"
[fragment]
void main() { o_color = BlurAlong(vec2(0.0, 1.0), _Parameter.x); }

#include "../image_pass.inc"
[fragment]
void main() { o_color = BlurAlong(vec2(1.0, 0.0), _Parameter.x); }

#include "../image_pass.inc"
[fragment]
void main() { o_color = QuickBlurAlong(vec2(0.0, 1.0), _Parameter.x); }

#include "../image_pass.inc"
[fragment]
void main() { o_color = QuickBlurAlong(vec2(1.0, 0.0), _Parameter.x); }
