name Cartoon Silhoutte AO
// A unit with an edge of _FresnelColor where it turns away from the camera: the share is
// _FresnelScale times (1 - facing) to the power _FresnelPower. With _AO the normal map _BumpMap
// darkens the creases, by its alpha.
property _MainTex texture white
property _Color color 1 1 1 1
property _BumpMap texture white
property _FresnelColor color 0 0 0 0
property _FresnelPower float 0.8
property _FresnelScale float 1
property _SillhoutteColor color 0 0 0 1
property _ScaleSize float 0.03
keywords _AO

[pass Base]

[vertex]
out vec2 v_uv;
out vec3 v_normal;
out vec3 v_to_camera;

void main() {
  v_uv = Tile(a_uv, _MainTex_Tiling);
  v_normal = WorldNormal();
  v_to_camera = u_camera_position - WorldPosition().xyz;
  gl_Position = ClipPosition();
}

[fragment]
in vec2 v_uv;
in vec3 v_normal;
in vec3 v_to_camera;

void main() {
  o_color = texture(_MainTex, v_uv) * _Color;
#ifdef _AO
  o_color.rgb *= texture(_BumpMap, v_uv).a;
#endif
  float facing = abs(dot(normalize(v_normal), normalize(v_to_camera)));
  float edge = clamp(_FresnelScale * pow(1.0 - facing, _FresnelPower), 0.0, 1.0);
  o_color.rgb = mix(o_color.rgb, _FresnelColor.rgb, edge * _FresnelColor.a);
}

[pass Outline]
cull Front

[vertex]
void main() {
  vec3 swollen = WorldPosition().xyz + normalize(WorldNormal()) * _ScaleSize;
  gl_Position = u_view_projection * vec4(swollen, 1.0);
}

[fragment]
void main() { o_color = _SillhoutteColor; }
