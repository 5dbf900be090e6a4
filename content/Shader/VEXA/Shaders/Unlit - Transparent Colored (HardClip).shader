name Unlit/Transparent Colored (HardClip)
#define HARD_CLIP
#include "include/colored.inc"
