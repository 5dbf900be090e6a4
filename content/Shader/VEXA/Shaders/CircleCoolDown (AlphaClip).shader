name Shader/VEXA/Shaders/CircleCoolDown (AlphaClip)
#define ALPHA_CLIP
#include "include/cool_down.inc"
