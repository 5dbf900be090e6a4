name Unlit/Transparent Colored Stencil (AlphaClip)
#define ALPHA_CLIP
#include "include/stencil.inc"
