name Unlit/White (SoftClip)
#define SOFT_CLIP
#include "include/white.inc"
