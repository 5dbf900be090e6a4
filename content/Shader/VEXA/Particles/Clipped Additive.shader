name Shader/VEXA/Particles/Clipped Additive
queue Transparent
property _MainTex texture white
property _TintColor color 0.5 0.5 0.5 0.5
// Left, bottom, right and top of what shows, in world units; a clipper writes it.
property _Area vector -100000 -100000 100000 100000
// Texture widths a second that the image scrolls by.
property _USpeed float 0

[common]
VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec2 v_world;

[pass]
blend SrcAlpha One
cull Off
zwrite Off

[vertex]
void main() {
  v_uv = Tile(a_uv, _MainTex_Tiling) + vec2(_USpeed * u_time, 0.0);
  v_color = a_color * _TintColor * 2.0;
  v_world = WorldPosition().xy;
  gl_Position = ClipPosition();
}

[fragment]
void main() {
  if (any(lessThan(v_world, _Area.xy)) || any(greaterThan(v_world, _Area.zw))) discard;
  o_color = texture(_MainTex, v_uv) * v_color;
}
