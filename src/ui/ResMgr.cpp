#include "ui/ResMgr.h"

#include "art/tips/TipsFacts.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace {

// The steps the first enemy of a_stage's a_enemy-th place gives at stage level
// 1, read from the tables as built: the game's own lookups would move them.
int32_t FirstSteps(const ParamStage& a_stage, int32_t a_enemy) {
  ParamEnemy monster = ParamEnemy::Get(static_cast<int32_t>(a_stage.m_Monseters[static_cast<size_t>(a_enemy)]));
  monster.m_StageCount = 1;
  return monster.GetBattleStep();
}

// What the tips pictures show of the rules, from the tables themselves, so a
// change of balance redraws them.
art::tips::TipsFacts TipsFactsOfTheGame() {
  art::tips::TipsFacts facts;
  facts.bossSteps = FirstSteps(ParamStage::m_StageParam[0], ParamStage::kEnemyNum - 1);
  facts.satanSteps = FirstSteps(ParamStage::m_StageParamSatan, 0);
  facts.rebornOpenStage = ParamCalc::kRebornOpenLv;
  facts.onesShowDigit = SaveData().m_IsOnePaneDisp;
  facts.optionsIcon = "icon/menu";  // the footer's options button draws it
  return facts;
}

// Numbered("tips/", 37, 1) gives tips/1 to tips/37; without a_first the names start at 0.
std::vector<std::string> Numbered(const std::string& a_prefix, int a_count, int a_first = 0) {
  std::vector<std::string> v;
  for (int i = 0; i < a_count; ++i) v.push_back(a_prefix + std::to_string(a_first + i));
  return v;
}

}  // namespace

ResMgr::ResMgr() {
  using eMonster = ParamEnemy::eMonster;
  m_goBalloonPrefab = "Balloon";
  m_goNumPrefab = {"panel/red", "panel/blue", "panel/green", "panel/box", "panel/blank"};
  m_goNumMaxPrefab = {"panel_max/red", "panel_max/blue", "panel_max/green", "panel_max/box"};
  m_Color = {{0.91f, 0.30f, 0.27f, 1}, {0.25f, 0.52f, 0.93f, 1}, {0.36f, 0.76f, 0.33f, 1}};
  m_goInfoIconPrefab = {"icon/info"};
  m_goUpgIcon = Numbered("icon/upgrade/", 10);
  m_goUpgStat = {"icon/upgrade_locked"};
  for (int m = 0; m < static_cast<int>(eMonster::Count); ++m) {
    const std::string name(ParamEnemy::MonsterName(static_cast<eMonster>(m)));
    m_goEnemyIcon.push_back("monster_face/" + name);
    m_goEnemyPict.push_back("monster/" + name);
  }
  m_goBgPict = Numbered("bg/", 9);
  // Templates are named after their ids: eUIPrefab::Result is ui/Result.json.
  m_goUIPrefab = {"EnemyIn", "Config",  "Recode",  "FaceDamage", "EnemyAttack", "GameOver",     "SatanEscape",
                  "Combo",   "Tips",    "ConfigTips", "Game",    "Info",        "Upgrade",      "Ads",
                  "Result",  "StageIn", "EnemyDead", "Balloon", "BlockSword",  "Reborn",       "RebornEffect",
                  "RebornSlot", "RebornResult", "Credit"};
  m_goSkillPrefab = {"SkillBoard", "SkillRow"};
  m_goEffectPrefab = {"Trail", "TrailEnemy", "ShockRim"};
  m_goAdsBoxIcon = {"", "AdsBoxSilver", "AdsBoxBronze"};  // 0 is "no chest"
  m_goAdsItemIcon = Numbered("icon/item/", 6);
  m_goRebornIcon = Numbered("icon/reborn/", 4);
  m_goTipsNotifyIcon = "icon/tips_notify";
  // Pages use pictures 1 to 37. Slot 0 belongs to no page; it holds the tips
  // mark, so even a stray 0 shows something that means "tips".
  m_goTipsImage = Numbered("tips/", 37, 1);
  m_goTipsImage.insert(m_goTipsImage.begin(), m_goTipsNotifyIcon);
  m_goSkillImage = Numbered("icon/skill/", 3);
  m_goConfigSwitchImage = {"switch/on", "switch/off"};
  m_MaterialDeadPrefab.shader = "dissolve";
  m_MaterialDeadPrefab.params["_Range"] = 0;
  m_MaterialDead = std::make_shared<engine::Material>(m_MaterialDeadPrefab);
  art::tips::SetTipsFacts(TipsFactsOfTheGame());
  InitSingleton(false);
}

ResMgr::~ResMgr() { ExitSingleton(); }
