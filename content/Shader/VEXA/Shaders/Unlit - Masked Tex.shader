name Unlit/Masked Tex
#include "include/masked.inc"
