/*
 * Fills the fast-binding table for widgets, tweens and a few visual effects. The other families
 * assign one list per class; here the code goes member by member and Add appends the same entry to
 * each class named, because a derived class gets nothing from its base. A class's list therefore
 * grows over several calls, and reading what it offers means searching for its name in all of
 * them.
 */
#include "animation/looks/dissolve_tween.h"
#include "animation/render-helpers/circle_render.h"
#include "animation/scene-decoration/flower_control.h"
#include "bindings/fast/custom_raw_func_dic.h"
#include "ui/controls/ui_slider.h"
#include "ui/particles/ui_particle.h"
#include "ui/sprites/gradient_sprites.h"
#include "ui/sprites/ui_filled_sprite.h"
#include "ui/sprites/ui_sliced_sprite.h"
#include "ui/sprites/ui_tiled_sprite.h"
#include "ui/text/ui_label.h"
#include "ui/textures/ui_texture.h"
#include "ui/tweens/color_tweens.h"
#include "ui/tweens/transform_tweens.h"
#include "ui/tweens/tween_num_roll.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Gives each of the classes the entry, since none inherits its base's.
template <class... Classes>
void Add(FastBindings& table, std::string_view key, HostFunction entry) {
  (table[base::TypeOf<Classes>()].push_back({key, entry}), ...);
}

// Stands in for the plain Widget::set_Scale on sliced sprites, so that a null sprite is logged and
// the script goes on.
void SSpriteSetScaleValue(LuaState lua, Handle<UISlicedSprite> sprite, Vector3 scale) {
  if (sprite) return sprite->set_Scale(scale);
  ReportToScripts(lua, "[CustomRawFuncDic] SSpriteSetScaleValue sSprite == null!");
}

void TextureSetMainTextureByPath(LuaState lua, Handle<UITexture> texture, const std::string& path) {
  // The second argument is fixed to false, so scripts pass just the path.
  if (texture) return texture->SetMainTextureByPath(path, false);
  ReportToScripts(lua, "[CustomRawFuncDic] TextureSetMainTextureByPath texture is null!");
}

// Begin takes no tween as its target: the game object is the first script argument. The last
// argument of TweenScale::Begin is fixed to 0 and cannot be set from a script.
Handle<TweenScale> TweenSBegin(Handle<GameObject> go, float duration, Vector3 scale) {
  return TweenScale::Begin(go, duration, scale, 0);
}

// A call written out like this lets the compiler choose an overload or fill in default arguments,
// which a bare member pointer given to Entry cannot do.
void TweenNRSetNumFromLast(TweenNumRoll& roll, int num) { roll.SetNumFromLast(num); }

void AddWidgetEntries(FastBindings& table) {
  using Widget = UIWidget;
  using Sprite = UISprite;
  using Sliced = UISlicedSprite;
  using Tiled = UITiledSprite;
  using Filled = UIFilledSprite;
  using Label = UILabel;
  using Picture = UITexture;

  // One function serves all ten classes, as each derives from the widget class. The tiled, colour
  // and two-colour sprites get no other entry in this file.
  Add<Widget, Sprite, Sliced, Tiled, Filled, UIColorSprite, UISprite2color, Label, Picture,
      UIParticle>(table, "MarkAsChanged", Entry<&Widget::MarkAsChanged>);
  // Sliced sprites are left out because the next line gives them the guarded version; naming them
  // here too would append two entries with the same key.
  Add<Widget, Sprite>(table, "set_Scale", Entry<&Widget::set_Scale>);
  Add<Sliced>(table, "set_Scale", Entry<&SSpriteSetScaleValue>);
  // The class lists differ from member to member. Tiled and Picture are absent here, so for them
  // this table has no set_color.
  Add<Widget, Sprite, Sliced, Filled, Label>(table, "set_color", Entry<&Widget::set_color>);
  Add<Widget, Sprite, Sliced>(table, "set_Position", Entry<&Widget::set_Position>);
  Add<Widget, Sprite, Sliced, Filled, Label, Picture>(table, "get_Dimensions",
                                                      Entry<&Widget::get_Dimensions>);
  // Narrower than the getter above: Widget and Filled can have their dimensions read through this
  // table, but not set.
  Add<Sprite, Sliced, Label, Picture>(table, "set_Dimensions", Entry<&Widget::set_Dimensions>);
  Add<Widget, Sprite, Sliced, Picture, UIParticle>(table, "set_depth", Entry<&Widget::set_depth>);
  Add<Widget, Sprite, Sliced>(table, "get_depth", Entry<&Widget::get_depth>);
  Add<Sprite, Sliced>(table, "set_Angle", Entry<&Widget::set_Angle>);
  Add<Widget, Sprite, Sliced, Label>(table, "SetColor", Entry<&Widget::SetColor>);
  Add<Widget, Sprite, Sliced, Label>(table, "SetColorByString", Entry<&Widget::SetColorByString>);
  Add<Sprite, Sliced>(table, "set_spriteName", Entry<&Sprite::set_spriteName>);
  Add<Filled>(table, "set_fillAmount", Entry<&Filled::set_fillAmount>);
  Add<Label>(table, "set_text", Entry<&Label::set_text>);
  Add<Picture>(table, "SetMainTextureByPath", Entry<&TextureSetMainTextureByPath>);
  // The member belongs to UISlider and is called on a UIFilledSlider through its base.
  Add<UISlider, UIFilledSlider>(table, "set_sliderValue", Entry<&UISlider::set_sliderValue>);
}

void AddTweenEntries(FastBindings& table) {
  // TweenColor is not in this list, because the next line binds Reset through its own class.
  // Adding it here would give it the key twice.
  Add<UITweener, TweenColorAlpha, TweenPosition, TweenScale, TweenRotation, TweenTransform,
      TweenWorldPosition, TweenNumRoll>(table, "Reset", Entry<&UITweener::Reset>);
  Add<TweenColor>(table, "Reset", Entry<&TweenColor::Reset>);
  Add<TweenColor>(table, "SetEnable", Entry<&TweenColor::SetEnable>);
  // Goes to the function above, which supplies the argument that scripts leave out.
  Add<TweenScale>(table, "Begin", Entry<&TweenSBegin>);
  Add<TweenNumRoll>(table, "SetEnable", Entry<&TweenNumRoll::SetEnable>);
  Add<TweenNumRoll>(table, "SetNumFromLast", Entry<&TweenNRSetNumFromLast>);
  Add<TweenNumRoll>(table, "SetDuration", Entry<&TweenNumRoll::SetDuration>);
}

void AddLookEntries(FastBindings& table) {
  // CircleRender and DissolveTween both offer SetTexture, but as separate members, so they cannot
  // share one Add as the widgets do.
  Add<CircleRender>(table, "SetTexture", Entry<&CircleRender::SetTexture>);
  Add<CircleRender>(table, "SetPercent", Entry<&CircleRender::SetPercent>);
  Add<DissolveTween>(table, "SetTexture", Entry<&DissolveTween::SetTexture>);
  Add<DissolveTween>(table, "StartDissolve", Entry<&DissolveTween::StartDissolve>);
  Add<FlowerControl>(table, "AlphaTween", Entry<&FlowerControl::AlphaTween>);
}

}  // namespace

// The three steps just append, and no class occurs in two of them, so their order is free.
// Assigning a list inside one of them would discard entries added before.
void AddInterfaceEntries(FastBindings& table) {
  AddWidgetEntries(table);
  AddTweenEntries(table);
  AddLookEntries(table);
}

}  // namespace client
