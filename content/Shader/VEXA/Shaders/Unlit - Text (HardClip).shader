name Unlit/Text (HardClip)
#define HARD_CLIP
#include "include/text.inc"
