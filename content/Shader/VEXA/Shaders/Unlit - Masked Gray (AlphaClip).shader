name Unlit/Masked Gray (AlphaClip)
#define GRAY
#define ALPHA_CLIP
#include "include/masked.inc"
