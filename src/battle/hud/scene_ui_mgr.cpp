/*
 * Shows floating combat texts from pooled items. A public call turns its value into text, picks a
 * sprite map and asks GetObjByType for an item, mostly through ShowArt or ShowCounted. The item
 * comes from the queue of its pool type or is cloned by MakeItem, then receives its text and
 * position; RecileObj queues it again once it has ended. The queues, the loaded templates and the
 * count of damage and heal numbers are shared state, which Clear resets together.
 */
#include "battle/hud/scene_ui_mgr.h"

#include <fmt/format.h>

#include "base/log.h"
#include "platform/engine/scene/game_object.h"
#include "resources/loader/res_loader.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kShownWhole = 100000;  // From here on a number is shown in tens of thousands.
constexpr float kTenThousand = 10000;
constexpr char kIndexError[] = "SceneUIMgr HUD obj index exceed HUDObjTypeString length!";
constexpr char kMana[] = "法";
constexpr char kCombo[] = "连";

/// The digits 0 to 9 as `prefix` and the digit.
UILabelArt::SpriteNames Digits(const std::string& prefix) {
  UILabelArt::SpriteNames names;
  for (char digit = '0'; digit <= '9'; ++digit) names[std::string(1, digit)] = prefix + digit;
  return names;
}

/// A number style: its digits, its point and its ten thousand.
UILabelArt::SpriteNames NumberStyle(const std::string& prefix) {
  // Covers what ToShowNum writes for values from 0 up: digits, the point and 万. There is no entry
  // for a minus sign.
  UILabelArt::SpriteNames names = Digits(prefix);
  names["."] = prefix + ".";
  names["万"] = prefix + "wan";
  return names;
}

// The digit sprites are named by the bare digit, since the prefix is empty.
UILabelArt::SpriteNames PlainDigitsWithMana() {
  UILabelArt::SpriteNames names = Digits("");
  names["加"] = "shuzi_fl_jia";
  names[kMana] = "Fali_01";
  return names;
}

// Serves both LianJi and SunWuKongNum. It has no point and no 万, so those two write their numbers
// whole.
UILabelArt::SpriteNames ComboStyle() {
  UILabelArt::SpriteNames names = Digits("text_");
  names[kCombo] = "text_lianji";
  names["x"] = "x";
  names["猴"] = "houzitouxianfg";
  return names;
}

bool IsTemplateIndex(const std::vector<std::string>& names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < names.size();
}

/// The bytes of the first UTF-8 character.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length: "法" starts with 0xE6 and takes 3 bytes. A text cut short gives
  // just the bytes it has, because substr stops at the end.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return text.substr(0, length);
}

}  // namespace

SceneUIMgr::SceneUIMgr()
    : HUDObjTypeString{"HpRise",     "HpCriticalRise",    "AddMoney",
                       "NpcTalk",    "NpcLongTalk",       "LevelUp",
                       "HeroTalk",   "RogueHeroTalk",     "SkillRise",
                       "AddBuffHUD", "SunWuKongMergeNum", "SunWuKongSpecialRise"},
      BaojiSpriteNames(NumberStyle("shuzi_bj_")),
      ShanghaiSpriteNames(NumberStyle("shuzi_pg_")),
      HuifuSpriteNames(NumberStyle("shuzi_hf_")),
      AddMoneySpriteNames(PlainDigitsWithMana()),
      LianJiSpriteNames(ComboStyle()),
      SunWuKongSpecialSpriteNames(NumberStyle("shuzi_dz_")),
      AddBuffStackNumSpriteNames(PlainDigitsWithMana()) {
  // Adds indexes 12 to 16 to the twelve names above, as places that CommonRise can overwrite with
  // a path.
  HUDObjTypeString.resize(kTemplateCount, "CommonRise");
}

std::string SceneUIMgr::ToShowNum(int value) {
  // Negative values also end here, whatever their size. 99999 stays "99999" and 100000 becomes
  // "10.0万"; the tenth is rounded, so 199960 gives "20.0万".
  if (value < kShownWhole) return fmt::format("{}", value);
  return fmt::format("{:.1f}万", static_cast<float>(value) / kTenThousand);
}

void SceneUIMgr::AddSpriteNames(const std::string& key, const std::string& val) {
  // A longer key is cut, so "法力" is stored under "法"; a second key with the same first character
  // replaces the sprite.
  CommonSpriteNames[FirstCharacter(key)] = val;
}

Handle<HpRiseBehaviour> SceneUIMgr::GetObjByType(int type, int hudObjType) {
  // `hudObjType` matters only on the first fetch of a pool type; later calls ignore it, even if it
  // is out of range. An empty load result is stored too, and the type then yields no items until
  // Clear.
  if (!mprefabObjDic.contains(type)) {
    if (!IsTemplateIndex(HUDObjTypeString, hudObjType)) {
      base::LogError(kIndexError);
      return nullptr;
    }
    mprefabObjDic[type] = ResLoader::Load<GameObject>(ResourcePath + HUDObjTypeString[hudObjType]);
  }
  // Creates the queue on first use. RecileObj accepts items only for queues that exist.
  std::vector<Handle<HpRiseBehaviour>>& queue = mPool[type];
  while (!queue.empty()) {
    // An idle item may have gone with the interface that held it.
    const Handle<HpRiseBehaviour> item = queue.front();
    queue.erase(queue.begin());
    if (item) return item;
  }
  return MakeItem(type);
}

