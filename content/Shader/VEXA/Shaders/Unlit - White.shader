name Unlit/White
#include "include/white.inc"
