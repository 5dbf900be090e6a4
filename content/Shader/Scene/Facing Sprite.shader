name Scene/Facing Sprite
queue Transparent
// Sprites that always face the camera. Every vertex of a sprite stands at its centre, and its
// texture coordinate marks its corner, from (-1, -1) to (1, 1): the quad is spread out here.
property _MainTex texture white
property _Color color 1 1 1 1
property _SizeScale float 1   // The sprite's width and height, in world units.
property _Alpha float 1       // A factor on the texture's alpha.

[common]
VARYING vec2 v_uv;
VARYING float v_fog;

[pass]
blend SrcAlpha OneMinusSrcAlpha
cull Off
zwrite Off

[vertex]
void main() {
  vec4 centre = u_view * u_object_to_world * a_position;
  v_uv = Tile(a_uv * 0.5 + 0.5, _MainTex_Tiling);
  v_fog = FogAmount(-centre.z);
  gl_Position = u_projection * (centre + vec4(a_uv * _SizeScale * 0.5, 0.0, 0.0));
}

[fragment]
void main() {
  vec4 texel = texture(_MainTex, v_uv) * _Color;
  o_color = vec4(mix(texel.rgb, u_fog_color.rgb, v_fog), texel.a * _Alpha);
}
