name Unlit/Gray
#include "include/gray.inc"
