name Cartoon Sihoutte (SoftClip)
#define SOFT_CLIP
#include "cartoon.inc"