Handle<HpRiseBehaviour> SceneUIMgr::MakeItem(int type) {
  const Ref<GameObject>& prefab = mprefabObjDic[type];
  if (!prefab) return nullptr;
  const Handle<GameObject> made = Object::Instantiate(Handle<GameObject>(prefab));
  const Handle<HpRiseBehaviour> item = made->GetComponent<HpRiseBehaviour>();
  if (!item) {
    base::LogError("not HpRiseBehaviour");
    // The clone is already in the scene, so it must be destroyed here or it would stay there with
    // no owner.
    Object::Destroy(made);
    return nullptr;
  }
  item->CreateInit();
  // A new item is handed out inactive, and the manager itself never activates it.
  made->SetActive(false);
  if (parent) made->get_transform()->SetParent(parent->get_transform(), true);
  return item;
}

void SceneUIMgr::RecileObj(int type, Handle<HpRiseBehaviour> hpBehaviour) {
  // The count drops even for an empty handle, as the number has ended either way. The floor of 0
  // covers items that end after Clear has reset the count.
  if (type == kHpPool) hpCount = std::max(hpCount - 1, 0);
  // With no queue for the type, as after Clear, the item is not kept, so old items do not mix with
  // those of a new template.
  if (const auto queue = mPool.find(type); queue != mPool.end() && hpBehaviour) {
    queue->second.push_back(hpBehaviour);
  }
}

void SceneUIMgr::Clear() {
  mprefabObjDic.clear();
  mPool.clear();
  parent = nullptr;
  hpCount = 0;
}

void SceneUIMgr::ShowArt(int type, float posX, float posY, int hudObjType, const std::string& text,
                         const SpriteNames& names, int pivot, float interval) {
  if (const Handle<HpRiseBehaviour> item = GetObjByType(type, hudObjType)) {
    item->SetArtText(type, text, {posX, posY, 0}, names, pivot, interval);
  }
}

// A number is counted only once its item is there: one that cannot be shown would otherwise keep
// a place under the cap that nothing gives back.
void SceneUIMgr::ShowCounted(float posX, float posY, int hudObjType, int value,
                             const SpriteNames& names) {
  // At the cap the number is dropped, not delayed: with a cap of 100, a count of 99 lets one more
  // through and the next is lost.
  if (!CanAddDamageOrAddHP()) return;
  // Damage and heal numbers draw on one pool, so they share its template as well as the cap.
  const Handle<HpRiseBehaviour> item = GetObjByType(kHpPool, hudObjType);
  if (!item) return;
  ++hpCount;
  item->SetArtText(kHpPool, ToShowNum(value), {posX, posY, 0}, names, 0, 0);
}

void SceneUIMgr::AddDamage(float posX, float posY, int hudObjType, int valueMulPercent) {
  ShowCounted(posX, posY, hudObjType, valueMulPercent, ShanghaiSpriteNames);
}

void SceneUIMgr::AddHP(float posX, float posY, int hudObjType, int valueMulPercent) {
  ShowCounted(posX, posY, hudObjType, valueMulPercent, HuifuSpriteNames);
}

// Critical numbers have their own pool and do not count towards the cap.
void SceneUIMgr::AddCritical(float posX, float posY, int hudObjType, int valueMulPercent) {
  ShowArt(kCriticalPool, posX, posY, hudObjType, ToShowNum(valueMulPercent), BaojiSpriteNames);
}

void SceneUIMgr::AddText(int addtype, float posX, float posY, int hudObjType,
                         const std::string& str) {
  if (const Handle<HpRiseBehaviour> item = GetObjByType(addtype, hudObjType)) {
    item->Init(addtype, str, {posX, posY, 0});
  }
}

void SceneUIMgr::AddMoney(float posX, float posY, int hudObjType, int money) {
  const Handle<HpRiseBehaviour> amount = GetObjByType(kMoneyPool, hudObjType);
  // Without an item for the amount, the mana sprite is not tried either.
  if (!amount) return;
  amount->Init(kMoneyPool, fmt::format("{}", money), {posX, posY, 0}, Color::get_white());
  ShowArt(kMoneyPool, posX, posY, hudObjType, kMana, AddMoneySpriteNames);
}

// Shares the money pool with AddMoney, so whichever is shown first after a Clear fixes the
// template for both.
void SceneUIMgr::AddBuffHUD(float posX, float posY, int hudObjType, int buffStackNum) {
  ShowArt(kMoneyPool, posX, posY, hudObjType, fmt::format("{}{}", kMana, buffStackNum),
          AddBuffStackNumSpriteNames);
}

void SceneUIMgr::LianJi(float posX, float posY, int hudObjType, int str) {
  ShowArt(kComboPool, posX, posY, hudObjType, fmt::format("{}{}", str, kCombo), LianJiSpriteNames);
}

void SceneUIMgr::SunWuKongNum(float posX, float posY, int hudObjType, int num, int pivot,
                              float interval) {
  ShowArt(kMergeNumPool, posX, posY, hudObjType, fmt::format("{}", num), LianJiSpriteNames, pivot,
          interval);
}

void SceneUIMgr::SunWuKongSpecialAttack(float posX, float posY, int hudObjType, int num) {
  ShowArt(kSpecialPool, posX, posY, hudObjType, ToShowNum(num), SunWuKongSpecialSpriteNames);
}

void SceneUIMgr::CommonRise(float posX, float posY, int type, const std::string& path,
                            const std::string& str, int pivot, float interval) {
  if (path.empty()) return;  // The scripts' nil arrives as an empty text.
  if (!IsTemplateIndex(HUDObjTypeString, type)) {
    base::LogError(kIndexError);
    return;
  }
  // Must precede ShowArt, whose first fetch of this type loads the path. Once a template is
  // loaded, a new path has no effect until Clear, since `type` is also the pool type.
  HUDObjTypeString[type] = path;
  ShowArt(type, posX, posY, type, str, CommonSpriteNames, pivot, interval);
}

}  // namespace client
