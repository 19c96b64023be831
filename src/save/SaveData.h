#pragma once
// The whole persistent state of the game in one record. The field order is the
// member order of the save file, so it never changes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BlockParam.h"
#include "save/SavableSingleton.h"
#include "tables/BonusKinds.h"
#include "tables/ParamTips.h"
#include "tables/TreasureFlow.h"

class SaveData : public SavableSingleton<SaveData> {
 public:
  static constexpr int32_t kSaveVersion = 0;
  static constexpr int32_t kAdsBoxInterval = 60;
  static constexpr int32_t kAdsBoxNoGetInterval = 40;
  static constexpr int32_t kPlayerLifeMax = 5;
  // One seen-flag per tip of the tips table.
  static constexpr int32_t kTipsNum = ParamTipsData::kCount;
  static constexpr const char* kSaveKey = "SaveData";

  // A saved board: one entry per cell in column order; an absent entry leaves
  // its cell as built.
  using BlockInfo = std::vector<std::optional<BlockParam>>;

  int32_t m_SaveVersion = kSaveVersion;
  int32_t m_NowStageLevel = 1;
  int32_t m_NowStageEnemy = 1;
  int32_t m_EnmeyDeadCnt = 0;
  int32_t m_EnmeyId = 0;
  int32_t m_EnmeyHp = 0;
  int32_t m_EnmeyHpMax = 0;
  int32_t m_EnmeyStepCount = 0;
  int32_t m_EnemyAttakCount = 0;
  bool m_EnemyBossEncount = false;
  bool m_EnemySatan = false;
  int32_t m_EnemySatanHp = 0;
  int32_t m_EnemySatanDeadCnt = 0;
  int32_t m_EnemySatanEscapeCnt = 0;
  int32_t m_PlayerLife = kPlayerLifeMax;
  int32_t m_BlockRed = 0;
  int32_t m_BlockSkillRedUsed = 0;
  int32_t m_BlockBlue = 0;
  int32_t m_BlockSkillBlueUsed = 0;
  int32_t m_BlockGreen = 0;
  int32_t m_BlockSkillGreenUsed = 0;
  int32_t m_BlockTenComboCnt = 0;
  int32_t m_BlockComboBoostCnt = 0;
  int32_t m_CoinNum = 0;
  int32_t m_TreasureBoxClickCount = 0;
  int32_t m_BattleTurnCountAdd = 0;
  int32_t m_ClickTotalCount = 0;
  int32_t m_ClickEnemyCount = 0;
  int64_t m_RecodeTotalDamage = 0;
  int64_t m_RecodeCoinTotal = 0;
  int64_t m_RecodeTenEraseTotal = 0;
  int64_t m_RecodeTenDamageTotal = 0;
  int64_t m_RecodePaneNumMax = 0;
  int64_t m_RecodeDamageMax = 0;
  int64_t m_RecodeTenComboMax = 0;
  int64_t m_RecodeStageMax = 0;
  int64_t m_RecodePlayerDamageCount = 0;
  int64_t m_RecodePlayerDeadCount = 0;
  int64_t m_RecodeAdsPlayCount = 0;
  std::array<int32_t, kUpgradeTypeNum> m_Upgrade{};
  std::array<bool, kUpgradeTypeNum> m_UpgradeUnlock{};
  std::array<int32_t, kRebornTypeNum> m_Reborn{};
  int32_t m_RebornCount = 0;
  std::array<bool, kTipsNum> m_TipsLook{};
  int32_t m_BlankPanelCount = 0;
  int32_t m_TreasurePanelCount = 0;
  int32_t m_TotalDamage = 0;
  int32_t m_TotalStep = 0;
  int32_t m_TotalCoin = 0;
  int32_t m_TestDefaultNum = 1;
  std::optional<BlockInfo> m_BlockInfo;
  std::optional<BlockInfo> m_BlockInfoNext;
  int32_t m_AdsOpenCount = 0;
  int32_t m_AdsClickCount = 0;
  int32_t m_AdsBoxInterval = kAdsBoxInterval;
  int32_t m_AdsBoxDispCount = 0;
  int32_t kAdsBoxPercentSilver = 30;  // a saved field despite its name
  int32_t m_AdsBoxPercentSilver = 0;
  int32_t m_AdsBoxType = 0;      // 0 none, 1 silver, 2 bronze
  int32_t m_AdsBoxItemType = 0;  // a ResMgr::eAdsItem value, Coin first
  int32_t m_AdsBoxItemSeed = 0;  // a TreasureFlow::eSeed value, A first
  bool m_IsOnePaneDisp = false;
  bool m_ClickIsTen = false;
  bool m_BgmOn = true;
  bool m_SeOn = true;

  // Equal records write the same file.
  friend bool operator==(const SaveData&, const SaveData&) = default;

  // The new-game reset. Keeps the saved board, the default panel number, the
  // offered chest's content and countdown, and the silver-chance step.
  void Init();
  bool LoadCheck() const { return m_SaveVersion == kSaveVersion; }

