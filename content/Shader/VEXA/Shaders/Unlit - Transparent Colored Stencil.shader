name Unlit/Transparent Colored Stencil
#include "include/stencil.inc"
