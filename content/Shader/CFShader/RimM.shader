name CFShader/RimM
// A glowing shell over a unit, added to what is behind: _MainTex scrolls by _Main_USpeed and
// _Main_VSpeed a second and turns by _Main_RSpeed radians a second, masked by _MaskTex. The edge
// glows in _RimColor to the power _RimPower, the middle in _InnerColor to _InnerColorPower; alpha
// goes to the power _AlphaPower, and all of it is scaled by _AllPower and _Intensity. With
// _BlendDst 0 the shell adds to the picture, else it takes _BlendDst of what was there away.
queue Transparent
property _MainTex texture white
property _MaskTex texture white
property _Main_USpeed float 0
property _Main_VSpeed float 0
property _Main_RSpeed float 0
property _RimColor color 0 0 0 0
property _InnerColor color 0 0 0 0
property _InnerColorPower float 0
property _RimPower float 0
property _AlphaPower float 0
property _AllPower float 0
property _Intensity float 0
property _BlendDst float 0

[pass Base]
blend One OneMinusSrcAlpha
zwrite Off

[vertex]
out vec2 v_uv;
out vec2 v_mask_uv;
out vec3 v_normal;
out vec3 v_to_camera;

void main() {
  float turn = _Main_RSpeed * u_time;
  mat2 rotation = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
  vec2 centred = Tile(a_uv, _MainTex_Tiling) - 0.5;
  v_uv = rotation * centred + 0.5 + vec2(_Main_USpeed, _Main_VSpeed) * u_time;
  v_mask_uv = Tile(a_uv, _MaskTex_Tiling);
  v_normal = WorldNormal();
  v_to_camera = u_camera_position - WorldPosition().xyz;
  gl_Position = ClipPosition();
}

[fragment]
in vec2 v_uv;
in vec2 v_mask_uv;
in vec3 v_normal;
in vec3 v_to_camera;

void main() {
  float facing = abs(dot(normalize(v_normal), normalize(v_to_camera)));
  vec3 rim = _RimColor.rgb * pow(1.0 - facing, max(_RimPower, 1e-3));
  vec3 inner = _InnerColor.rgb * pow(facing, max(_InnerColorPower, 1e-3));
  vec4 picture = texture(_MainTex, v_uv) * texture(_MaskTex, v_mask_uv);
  float strength = _AllPower * _Intensity;
  float alpha = pow(clamp(picture.a, 0.0, 1.0), max(_AlphaPower, 1e-3));
  o_color = vec4((rim + inner) * picture.rgb * strength, alpha * _BlendDst);
}
