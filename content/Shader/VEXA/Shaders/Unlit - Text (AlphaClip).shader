name Unlit/Text (AlphaClip)
#define ALPHA_CLIP
#include "include/text.inc"
