name Unlit/Transparent Colored (FogTex)
#include "include/fog.inc"
