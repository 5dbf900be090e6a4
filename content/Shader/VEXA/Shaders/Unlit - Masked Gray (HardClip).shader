name Unlit/Masked Gray (HardClip)
#define GRAY
#define HARD_CLIP
#include "include/masked.inc"
