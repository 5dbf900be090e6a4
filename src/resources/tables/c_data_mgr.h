/*
 * The named getters are shorthands for GetOrCreateDB with a fixed table name: they go through
 * Table to the one shared instance, whose dataDic holds what has been loaded. The first call for a
 * table therefore pays for loading and indexing it, and later calls cost a lookup by name. A
 * getter's own name can differ from the name of its table, and it is the table's name that finds
 * the pack entry.
 */
#pragma once

#include <string>

#include "base/text.h"
#include "resources/tables/wdb_data.h"
#include "script-host/support/singleton.h"

namespace client {

/// The registry of data tables. It loads a table from the pack when that is first asked for, and
/// keeps it: a table holds its own bytes, so it outlasts the pack's closing. Names are exact.
class CDataMgr : public Singleton<CDataMgr> {
 public:
  /// Empty when the pack has no such table; it is then looked for again the next time. A malformed
  /// table is logged once, and answers nothing.
  Ref<WDBData> GetOrCreateDB(const std::string& dbName);

  /// Loads a table past the cache.
  Ref<WDBData> InitDBData(const std::string& name) const;

  // This drops the registry's references alone. A table that a caller still holds lives on, and
  // the next request loads a second, separate one, so the two should not be taken for the same
  // object.
  void Clear() { dataDic.clear(); }

  // The game's tables.
  static Ref<WDBData> get_Coordinates() { return Table("Coordinates"); }
  // Like the other getters, this gives an empty Ref when the pack lacks the table, so test it
  // before use. A loop over many rows does better to hold the Ref than to call the getter for each
  // row, as each call looks the name up again.
  static Ref<WDBData> get_Bullets() { return Table("Bullets"); }
  static Ref<WDBData> get_EffectBullets() { return Table("EffectBullets"); }
  static Ref<WDBData> get_BulletCreate() { return Table("BulletCreate"); }
  static Ref<WDBData> get_BulletAreas() { return Table("BulletAreas"); }
  static Ref<WDBData> get_Skills() { return Table("Skills"); }
  static Ref<WDBData> get_Monsters() { return Table("Monsters"); }
  static Ref<WDBData> get_SkillInitiatives() { return Table("SkillInitiatives"); }
  static Ref<WDBData> get_Effects() { return Table("Effects"); }
  // The table's name is in lower case with an underscore. GetOrCreateDB("MonsterValue") would look
  // for another entry and not find this table.
  static Ref<WDBData> get_MonsterValue() { return Table("monster_value"); }
  static Ref<WDBData> get_Buffers() { return Table("Buffers"); }
  static Ref<WDBData> get_BufferValues() { return Table("BufferValues"); }
  static Ref<WDBData> get_Actor() { return Table("Actor"); }
  static Ref<WDBData> get_Players() { return Table("Players"); }
  static Ref<WDBData> get_Emitters() { return Table("Emitters"); }
  static Ref<WDBData> get_BulletCombat() { return Table("BulletCombat"); }
  static Ref<WDBData> get_BulletDamages() { return Table("BulletDamages"); }
  static Ref<WDBData> get_PlayerSkillEquips() { return Table("PlayerSkillEquips"); }
  static Ref<WDBData> get_MonsterSkillEquips() { return Table("MonsterSkillEquips"); }
  static Ref<WDBData> get_ComboConfigs() { return Table("ComboConfigs"); }
  static Ref<WDBData> get_SkillMoves() { return Table("SkillMoves"); }
  static Ref<WDBData> get_GameConfig() { return Table("GameConfig"); }
  static Ref<WDBData> get_MonsterGroup() { return Table("MonsterGroup"); }
  static Ref<WDBData> get_AIs() { return Table("AIs"); }
  static Ref<WDBData> get_Events() { return Table("Events"); }
  static Ref<WDBData> get_Actions() { return Table("Actions"); }
  static Ref<WDBData> get_Obstacles() { return Table("Obstacles"); }
  static Ref<WDBData> get_PlayerProperties() { return Table("PlayerProperties"); }
  static Ref<WDBData> get_MonsterProperties() { return Table("MonsterProperties"); }
  static Ref<WDBData> get_FightConfig() { return Table("FightConfig"); }
  static Ref<WDBData> get_Storys() { return Table("Storys"); }
  static Ref<WDBData> get_Equip_abi() { return Table("Equip_abi"); }
  static Ref<WDBData> get_Equip_Part() { return Table("Equip_Part"); }
  static Ref<WDBData> get_BufferParams() { return Table("BufferParams"); }
  static Ref<WDBData> get_GameAbi() { return Table("GameAbi"); }
  static Ref<WDBData> get_Item() { return Table("Item"); }
  static Ref<WDBData> get_CityPlayers() { return Table("CityPlayers"); }
  static Ref<WDBData> get_GameScene() { return Table("GameScene"); }
  static Ref<WDBData> get_Material() { return Table("Material"); }
  // The underscore belongs to the table's name, though the getter lacks it.
  static Ref<WDBData> get_FairyFollow() { return Table("Fairy_Follow"); }
  static Ref<WDBData> get_NPC() { return Table("NPC"); }
  static Ref<WDBData> get_ButtonOpens() { return Table("ButtonOpens"); }
  static Ref<WDBData> get_SceneStars() { return Table("SceneStars"); }
  // This name ends in a small "abi", while the one for fashion below has a capital "Abi"; as names
  // are exact, neither spelling can stand in for the other.
  static Ref<WDBData> get_WeaponAbi() { return Table("Weapon_abi"); }
  static Ref<WDBData> get_Dialog() { return Table("Dialog"); }
  static Ref<WDBData> get_MonstersTalk() { return Table("MonstersTalk"); }
  static Ref<WDBData> get_GameSceneProcess() { return Table("GameSceneProcess"); }
  static Ref<WDBData> get_FashionAbi() { return Table("Fashion_Abi"); }
  static Ref<WDBData> get_CameraAnimation() { return Table("CameraAnimation"); }
  static Ref<WDBData> get_SkillUpgradeDamage() { return Table("SkillUpgradeDamage"); }
  static Ref<WDBData> get_LoginPlayers() { return Table("LoginPlayers"); }
  static Ref<WDBData> get_PlayerSounds() { return Table("PlayerSounds"); }
  static Ref<WDBData> get_SkillEffectShow() { return Table("SkillEffectShow"); }
  // This is a table apart from "GameScene", with its own entry in the pack and in the registry.
  static Ref<WDBData> get_GameSceneShow() { return Table("GameScene_Show"); }
  static Ref<WDBData> get_City() { return Table("City"); }

 private:
  static Ref<WDBData> Table(const std::string& name) { return Instance().GetOrCreateDB(name); }

  // Keyed by the name as it was asked for. Empty results are not put in, so a Ref found here
  // points to a table, though perhaps to a malformed one.
  base::TextMap<Ref<WDBData>> dataDic;
};

}  // namespace client
