// CustomUIWidget knows it by this spelling of its name.
name Cartoon Sihoutte
#include "cartoon.inc"
