#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/hud/hp_rise_behaviour.h"
#include "battle/hud/ui_label_art.h"
#include "script-host/support/singleton.h"

namespace OrvanEngine {
class GameObject;
}

namespace client {

/// The floating combat text: damage, heal and critical numbers, money, buff stacks, combos, talk
/// and kinds whose template the scripts name, rising over the battle interface.
///
/// Every item is an HpRiseBehaviour made from a template under "UI/Prefab/KZFightObj/" and kept,
/// while idle, in the queue of its pool type. The callers pick both the pool type and the index of
/// the template in `HUDObjTypeString`; the first fetch of a pool type fixes its template. Damage
/// and heal numbers are capped at `MaxHPCount` alive at once; the other kinds are not.
///
/// The scripts set `parent` before they show anything, and call `Clear` when the interface that
/// holds it goes away.
class SceneUIMgr : public Singleton<SceneUIMgr> {
 public:
  using Vector3 = OrvanEngine::Vector3;
  using SpriteNames = UILabelArt::SpriteNames;

  static constexpr int kTemplateCount = 17;
  static constexpr int kFirstCommonRise = 12;

  /// The pool types of the kinds that the manager shows itself.
  enum PoolType {
    kHpPool = 1,
    kCriticalPool = 2,
    kMoneyPool = 3,
    kComboPool = 4,
    kMergeNumPool = 5,
    kSpecialPool = 6
  };

  std::vector<std::string> HUDObjTypeString;
  SpriteNames BaojiSpriteNames;
  SpriteNames ShanghaiSpriteNames;
  SpriteNames HuifuSpriteNames;
  SK_TRANSIENT std::map<int, Ref<OrvanEngine::GameObject>> mprefabObjDic;
  /// Oldest first.
  SK_TRANSIENT std::map<int, std::vector<Handle<HpRiseBehaviour>>> mPool;
  SpriteNames AddMoneySpriteNames;
  SpriteNames LianJiSpriteNames;
  SpriteNames SunWuKongSpecialSpriteNames;
  SpriteNames AddBuffStackNumSpriteNames;
  SpriteNames CommonSpriteNames;
  static inline int MaxHPCount = 100;
  int hpCount = 0;  ///< Damage and heal numbers shown and not yet ended.
  Handle<OrvanEngine::GameObject> parent;

  SceneUIMgr();

  void AddDamage(float posX, float posY, int hudObjType, int valueMulPercent);
  void AddHP(float posX, float posY, int hudObjType, int valueMulPercent);
  void AddCritical(float posX, float posY, int hudObjType, int valueMulPercent);
  /// `str` in the text label, in the label's own colour.
  void AddText(int addtype, float posX, float posY, int hudObjType, const std::string& str);
  /// The amount in white, and a second item with the mana sprite.
  void AddMoney(float posX, float posY, int hudObjType, int money);
  void AddBuffHUD(float posX, float posY, int hudObjType, int buffStackNum);
  /// The count followed by the combo sprite.
  void LianJi(float posX, float posY, int hudObjType, int str);
  void SunWuKongNum(float posX, float posY, int hudObjType, int num, int pivot, float interval);
  void SunWuKongSpecialAttack(float posX, float posY, int hudObjType, int num);
  /// Makes `path` the template of `type`, one of the last five indexes, and shows `str` through
  /// `CommonSpriteNames`. Nothing for a nil or empty path, or another index.
  void CommonRise(float posX, float posY, int type, const std::string& path, const std::string& str,
                  int pivot, float interval);

  /// Maps the first character of `key` to the sprite `val` for CommonRise.
  void AddSpriteNames(const std::string& key, const std::string& val);
  static void SetMaxHPCount(int value) { MaxHPCount = value; }
  bool CanAddDamageOrAddHP() const { return hpCount < MaxHPCount; }
  /// Its digits below 100000; else tens of thousands to a tenth, as "12.3万".
  static std::string ToShowNum(int value);

  /// An idle item of the pool type, or a new one from template `hudObjType`; none on failure.
  Handle<HpRiseBehaviour> GetObjByType(int type, int hudObjType);
  /// Takes an ended item back into its queue.
  void RecileObj(int type, Handle<HpRiseBehaviour> hpBehaviour);
  /// Forgets the templates, the queues and `parent`. The items are left alone.
  void Clear();

 private:
  static constexpr const char* ResourcePath = "UI/Prefab/KZFightObj/";

  void ShowArt(int type, float posX, float posY, int hudObjType, const std::string& text,
               const SpriteNames& names, int pivot = 0, float interval = 0);
  void ShowCounted(float posX, float posY, int hudObjType, int value, const SpriteNames& names);
  Handle<HpRiseBehaviour> MakeItem(int type);
};

}  // namespace client
