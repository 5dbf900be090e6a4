name Unlit/Transparent Colored
#include "include/colored.inc"
