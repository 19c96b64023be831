/*
 * Builds the upgrade window from its template with one row per enabled upgrade type, and rewrites
 * the coin text from the saved balance on every update. The rows ask the window whether a boss is
 * being fought and have it refresh them all after a purchase. They are first filled while that
 * flag is still false, so a boss fight shows only once SetData has followed Create.
 */
#include "ui/UIUpgrade.h"

#include <string>

#include "engine/UtilSearch.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIUpgradeList.h"

std::shared_ptr<UIUpgrade> UIUpgrade::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIUpgrade>();
  engine::Element* window = self->BuildContent(ResMgr::eUIPrefab::Upgrade, a_holder, self->m_goUIUpgrade);
  self->m_TextCoin = Util::SearchChild<engine::Text>(window, "text_num");
  self->m_TextTitle = TextObj::CreateWithFind(window, "text_title");
  if (self->m_TextTitle) self->m_TextTitle->SetData(TextData::eID::ZAM_UPGRADE_WINDOW_000);
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP);

  engine::Element* list = Util::FindChild(window, "list");
  self->m_goListRoot = list;
  if (!list) return self;
  // Counts rows made, not types tried, so a disabled type leaves no gap. In a list 672 high the
  // first two rows stand at y 280 and 168.
  int32_t shown = 0;
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t) {
    const auto type = static_cast<ParamUpgrade::eType>(t);
    if (!ParamUpgrade::IsEnable(type)) continue;
    auto row = UIUpgradeList::Create(list, type, *self);
    // Rows stand top to bottom in type order from the top of the list.
    row->element()->localPosition.y = list->size.y / 2 - kRowPitch * (static_cast<float>(shown) + 0.5f);
    self->m_UIUpgradeList.push_back(row);
    ++shown;
  }
  return self;
}

void UIUpgrade::SetData(bool a_stepbattle) {
  m_StepBattle = a_stepbattle;
  UpdateParamAll();
}

void UIUpgrade::UpdateParamAll() {
  for (const auto& ref : m_UIUpgradeList)
    if (UIUpgradeList* row = ref.get()) row->UpdateParam();
}

UIUpgradeList* UIUpgrade::Row(int32_t a_type) const {
  for (const auto& ref : m_UIUpgradeList)
    if (UIUpgradeList* row = ref.get(); row && static_cast<int32_t>(row->m_Type) == a_type) return row;
  return nullptr;
}

void UIUpgrade::Start() {
  if (m_TextCoin) m_TextCoin->text = std::to_string(SaveData::Instance().m_CoinNum);
}

void UIUpgrade::Update() {
  if (m_TextCoin) m_TextCoin->text = std::to_string(SaveData::Instance().m_CoinNum);
  // This override replaces the base Update, so without this call the window would never leave its
  // opening state.
  StepCycle();
}
