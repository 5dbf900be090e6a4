name Unlit/Transparent (HardClip)
#define HARD_CLIP
#include "include/tinted.inc"
