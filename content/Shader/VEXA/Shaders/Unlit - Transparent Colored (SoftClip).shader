name Unlit/Transparent Colored (SoftClip)
#define SOFT_CLIP
#include "include/colored.inc"
