name Unlit/Transparent Colored Stencil (SoftClip)
#define SOFT_CLIP
#include "include/stencil.inc"
