name Cartoon Silhoutte Transparent
queue Transparent
property _MainTex texture white
property _Color color 0.78 0.71 1 0.5
property _SillhoutteColor color 0.78 0.71 1 0.5
property _ScaleSize float 0.1  // The outline's width, in world units.
#include "cartoon_see_through.inc"
