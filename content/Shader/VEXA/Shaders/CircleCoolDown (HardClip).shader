name Shader/VEXA/Shaders/CircleCoolDown (HardClip)
#define HARD_CLIP
#include "include/cool_down.inc"
