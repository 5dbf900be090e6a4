name Unlit/Masked Tex (AlphaClip)
#define ALPHA_CLIP
#include "include/masked.inc"
