name Unlit/Gray (HardClip)
#define HARD_CLIP
#include "include/gray.inc"
