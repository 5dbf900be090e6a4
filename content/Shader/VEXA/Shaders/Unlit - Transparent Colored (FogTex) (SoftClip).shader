name Unlit/Transparent Colored (FogTex) (SoftClip)
#define SOFT_CLIP
#include "include/fog.inc"
