name Unlit/Masked Gray
#define GRAY
#include "include/masked.inc"
