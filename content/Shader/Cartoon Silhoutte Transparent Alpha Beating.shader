name Cartoon Silhoutte Transparent Alpha Beating
#define ALPHA_BEATING
queue Transparent
property _MainTex texture white
property _Color color 0.78 0.71 1 0.5
property _SillhoutteColor color 0.78 0.71 1 0.5
property _ScaleSize float 0.1  // The outline's width, in world units.
property _BeatingFrequency float 30  // Radians of the beat a second.
property _BeatingAmplitude float 0.3
keywords _GREY _SILLHOUTTE_ALPHA_BEATING
#include "cartoon_see_through.inc"
