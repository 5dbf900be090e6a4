name Unlit/Transparent Colored (FogTex) (AlphaClip)
#define ALPHA_CLIP
#include "include/fog.inc"
