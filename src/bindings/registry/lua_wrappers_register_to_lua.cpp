/*
 * Publishes class bindings into a Lua VM by a fixed list of names. BoundTypes matches that list
 * against the type registry on each call, and the other functions walk its result: one publishes
 * the whole list, one answers a request by name, and one only builds. They share the bindings that
 * GeneratedBinding::Of keeps, so what Prepare has built is reused when a VM asks for it.
 */
#include "bindings/registry/lua_wrappers_register_to_lua.h"

#include <exception>

#include "base/scope_exit.h"
#include "base/types/registry.h"
#include "bindings/generated/generated_binding.h"
#include "script-host/vm/register_lua_wrapper.h"

namespace client {
namespace {

// clang-format off
constexpr std::string_view kRegistrationOrder[] = {
    "Handheld", "Application", "UpdateInitController", "PluginTool", "GameClient", "UIViewCtr",
    "SkillData", "AvatarControl", "KeyboardInput", "JoystickInput", "CollisionDefine",
    "LogicSceneManager", "BoxCollider2D", "GameControl", "EffectController",
    "EffectControllerGroup", "RtMgr", "HttpDownLoad", "SceneLoader", "CameraControl",
    "ParticleStopAndPlay", "JoystickCtr", "SkillBtn", "HeroIconBtn", "LuaShareRecordInfo",
    "ValueTween", "StructMainPlayer", "StructPlayerState", "StructPlayerInfo", "StructString",
    "StructPlayerCommand", "CommandArg", "DateTime", "GC", "SceneManager", "Scene", "TimeSpan",
    "Object", "WWW", "Component", "GameObject", "Transform", "RaycastHit2D", "SpriteCameraSettings",
    "SpriteCamera", "CollectionSprite", "SpriteCollectionData", "MusicManager", "ObjCacheMgr",
    "SceneUIMgr", "DpsMgr", "SpringPosition", "Camera", "PlayerPrefs", "Quaternion", "Vector3",
    "Vector2", "Color", "Material", "RenderTexture", "AudioClip", "Shader", "Bounds", "Rect",
    "Screen", "RenderSettings", "Time", "Animation", "Matrix4x4", "VEXAText", "VEXAMath", "UILabel",
    "UIRoot", "TweenColor", "TweenColorAlpha", "TweenTransform", "TweenPosition", "TweenRegion",
    "TweenWorldPosition", "TweenRotation", "TweenScale", "ActiveAnimation", "UISprite",
    "UISlicedSprite", "UITexture", "UICheckbox", "UIButtonMessage", "UIButtonSound",
    "UIRadioButton", "UISlider", "UIDragObject", "UIDragItem", "UIAnchor", "TypewriterEffect",
    "UIImageButton", "TextureMgr", "ResLoader", "UIHyperLabel", "TimerManager", "UITiledSprite",
    "SpinWithMouse", "PlayerPrefsEx", "CirclePointTriggerFilter", "MathUtil", "PingManager",
    "PlatformSDKController", "PlatformState", "EffectManager", "AudioManager", "GameSettings",
    "WWWPortraitLoader", "Blur", "UISceneChangeTool", "SceneButton", "OrvanEngineUtil",
    "CurveRotate", "LuaFunctionTest", "Input", "MoveDirTip", "AnimationCallback", "Collider2D",
    "BoxCollider", "AvatarEffectManager", "FollowFactory", "NewFollowFactory", "Flexane",
    "UIParticle", "QVCurveAnimation", "LuaServerStatus", "LuaPressMessageReceiver", "SimpleState",
    "ChangeParticleSystemValue", "ChangeUVSpeed", "RenderMapControl", "Joystick", "CancleSkillBtn",
    "EncodeUtil", "Encoding", "Convert", "UTF8Encoding", "Animator", "SpriteRenderer", "Random",
    "UICamera", "UIPanel", "QVCurveInfo", "QvCurveControl", "BitUtils", "QualitySettings",
    "SystemInfo", "UIPathManager", "IntPtr", "LogSystem", "GlobalUpdate", "FlowerControl",
    "DissolveTween", "CircleRender", "AtlasManager", "TweenNumRoll", "UIFilledSprite",
    "UIFilledSlider", "LittleMapDrag", "SimpleAnimator", "CartoonChangeTween", "BloomControl",
    "FogControl", "FovControl", "ColorAdjustEffect", "TestBox2D", "HpRiseBehaviour",
    "MaterialChange", "HandMoveCtrl", "TweenPositionParabola", "QVMoviePlayer", "BornAniBehaviour",
};
// clang-format on
static_assert(std::size(kRegistrationOrder) == 175);

}  // namespace

void LuaWrappersRegisterToLua::RegisterToLua(LuaState lua) {
  // Some ten thousand closures and names, none of which becomes garbage: the collector's steps
  // meanwhile would only trace them again.
  lua_State* const L = lua.GetLuaPtr();
  // The result is kept so that the guard resumes only a collector that this call has paused.
  const bool paused = LuaAPI::lua_pausecollector(L);
  // Runs however the loop ends, so a binding that throws does not leave the collector paused. The
  // classes before it stay published.
  const base::ScopeExit resume([&] {
    if (paused) LuaAPI::lua_resumecollector(L);
  });
  for (const base::TypeInfo* type : BoundTypes()) GeneratedBinding::Of(*type).RegisterToLua(lua);
}

void LuaWrappersRegisterToLua::Prepare() {
  for (const base::TypeInfo* type : BoundTypes()) {
    // Each type has a try block of its own, so one failure does not keep the later types from
    // being built. A type that failed has no entry in the cache: the next call of Of builds it
    // again, and the exception then reaches that caller.
    try {
      // Called for its effect alone, which is to put the binding into the cache.
      GeneratedBinding::Of(*type);
    } catch (const std::exception&) {
    }
  }
}

bool LuaWrappersRegisterToLua::PublishByName(LuaState lua, std::string_view name) {
  // The registry's own name stands for the whole list, and is no class name, so it is tested
  // before the search.
  if (name == RegisterLuaWrapper::LuaWrappersRegisterToLuaClassName) {
    RegisterToLua(lua);
    return true;
  }
  for (const base::TypeInfo* type : BoundTypes()) {
    // The name is worked out from the type description alone, so the search builds no binding for
    // the classes it passes. A class with the full name "OrvanEngine.Color" matches
    // "OrvanEngine_ColorLuaWrapper", and only its binding is then built and published.
    if (GeneratedBinding::ClassName(*type) != name) continue;
    GeneratedBinding::Of(*type).RegisterToLua(lua);
    return true;
  }
  return false;
}

std::vector<const base::TypeInfo*> LuaWrappersRegisterToLua::BoundTypes() {
  std::vector<const base::TypeInfo*> types;
  for (const std::string_view name : kRegistrationOrder) {
    // A name that the program has no type for is left out, so the result can be shorter than the
    // list. The types that remain keep the list's order.
    if (const base::TypeInfo* type = base::FindType(name)) types.push_back(type);
  }
  return types;
}

}  // namespace client
