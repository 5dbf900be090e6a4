name Cartoon Silhoutte Color Change No Gray
#define NO_GRAY
#include "cartoon_color_change.inc"
