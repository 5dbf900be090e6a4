name Unlit/White (HardClip)
#define HARD_CLIP
#include "include/white.inc"
