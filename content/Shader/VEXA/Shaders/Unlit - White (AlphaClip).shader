name Unlit/White (AlphaClip)
#define ALPHA_CLIP
#include "include/white.inc"
