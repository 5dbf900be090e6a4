name Unlit/Masked Gray (SoftClip)
#define GRAY
#define SOFT_CLIP
#include "include/masked.inc"
