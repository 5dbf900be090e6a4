name Unlit/Transparent (SoftClip)
#define SOFT_CLIP
#include "include/tinted.inc"
