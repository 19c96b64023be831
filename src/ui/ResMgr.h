#pragma once
// The resource catalogue: every picture, UI template, effect template and
// colour the code chooses at run time, indexed by small ids. Pictures are
// sprite ids that the window program draws; templates are names in the
// template library.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/SceneSingleton.h"

class ResMgr : public engine::SceneSingleton<ResMgr> {
 public:
  enum class eUIPrefab : int32_t {
    EnemyIn = 0,
    Config,
    Recode,
    FaceDamage,
    EnemyAttack,
    GameOver,
    SatanEscape,
    Combo,
    Tips,
    ConfigTips,
    Game,
    Info,
    Upgrade,
    Ads,
    Result,
    StageIn,
    EnemyDead,
    Balloon,
    BlockSword,
    Reborn,
    RebornEffect,
    RebornSlot,
    RebornResult,
    Credit,
    Num,
  };

  enum class eEffectPrefab : int32_t { Trail = 0, TrailEnemy, ShockRim, Num };

  enum class eAdsItem : int32_t { Coin = 0, Combo, Life, SkillR, SkillB, SkillG, Num };

  // Fills the arrays with the game's content and registers as the catalogue.
  ResMgr();
  ~ResMgr() override;

  // Each lookup returns the array element at its index; callers pass the ids
  // the tables hold, so there is no range check beyond the array's own.
  const std::string& GetNum(int a_kind) const { return m_goNumPrefab.at(a_kind); }
  const std::string& GetNumMax(int a_kind) const { return m_goNumMaxPrefab.at(a_kind); }
  const engine::Color& GetColor(int a_index) const { return m_Color.at(a_index); }
  // The number of panel colours drawn when a stage has no distribution of its own.
  int GetColorNum() const { return m_Color.size() < 3 ? static_cast<int>(m_Color.size()) : 3; }
  static int GetBlockBox() { return 3; }
  static int GetBlockBlank() { return 4; }
  const std::string& GetBallonPrefab() const { return m_goBalloonPrefab; }
  const std::string& GetInfoIcon(int a_index) const { return m_goInfoIconPrefab.at(a_index); }
  const std::string& GetEnemyIcon(int a_monster) const { return m_goEnemyIcon.at(a_monster); }
  const std::string& GetEnemyPict(int a_monster) const { return m_goEnemyPict.at(a_monster); }
  const std::string& GetUIPrefab(eUIPrefab a_id) const { return m_goUIPrefab.at(static_cast<size_t>(a_id)); }
  const std::string& GetBgPict(int a_id) const { return m_goBgPict.at(a_id); }
  const std::string& GetTipsNotifyIcon() const { return m_goTipsNotifyIcon; }
  const std::string& GetEffectPrefab(eEffectPrefab a_id) const {
    return m_goEffectPrefab.at(static_cast<size_t>(a_id));
  }
  const std::string& GetSkillPrefab(int a_id) const { return m_goSkillPrefab.at(a_id); }
  const std::string& GetUpgIcon(int a_id) const { return m_goUpgIcon.at(a_id); }
  const std::string& GetUpgStat(int a_id) const { return m_goUpgStat.at(a_id); }
  const std::string& GetAdsBoxIcon(int a_id) const { return m_goAdsBoxIcon.at(a_id); }
  const std::string& GetAdsItemIcon(eAdsItem a_id) const { return m_goAdsItemIcon.at(static_cast<size_t>(a_id)); }
  const std::string& GetRebornIcon(int a_type) const { return m_goRebornIcon.at(a_type); }
  // The picture of a tips page, by the page's picture id 1 ... 37.
  const std::string& GetTipsImage(int a_id) const { return m_goTipsImage.at(a_id); }
  const std::string& GetSkillImage(int a_id) const { return m_goSkillImage.at(a_id); }
  const std::string& GetConfigSwitchImage(bool a_sw) const { return m_goConfigSwitchImage[a_sw ? 0 : 1]; }
  // The one death material: the header face and the death screen both draw
  // with it, so its "_Range" shows on both.
  const std::shared_ptr<engine::Material>& GetMaterialEnemyDeadPrefab() const { return m_MaterialDead; }

  // The catalogue's colours, for a test of the colour count.
  void SetColors(std::vector<engine::Color> a_colors) { m_Color = std::move(a_colors); }

 private:
  std::string m_goBalloonPrefab;
  std::vector<std::string> m_goNumPrefab;
  std::vector<std::string> m_goNumMaxPrefab;
  std::vector<engine::Color> m_Color;
  std::vector<std::string> m_goInfoIconPrefab;
  std::vector<std::string> m_goUpgIcon;
  std::vector<std::string> m_goUpgStat;
  std::vector<std::string> m_goEnemyIcon;
  std::vector<std::string> m_goEnemyPict;
  std::vector<std::string> m_goBgPict;
  std::vector<std::string> m_goUIPrefab;
  std::vector<std::string> m_goSkillPrefab;
  std::vector<std::string> m_goEffectPrefab;
  std::vector<std::string> m_goAdsBoxIcon;
  std::vector<std::string> m_goAdsItemIcon;
  std::vector<std::string> m_goRebornIcon;
  std::vector<std::string> m_goTipsImage;
  std::vector<std::string> m_goSkillImage;
  std::array<std::string, 2> m_goConfigSwitchImage;
  std::string m_goTipsNotifyIcon;
  engine::Material m_MaterialDeadPrefab;
  std::shared_ptr<engine::Material> m_MaterialDead;
};