  // The record as the save file's compact JSON text, members in field order.
  std::string ToJsonText() const;
  // Reads a JSON text by the save file's strict rules and repairs values no rule
  // could have written (see SaveDataJson and SaveDataRepair). Nothing when the text
  // is unreadable; then a_why (when given) says why. a_repairs collects one line per
  // repaired field.
  static std::optional<SaveData> FromJsonText(std::string_view a_text, std::string* a_why = nullptr,
                                              std::vector<std::string>* a_repairs = nullptr);

  int32_t GetStageLv() const { return m_NowStageLevel; }
  int32_t GetEnemyHp() const { return m_EnmeyHp; }
  void SetEnemyHp(int32_t a_val) { m_EnmeyHp = a_val; }
  int32_t GetEnemyDeadCnt() const { return m_EnmeyDeadCnt; }
  void AddEnemyDead();
  int32_t GetEnemySatanDeadCnt() const { return m_EnemySatanDeadCnt; }
  // A Satan victory also ends the run of escapes.
  void AddEnemySatanDead();
  int32_t GetEnemySatanEscapeCnt() const { return m_EnemySatanEscapeCnt; }
  void AddEnemySatanEscapeCnt();
  int32_t GetEnemyAttackCount() const { return m_EnemyAttakCount; }
  int32_t GetEnemyBattleStep() const { return m_EnmeyStepCount; }
  int32_t GetPlayerLifeMax() const { return kPlayerLifeMax; }
  bool IsPlayerLifeMax() const { return m_PlayerLife == kPlayerLifeMax; }
  int32_t GetAddTurnCount() const { return m_BattleTurnCountAdd; }
  // The advert grants a fixed 30 extra steps; watching twice does not stack.
  void AddBattleTurnCount() { m_BattleTurnCountAdd = 30; }
  bool IsAddBattleTurnCount() const { return m_BattleTurnCountAdd != 0; }
  // The per-move count step after every completed move.
  void PaneTouchSuccess(bool a_isten);

  // ---- succession (SaveDataSuccession.cpp)
  // The per-enemy reset: move counts, blows, video steps and the step-limit
  // upgrade bought for the fight just ended.
  void NextEnemy();
  // The per-stage reset, raising the highest-stage record.
  void NextStage();
  // Hearts back after a game over, counted in the records.
  void GameOver();
  // Steps the step-limit upgrade adds to a boss or Satan fight.
  int32_t GetUpgTurnCount() const;

  int32_t GetUpgradeCount(UpgradeType a_type) const;
  void Upgrade(UpgradeType a_type);
  bool IsUpgUnlock(UpgradeType a_type) const;
  void SetUpgUnlock(UpgradeType a_type, bool a_sw);

  int32_t GetRebornCount(RebornType a_type) const;
  int32_t GetRebornTotalCount() const;
  int32_t GetRebornExecCount() const { return m_RebornCount; }
  bool IsRebornMax(RebornType a_type) const;
  // Coins after the coin bonus.
  int32_t CalcGetRebornCoin(int32_t a_val) const;

  // ---- Reincarnation (save/SaveDataReborn.cpp) ----
  // Raises a bonus by a_lv levels, never past its highest.
  void Reborn(RebornType a_type, int32_t a_lv);
  // Undoes a roll: the bonus goes back to a_lv. A bonus still at 0 was never
  // rolled, so it stays and the answer is false.
  bool RebornRivers(RebornType a_type, int32_t a_lv);
  // What a reincarnation gives up: back to stage 1 with 5 hearts and no coins,
  // upgrades or gauge charge. Bonuses, records and the combo counts stay.
  void RebornExec();
  // Every bonus is at its highest level: nothing is left to roll for.
  bool IsRebornMax() const;
  // The price of a redo in the next reincarnation window.
  int32_t GetRebornNextCost() const;
  // The window's confirmation.
  void AddRebornCount();

  bool IsTipsLook(int32_t a_id) const;
  void SetTipsLook(int32_t a_id, bool a_sw);
  int32_t GetTipsLookNum() const { return kTipsNum; }

  int32_t GetComboBoost(int32_t /*a_add*/) const { return m_BlockComboBoostCnt; }
  void AddComboBoost(int32_t a_add);

