/*
 * Builds the new-game record, passes the record to and from text, and updates the counters and
 * flags that play changes. Loading takes two steps, a strict read and then a repair of the values.
 * Counts saturate and sums are widened to 64 bits, so a number loaded near the 32-bit limit stays
 * there instead of overflowing. Upgrade, bonus and tip indexes are checked, and one outside its
 * array throws std::out_of_range.
 */
#include "save/SaveData.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "save/ParamCalc.h"
#include "save/SaveDataJson.h"
#include "save/SaveDataRepair.h"
#include "tables/ParamUpgrade.h"

namespace {

void AddOne(int32_t& a_count) {
  if (a_count < std::numeric_limits<int32_t>::max()) ++a_count;
}

size_t Index(UpgradeType a_type) { return static_cast<size_t>(a_type); }
size_t Index(RebornType a_type) { return static_cast<size_t>(a_type); }

}  // namespace

void SaveData::Init() {
  const SaveData fresh;
  // What a new game keeps: the saved board, the panel start number, the content
  // and countdown of an offered chest, and the silver-chance step.
  SaveData kept = fresh;
  kept.m_TestDefaultNum = m_TestDefaultNum;
  kept.m_BlockInfo = std::move(m_BlockInfo);
  kept.m_BlockInfoNext = std::move(m_BlockInfoNext);
  kept.m_AdsBoxDispCount = m_AdsBoxDispCount;
  kept.kAdsBoxPercentSilver = kAdsBoxPercentSilver;
  kept.m_AdsBoxItemType = m_AdsBoxItemType;
  // A fresh record holds 0 here, while a new game already stands on stage 1.
  kept.m_RecodeStageMax = 1;
  for (const ParamUpgrade& row : ParamUpgrade::m_Param) {
    // Unlocks are rebuilt from the table, so only rows with unlock stage 0 start open.
    kept.m_UpgradeUnlock[Index(row.m_Type)] = row.m_UnlockStageLv == 0;
  }
  *this = std::move(kept);
}

std::string SaveData::ToJsonText() const { return SaveDataJson::Write(*this); }

std::optional<SaveData> SaveData::FromJsonText(std::string_view a_text, std::string* a_why,
                                               std::vector<std::string>* a_repairs) {
  std::optional<SaveData> record = SaveDataJson::Read(a_text, a_why, a_repairs);
  // Repair runs only on a record that could be read, and adds its lines after the reader's.
  if (record) SaveDataRepair::Apply(*record, a_repairs);
  return record;
}

void SaveData::AddEnemyDead() { AddOne(m_EnmeyDeadCnt); }

void SaveData::AddEnemySatanDead() {
  AddOne(m_EnemySatanDeadCnt);
  m_EnemySatanEscapeCnt = 0;
}

void SaveData::AddEnemySatanEscapeCnt() { AddOne(m_EnemySatanEscapeCnt); }

void SaveData::PaneTouchSuccess(bool /*a_isten*/) {
  AddOne(m_ClickTotalCount);
  AddOne(m_ClickEnemyCount);
  AddOne(m_TreasureBoxClickCount);
  AddOne(m_EnmeyStepCount);
  AddOne(m_AdsClickCount);
}

int32_t SaveData::GetUpgradeCount(UpgradeType a_type) const { return m_Upgrade.at(Index(a_type)); }

void SaveData::Upgrade(UpgradeType a_type) { AddOne(m_Upgrade.at(Index(a_type))); }

bool SaveData::IsUpgUnlock(UpgradeType a_type) const { return m_UpgradeUnlock.at(Index(a_type)); }

void SaveData::SetUpgUnlock(UpgradeType a_type, bool a_sw) { m_UpgradeUnlock.at(Index(a_type)) = a_sw; }

int32_t SaveData::GetRebornCount(RebornType a_type) const { return m_Reborn.at(Index(a_type)); }

int32_t SaveData::GetRebornTotalCount() const {
  // The 64-bit start value makes the whole sum 64-bit: two counts of 2000000000 give 4000000000,
  // returned as 2147483647.
  const int64_t total = std::accumulate(m_Reborn.begin(), m_Reborn.end(), int64_t{0});
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

bool SaveData::IsRebornMax(RebornType a_type) const {
  return GetRebornCount(a_type) >= ParamCalc::kRebornLvMax;
}

int32_t SaveData::CalcGetRebornCoin(int32_t a_val) const {
  return ParamCalc::CalcRebornVal(RebornType::Coin, a_val);
}

bool SaveData::IsTipsLook(int32_t a_id) const { return m_TipsLook.at(static_cast<size_t>(a_id)); }

void SaveData::SetTipsLook(int32_t a_id, bool a_sw) { m_TipsLook.at(static_cast<size_t>(a_id)) = a_sw; }

void SaveData::AddComboBoost(int32_t a_add) {
  const int64_t sum = int64_t{m_BlockComboBoostCnt} + a_add;
  m_BlockComboBoostCnt = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Only the offer is cleared. The item type stays readable through GetAdsItem, and AdsCalcBox,
// which set the full interval when it made the offer, starts counting it down on its next call.
bool SaveData::GetAdsBox() {
  m_AdsBoxType = 0;
  return true;
}

int32_t SaveData::GetAdsOpenClickCnt() const { return ParamCalc::m_AdsUnlockClickCount; }

int32_t SaveData::GetAdsRemainingCount() const {
  const int64_t left = int64_t{GetAdsOpenClickCnt()} - m_AdsClickCount;
  // With a threshold of 50, 20 clicks leave 30 and 70 clicks leave 0; a negative click count
  // cannot raise the answer above 50.
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, GetAdsOpenClickCnt()));
}
