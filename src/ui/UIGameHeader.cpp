/*
 * Drives the battle header by writing straight into elements found by name under one root. The
 * constructor does the lookups, binds the fixed captions and sets the face's material; the setters
 * then push single values in from outside. Hit points go through m_EnemyGauge, which needs its
 * Update called through UpdateEnemyHp to animate. A part that was not found is skipped by its
 * setter.
 */
#include "ui/UIGameHeader.h"

#include <string>

#include "engine/UtilSearch.h"
#include "text/TextObj.h"
#include "ui/ResMgr.h"

namespace {

// Texts are rebuilt at once rather than on their next frame: most of them sit
// in parts of the header that are hidden until the moment they are shown.
engine::BehaviourRef<TextObj> BindText(engine::Element* a_root, const char* a_name,
                                       TextData::eID a_id) {
  std::shared_ptr<TextObj> text = TextObj::CreateWithFind(a_root, a_name);
  // A missing text gives an empty reference, which SetNumberTag later passes over.
  if (text) {
    text->SetData(a_id);
    text->Update();
  }
  return text;
}

void SetNumberTag(const engine::BehaviourRef<TextObj>& a_text, int64_t a_val) {
  if (TextObj* text = a_text.get()) {
    // Fills the placeholder "[0]" of the bound text, so BindText must have set its message first.
    text->AddTag("[0]", a_val);
    text->Update();
  }
}

void SetShown(const engine::ElementRef& a_element, bool a_sw) {
  if (engine::Element* e = a_element.get()) e->SetActive(a_sw);
}

void WriteText(const engine::ElementRef& a_element, const std::string& a_text) {
  if (engine::Element* e = a_element.get(); e && e->text()) e->text()->text = a_text;
}

// Which of the four crowns a count of defeated Satans earns.
int CrownIndex(int32_t a_n) {
  // Each limit belongs to the lower crown: 15 gives 1, while 16 gives 2.
  if (a_n <= 5) return 0;
  if (a_n <= 15) return 1;
  if (a_n <= 30) return 2;
  return 3;
}

}  // namespace

UIGameHeader::UIGameHeader(engine::Element* a_root) : m_EnemyGauge(a_root), m_goRoot(a_root) {
  m_TextEnemyNum = Util::FindChild(a_root, "text_enemynum");
  m_TextStageNum = Util::FindChild(a_root, "text_stagenum");
  // One element serves three references: shown or hidden through m_goImageEnemy, drawn through
  // m_ImageEnemy and animated through m_FaceAnim.
  m_goImageEnemy = Util::FindChild(a_root, "face");
  m_ImageEnemy = m_goImageEnemy;
  m_FaceAnim = m_goImageEnemy;
  m_goComboBoost = Util::FindChild(a_root, "combo");
  m_Bg = Util::FindChild(a_root, "map");
  m_TextCombo = BindText(a_root, "text_combo", TextData::eID::ZAM_MAIN_COMBOBOOST_000);
  m_TextNext = BindText(a_root, "text_next", TextData::eID::ZAM_MAIN_COMBOBOOST_001);
  m_TextComboNum = BindText(a_root, "text_combonum", TextData::eID::ZAM_MAIN_COMBOBOOST_002);
  // The try-again button may sit outside the header, elsewhere on the battle screen.
  engine::Element* bossLabelRoot = a_root;
  // Only when the label is missing under a_root does the search start one level up.
  if (a_root && !Util::FindChild(a_root, "text_bossbt")) bossLabelRoot = a_root->parent();
  m_TextBossbt = BindText(bossLabelRoot, "text_bossbt", TextData::eID::ZAM_MAIN_BOSSLIMIT_001);
  m_TextCrown = BindText(a_root, "text_crown", TextData::eID::ZAM_MAIN_CROWN_000);
  m_TextStageLabel = BindText(a_root, "text_stage", TextData::eID::ZAM_MAIN_STAGE_000);
  m_TextEnemyLabel = BindText(a_root, "text_enemy", TextData::eID::ZAM_MAIN_ENEMY_000);
  m_goCrown = Util::FindChild(a_root, "crown");
  // The crowns are children named "0" to "3", looked up inside "crown" so that CrownIndex matches
  // their names.
  for (size_t i = 0; i < m_goCrowns.size(); ++i)
    m_goCrowns[i] = Util::FindChild(m_goCrown.get(), std::to_string(i));

  if (engine::Element* face = m_ImageEnemy.get(); face && face->image()) {
    if (ResMgr* res = ResMgr::GetInstance())
      face->image()->material = res->GetMaterialEnemyDeadPrefab();
    // Kept for UpdateEnemyMaterial. Without a ResMgr this is the material the face already had.
    m_MaterialEnemyDef = face->image()->material;
  }
}

