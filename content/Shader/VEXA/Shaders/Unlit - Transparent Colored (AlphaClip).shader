name Unlit/Transparent Colored (AlphaClip)
#define ALPHA_CLIP
#include "include/colored.inc"
