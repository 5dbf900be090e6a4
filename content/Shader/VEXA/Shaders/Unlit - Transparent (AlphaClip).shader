name Unlit/Transparent (AlphaClip)
#define ALPHA_CLIP
#include "include/tinted.inc"