// The gauge prints the number it is given, so a killing blow that leaves -3 of 50 must be raised
// here to read "0/50".
void UIGameHeader::SetEnemyHp(int32_t a_hp, int32_t a_max, int32_t a_action) {
  m_EnemyGauge.SetVal(a_hp < 0 ? 0 : a_hp, a_max, a_action);
}

void UIGameHeader::SetEnemyNum(int32_t a_num, int32_t a_count) {
  WriteText(m_TextEnemyNum, std::to_string(a_num) + "/" + std::to_string(a_count));
}

void UIGameHeader::SetStageNum(const std::string& a_text) {
  WriteText(m_TextStageNum, a_text);
}

void UIGameHeader::SetEnmeyIcon(ParamEnemy::eMonster a_monster) {
  ResMgr* res = ResMgr::GetInstance();
  engine::Element* face = m_ImageEnemy.get();
  if (res && face && face->image())
    face->image()->sprite = res->GetEnemyIcon(static_cast<int>(a_monster));
}

void UIGameHeader::SetEnemyVisible(bool a_sw) {
  SetShown(m_goImageEnemy, a_sw);
}

void UIGameHeader::SetBgId(int32_t a_id) {
  ResMgr* res = ResMgr::GetInstance();
  engine::Element* map = m_Bg.get();
  if (res && map && map->rawImage()) map->rawImage()->texture = res->GetBgPict(a_id);
}

// Without a face the result is a default Vec2, not an error.
engine::Vec2 UIGameHeader::GetEnemyPos() const {
  engine::Element* face = m_goImageEnemy.get();
  return face ? face->WorldPosition() : engine::Vec2{};
}

void UIGameHeader::UpdateEnemyMaterial(float a_v) {
  if (m_MaterialEnemyDef) m_MaterialEnemyDef->params["_Range"] = a_v;
}

void UIGameHeader::SetComboBoostVisbile(int32_t a_v) {
  if (a_v <= 0) {
    SetShown(m_goComboBoost, false);
    return;
  }
  // Written before the part is shown, so the old number never appears. Widening before adding 1
  // keeps the largest int32_t from overflowing; a boost of 2 shows 3.
  SetNumberTag(m_TextComboNum, static_cast<int64_t>(a_v) + 1);
  SetShown(m_goComboBoost, true);
}

void UIGameHeader::SetCrown(int32_t a_n) {
  SetNumberTag(m_TextCrown, a_n);
  // Hiding the parent hides all four crowns, so their own states need no change here.
  if (a_n <= 0) {
    SetShown(m_goCrown, false);
    return;
  }
  SetShown(m_goCrown, true);
  // With 12 the index is 1, so crown "1" is shown and the other three are hidden.
  const int shown = CrownIndex(a_n);
  for (size_t i = 0; i < m_goCrowns.size(); ++i)
    SetShown(m_goCrowns[i], static_cast<int>(i) == shown);
}

void UIGameHeader::PlayFace(const std::string& a_state) {
  if (engine::Element* face = m_FaceAnim.get(); face && face->animator())
    face->animator()->Play(a_state);
}