  // ---- Advert chests (SaveDataAds.cpp) ----
  // The chest types of m_AdsBoxType.
  static constexpr int32_t kAdsBoxNone = 0;
  static constexpr int32_t kAdsBoxSilver = 1;
  static constexpr int32_t kAdsBoxBronze = 2;
  // Moves an offer stays, by colour.
  static constexpr int32_t kAdsBoxDispSilver = 20;
  static constexpr int32_t kAdsBoxDispBronze = 10;
  // The silver chance is a percentage: a step above 100 is no larger chance.
  static constexpr int32_t kAdsBoxPercentSilverStepMax = 100;
  // The highest silver chance the schedule reaches with the step a_step: the
  // first multiple of it above 100, after which every offer is silver.
  static constexpr int32_t AdsBoxPercentSilverMax(int32_t a_step) {
    return a_step <= 0 ? 0 : (100 / a_step + 1) * a_step;
  }
  // The contents of m_AdsBoxItemType, as the resource catalogue numbers its
  // reward icons (ResMgr::eAdsItem): coins, combo boost, a heart, then the
  // red, blue and green potions.
  static constexpr int32_t kAdsItemCoin = 0;
  static constexpr int32_t kAdsItemCombo = 1;
  static constexpr int32_t kAdsItemLife = 2;
  static constexpr int32_t kAdsItemSkillR = 3;
  // One step of the offer schedule, once per settled move: an offer on show
  // counts down and may run out; otherwise the interval counts down, and when
  // it is through a bronze or silver chest is offered (silver with the chance
  // the bronze offers before it built up) and its content drawn at once.
  // a_isten: the settled board offers a ten-erase. a_draw is the random stream.
  void AdsCalcBox(bool a_isten, const TreasureFlow::Draw& a_draw);

  int32_t GetAdsItem() const { return m_AdsBoxItemType; }
  int32_t GetBoxDispCount() const { return m_AdsBoxDispCount; }
  bool IsDispAdsBox() const { return m_AdsBoxType > 0; }
  bool IsTypeAdsBoxSilver() const { return m_AdsBoxType == 1; }
  bool GetAdsBox();
  bool IsGetAdsBox() const { return true; }
  bool AdsBoxIconDisp() const { return true; }
  int32_t GetAdsOpenClickCnt() const;
  bool IsAdsClick() const { return m_AdsClickCount >= GetAdsOpenClickCnt(); }
  int32_t GetAdsRemainingCount() const;

  // ---- Damage of a move and the enemy's blow (SaveDataDamage.cpp) ----
  // a_type is the group's ParamDefine::Block kind: red 0, blue 1, green 2; every
  // other kind deals no damage.
  // A raw attack value after its colour's damage upgrade and the reincarnation
  // damage bonus.
  int32_t GetAttack(int32_t a_type, int32_t a_atk) const;
  // The colour-upgrade step of GetAttack alone.
  int32_t GetBlockAtkRedUsed(int32_t a_atk) const;
  int32_t GetBlockAtkBlueUsed(int32_t a_atk) const;
  int32_t GetBlockAtkGreenUsed(int32_t a_atk) const;
  // Deals a_val to the current enemy and records it; true when the enemy's hit
  // points are now 0 or less.
  bool EnemyAttack(int32_t a_val);
  // The player loses a_damage hearts to the current enemy's blow.
  void PlayerDamage(int32_t a_damage);

  // ---- Records of a move (SaveDataRecords.cpp) ----
  // Every number any panel shows passes through here.
  void SetRecodeNum(int64_t a_val);
  // One ten-erase of panels summing to a_pane_num, a_combo the combo after it;
  // a_damage is not recorded.
  void AddRecodeTenErase(int32_t a_pane_num, int32_t a_damage, int32_t a_combo);

  // ---- Skill gauges (SaveDataSkills.cpp) ----
  // a_skill is a MapMgr::eSkill value: eraser 0, slider 1, palette 2; None or any
  // other value is never usable.
  // Charges the gauge of colour a_type (a ParamDefine::Block kind) from a move: a
  // ten-erase may fill it beyond the skill's cost, a summing move only up to it.
  void AddSkillPaneSynthetic(int32_t a_type, int32_t a_value, bool a_isten);
  // What each skill costs with its upgrade.
  int32_t GetBlockSkillRedUsed() const;
  int32_t GetBlockSkillBlueUsed() const;
  int32_t GetBlockSkillGreenUsed() const;
  bool IsSkillUsed(int32_t a_skill) const;
  bool IsSkillUsedAll() const;
  // Pays the skill's cost; false and nothing paid when the gauge is short.
  bool UsedSkill(int32_t a_skill);
  // The gauge a potion charges (red 0, blue 1, green 2): the lowest charge,
  // costs aside; a tie is settled by one draw over the tied gauges.
  int32_t TreasureSkillSelect(const TreasureFlow::Draw& a_draw) const;
  // A potion of a_skill charge before the reincarnation bonus goes into the
  // gauge TreasureSkillSelect picks, with no ceiling: a potion may carry a
  // gauge past 999, and the next charge from panels brings it back.
  // a_val is the charge given; the answer is the gauge charged.
  int32_t TreasureAddSkill(int32_t a_skill, int32_t& a_val, const TreasureFlow::Draw& a_draw);
  // The same potion poured into a gauge already named (red 0, blue 1, green 2):
  // an advert chest offered as a red potion fills the eraser's gauge.
  void TreasureChargeSkill(int32_t a_gauge, int32_t a_skill, int32_t& a_val);

  // ---- Coins and hearts (SaveDataCoins.cpp) ----
  // The balance stays within 0 ... ParamCalc::kCoinMax; the lifetime record takes
  // the full amount even when the balance is capped.
  void AddCoin(int32_t a_coin);
  void SubCoin(int32_t a_coin);
  // Hearts never exceed the maximum.
  void AddLife(int32_t a_life);
};
