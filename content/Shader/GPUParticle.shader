// The fog grid's clouds. Each point of the mesh is a quad collapsed to its centre, whose uv is
// the corner: it opens here toward the camera, by "_SizeScale" world units, and fades where the
// grid texture says the ground is seen.
name Shader/GPUParticle
queue Transparent
property _MainTex texture white
property _MapTex texture black
property _SizeScale float 1

[common]
VARYING vec2 v_uv;
VARYING float v_unseen;

[pass]
blend SrcAlpha OneMinusSrcAlpha
cull Off
zwrite Off

[vertex]
uniform vec4 _RenderMapRect;  // Left, bottom, width and height of the grid, in the world.

void main() {
  vec4 centre = u_object_to_world * a_position;
  vec3 right = vec3(u_view[0][0], u_view[1][0], u_view[2][0]);
  vec3 up = vec3(u_view[0][1], u_view[1][1], u_view[2][1]);
  vec3 corner = centre.xyz + (right * a_uv.x + up * a_uv.y) * _SizeScale;
  vec2 cell = (centre.xy - _RenderMapRect.xy) / max(_RenderMapRect.zw, vec2(1e-6));
  v_unseen = 1.0 - texture(_MapTex, cell).r;
  v_uv = a_uv * 0.5 + 0.5;
  gl_Position = u_view_projection * vec4(corner, 1.0);
}

[fragment]
void main() {
  o_color = texture(_MainTex, v_uv);
  o_color.a *= v_unseen;
}
