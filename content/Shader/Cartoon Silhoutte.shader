// The look of battle units: two tones of light inside a drawn outline.
name Shader/Cartoon Silhoutte
property _MainTex texture white
property _Color color 1 1 1 1
property _ShadeColor color 0.62 0.6 0.72 1      // Multiplies the side that is away from the light.
property _LightDirection vector -0.4 0.7 -0.6 0  // Toward the light, in world space.
property _SillhoutteColor color 0 0 0 1
property _ScaleSize float 0.03                   // The outline's width, in world units.

[pass]

[vertex]
out vec2 v_uv;
out vec3 v_normal;
out vec4 v_color;

void main() {
  v_uv = Tile(a_uv, _MainTex_Tiling);
  v_normal = WorldNormal();
  v_color = a_color * _Color;
  gl_Position = ClipPosition();
}

[fragment]
in vec2 v_uv;
in vec3 v_normal;
in vec4 v_color;

void main() {
  float facing = dot(normalize(v_normal), normalize(_LightDirection.xyz));
  float lit = smoothstep(0.18, 0.22, facing);
  o_color = texture(_MainTex, v_uv) * v_color;
  o_color.rgb *= mix(_ShadeColor.rgb, vec3(1.0), lit);
}

// The outline is the inside of a slightly swollen copy, which shows only around the edge.
[pass]
cull Front

[vertex]
void main() {
  vec3 swollen = WorldPosition().xyz + normalize(WorldNormal()) * _ScaleSize;
  gl_Position = u_view_projection * vec4(swollen, 1.0);
}

[fragment]
void main() {
  o_color = _SillhoutteColor;
}
