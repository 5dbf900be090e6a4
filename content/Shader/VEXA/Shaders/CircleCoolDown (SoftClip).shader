name Shader/VEXA/Shaders/CircleCoolDown (SoftClip)
#define SOFT_CLIP
#include "include/cool_down.inc"
