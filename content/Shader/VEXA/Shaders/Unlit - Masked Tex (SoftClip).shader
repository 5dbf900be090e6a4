name Unlit/Masked Tex (SoftClip)
#define SOFT_CLIP
#include "include/masked.inc"
