name Unlit/Transparent Colored (FogTex) (HardClip)
#define HARD_CLIP
#include "include/fog.inc"
