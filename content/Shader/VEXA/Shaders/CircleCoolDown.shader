name Shader/VEXA/Shaders/CircleCoolDown
#include "include/cool_down.inc"
