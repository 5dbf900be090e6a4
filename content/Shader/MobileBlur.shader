name MobileBlur
queue Overlay
// Passes: 0 copies; 1 and 2 blur vertically and horizontally, 1 also when the picture is shrunk;
// 3 and 4 the same with fewer taps.
property _MainTex texture white
property _Parameter vector 1 0 0 0   // Spread in texels.

#include "image_effect.inc"
#include "blur_taps.inc"

#include "image_pass.inc"
[fragment]
void main() { o_color = texture(_MainTex, v_uv); }

#include "image_pass.inc"
[fragment]
void main() { o_color = BlurAlong(vec2(0.0, 1.0), _Parameter.x); }

#include "image_pass.inc"
[fragment]
void main() { o_color = BlurAlong(vec2(1.0, 0.0), _Parameter.x); }

#include "image_pass.inc"
[fragment]
void main() { o_color = QuickBlurAlong(vec2(0.0, 1.0), _Parameter.x); }

#include "image_pass.inc"
[fragment]
void main() { o_color = QuickBlurAlong(vec2(1.0, 0.0), _Parameter.x); }
