name Unlit/Text (SoftClip)
#define SOFT_CLIP
#include "include/text.inc"
