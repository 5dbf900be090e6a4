// A ring whose band is filled from angle 0 round to _Percent of the turn (u along the band).
name Sample/Ring
queue Transparent
property _MainTex texture white
property _Diffuse color 0.35 0.9 0.45 0.9
property _Percent float 1

[pass]
blend SrcAlpha OneMinusSrcAlpha
cull Off
zwrite Off

[vertex]
out vec2 v_uv;

void main() {
  v_uv = a_uv;
  gl_Position = ClipPosition();
}

[fragment]
in vec2 v_uv;

void main() {
  const float kEmpty = 0.25;  // How much of its colour the rest of the band keeps.
  vec4 color = texture(_MainTex, v_uv) * _Diffuse;
  if (v_uv.x > _Percent) color = vec4(color.rgb * 0.3, color.a * kEmpty);
  o_color = color;
}
