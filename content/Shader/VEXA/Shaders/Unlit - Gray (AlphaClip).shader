name Unlit/Gray (AlphaClip)
#define ALPHA_CLIP
#include "include/gray.inc"
