name Unlit/Masked Tex (HardClip)
#define HARD_CLIP
#include "include/masked.inc"
