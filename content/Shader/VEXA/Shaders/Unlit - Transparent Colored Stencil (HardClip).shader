name Unlit/Transparent Colored Stencil (HardClip)
#define HARD_CLIP
#include "include/stencil.inc"
