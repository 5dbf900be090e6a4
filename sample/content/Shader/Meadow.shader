// Mown grass with a lighter field on it, and flowers here and there.
name Sample/Meadow
property _Field vector 10.9 4.4 0 0  // Half its size.

[common]
VARYING vec2 v_place;
VARYING float v_fog;

[pass]
cull Off

[vertex]
void main() {
  v_place = WorldPosition().xy;
  v_fog = FogAmount(-(u_view * WorldPosition()).z);
  gl_Position = ClipPosition();
}

[fragment]
void main() {
  vec2 beyond = abs(v_place) - _Field.xy + 1.0;
  float outside = smoothstep(0.98, 1.01, length(max(beyond, 0.0)));
  vec2 tile = floor(v_place / vec2(2.0, 1.1));
  vec3 field = vec3(0.58, 0.80, 0.44) - 0.025 * mod(tile.x + tile.y, 2.0);
  vec3 color = mix(field, vec3(0.42, 0.68, 0.38), outside);

  vec2 dice = fract(sin(vec2(dot(tile, vec2(12.9, 78.2)), dot(tile, vec2(39.3, 11.1)))) * 437.5);
  vec2 flower = (tile + 0.15 + 0.7 * dice) * vec2(2.0, 1.1);
  float away = distance(v_place, flower) + step(0.3, fract(dice.x * 17.0));
  color = mix(vec3(1.0, 0.98, 0.9), color, smoothstep(0.07, 0.085, away));
  color = mix(vec3(1.0, 0.79, 0.3), color, smoothstep(0.025, 0.04, away));
  o_color = vec4(mix(color, u_fog_color.rgb, v_fog), 1.0);
}
