name Cartoon Silhoutte Color Change
#include "cartoon_color_change.inc"
