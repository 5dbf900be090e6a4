name Unlit/Gray (SoftClip)
#define SOFT_CLIP
#include "include/gray.inc"
