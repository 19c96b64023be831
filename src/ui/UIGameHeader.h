#pragma once
// The battle header above the board: the enemy's face over the stage backdrop,
// its hit-point gauge, the enemy and stage numbers, the combo boost, and the
// crown that grows with every Satan defeated.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "engine/Element.h"
#include "engine/Math.h"
#include "tables/ParamEnemy.h"
#include "ui/UIGauge.h"

class TextObj;

class UIGameHeader {
 public:
  // a_root is the element "header". Binds the fixed texts and gives the face
  // the catalogue's death material, so the death screen's dissolve shows here.
  explicit UIGameHeader(engine::Element* a_root);

  void VisibleEnemyHp(bool a_sw) { m_EnemyGauge.SetVisible(a_sw); }
  // Hit points below zero show as zero.
  void SetEnemyHp(int32_t a_hp, int32_t a_max, int32_t a_action);
  void UpdateEnemyHp() { m_EnemyGauge.Update(); }
  float WakeAfter() const { return m_EnemyGauge.WakeAfter(); }
  void SetEnemyNum(int32_t a_num, int32_t a_count);
  void SetStageNum(const std::string& a_text);
  void SetEnmeyIcon(ParamEnemy::eMonster a_monster);
  void SetEnemyVisible(bool a_sw);
  // The fall itself is the death screen's; the header has nothing to add.
  void SetEnemyDead() {}
  void SetBgId(int32_t a_id);
  // Where the flying panels aim.
  engine::Vec2 GetEnemyPos() const;

  void SetDamage10Anim() { PlayFace("damage10"); }
  void SetDamageAnim() { PlayFace("damage"); }
  void SetGuardAnim() { PlayFace("guard"); }
  void SetAttackAnim() { PlayFace("attack"); }
  void SetStayAnim() { PlayFace("stay"); }

  // The death dissolve, 0 (whole) to 1 (gone).
  void UpdateEnemyMaterial(float a_v);
  // a_v: the combo boost plus the running ten-erase combo; shown as the
  // multiplier it gives, "× (a_v + 1)", and hidden when there is none.
  void SetComboBoostVisbile(int32_t a_v);
  // a_n: Satans defeated. The crown grows at 6, 16 and 31.
  void SetCrown(int32_t a_n);

  UIGauge m_EnemyGauge;
  engine::ElementRef m_goRoot;
  engine::ElementRef m_TextEnemyNum;
  engine::ElementRef m_TextStageNum;
  engine::ElementRef m_goImageEnemy;
  engine::ElementRef m_goComboBoost;
  engine::ElementRef m_ImageEnemy;
  engine::ElementRef m_FaceAnim;
  engine::ElementRef m_Bg;
  engine::BehaviourRef<TextObj> m_TextComboNum;
  engine::BehaviourRef<TextObj> m_TextCombo;
  engine::BehaviourRef<TextObj> m_TextNext;
  engine::BehaviourRef<TextObj> m_TextBossbt;
  std::shared_ptr<engine::Material> m_MaterialEnemyDef;
  engine::ElementRef m_goCrown;
  // The crown's four sizes, smallest first; one shows at a time.
  std::array<engine::ElementRef, 4> m_goCrowns;
  engine::BehaviourRef<TextObj> m_TextCrown;
  // The captions beside the stage and enemy numbers.
  engine::BehaviourRef<TextObj> m_TextStageLabel;
  engine::BehaviourRef<TextObj> m_TextEnemyLabel;

 private:
  void PlayFace(const std::string& a_state);
};
