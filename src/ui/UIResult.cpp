/*
 * Builds the end-of-fight window in its victory form and turns it into a defeat or an escape on
 * request. Create looks up the labels and number elements; the caller then fills the NumberLine
 * texts or calls one of the Set methods, which share ShowOver. Start writes the number lines once,
 * so their texts must be in place before the first frame.
 */
#include "ui/UIResult.h"

#include <algorithm>
#include <utility>

#include "engine/UtilSearch.h"
#include "platform/RunningPlatform.h"
#include "platform/ShareScript.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

namespace {

using ID = TextData::eID;

// An element that has been destroyed or has no text component is passed over, which lets Start
// write the lines without knowing the window's form.
void Write(const engine::ElementRef& a_ref, const std::string& a_text) {
  if (engine::Element* e = a_ref.get())
    if (engine::Text* t = e->text()) t->text = a_text;
}

void SetActive(engine::Element* a_parent, const char* a_name, bool a_active) {
  if (engine::Element* e = Util::FindChild(a_parent, a_name)) e->SetActive(a_active);
}

// Returns null when the label is not found, so stored results are tested before use.
std::shared_ptr<TextObj> Widget(engine::Element* a_content, const char* a_name, ID a_id) {
  auto obj = TextObj::CreateWithFind(a_content, a_name);
  if (obj) obj->SetData(a_id);
  return obj;
}

// The name serves twice in Create, to find the element to show and the button to wire, so both
// refer to the same one.
const char* ShareButtonName() {
  switch (RunningPlatform::Get()) {
    case RunningPlatform::ePlatform::Android: return "btn_android";
    case RunningPlatform::ePlatform::IPhonePlayer: return "btn_ios";
    case RunningPlatform::ePlatform::Other: break;
  }
  return "btn_twitter";
}

}  // namespace

std::shared_ptr<UIResult> UIResult::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIResult>();
  engine::Element* content =
      self->BuildContent(ResMgr::eUIPrefab::Result, a_holder, self->m_goUIResult);
  self->m_goEff = Util::FindChild(content, "eff");

  // Labels whose text a window kind chooses start with the victory's.
  self->m_TextBtnOk = Widget(content, "text_btn", ID::ZAM_RESULT_BUTTON_000);
  self->m_TextTitle = Widget(content, "text_title", ID::ZAM_RESULT_WINDOW_000);
  self->m_TextEnemyName = Widget(content, "text_cont0", ID::ZAM_RESULT_ENEMY_000);
  self->m_TextTitleHead = Widget(content, "text_head1", ID::ZAM_RESULT_TITLE_000);
  Widget(content, "text_head2", ID::ZAM_RESULT_TITLE_001);
  Widget(content, "text_cont2", ID::ZAM_RESULT_BONUS_000);
  self->m_TextNoDamage = Widget(content, "text_cont3", ID::ZAM_RESULT_BONUS_001);
  self->m_TextSpeed = Widget(content, "text_cont4", ID::ZAM_RESULT_BONUS_002);
  self->m_TextTensei = Widget(content, "text_cont5", ID::ZAM_RESULT_BONUS_004);
  Widget(content, "text_cont6", ID::ZAM_RESULT_GETCOINS_000);
  Widget(content, "text_coinlabel", ID::ZAM_RESULT_GETCOINS_001);

  // The pointers lead into the window itself and are used only in the loop below, which gives each
  // line its element and leaves its text empty.
  const std::pair<NumberLine*, const char*> numbers[] = {
      {&self->m_EnemyCoin, "text_cont0num"},    {&self->m_OverKillNum, "text_cont2num"},
      {&self->m_NoDamageNum, "text_cont3num3"}, {&self->m_SpeedNum, "text_cont4num"},
      {&self->m_TenseiNum, "text_cont5num"},    {&self->m_ResultTotalNum, "text_cont6num"},
  };
  for (auto [line, name] : numbers) line->element = Util::FindChild(content, name);
  // The full path is needed because the "over" part has a "text_num" of its own, which a search by
  // name alone could return.
  self->m_TotalCoinNum.element = engine::SearchPath(content, "coin/text_num");

  // Only the running platform's share button is ever shown.
  for (const char* name : {"btn_twitter", "btn_android", "btn_ios"}) SetActive(content, name, false);
  // Still hidden at this point; SetTwitterText shows it once there is a text to send.
  self->m_TwitterBtn = Util::FindChild(content, ShareButtonName());
  if (engine::Button* btn = Util::SearchChild<engine::Button>(content, ShareButtonName())) {
    engine::BehaviourRef<UIResult> window = self;
    // The reference is tested on each tap, and a window that is closing no longer shares.
    btn->onClick = [window](const engine::PointerEvent&) {
      if (UIResult* w = window.get(); w && !w->IsClosing()) w->OnPointerClickDelegateTwitter();
    };
  }
  return self;
}

std::string UIResult::imagePath() { return (SaveLocation::GetDataDir() / "image.png").string(); }

void UIResult::SetTwitterText(const std::string& a_text) {
  m_TwitterTitle = a_text;
  if (engine::Element* btn = m_TwitterBtn.get()) btn->SetActive(true);
}

void UIResult::OnPointerClickDelegateTwitter() { ShareScript::Share(m_TwitterTitle, imagePath()); }

void UIResult::SetHint(TextData::eID a_id) {
  // Looked up on first use and kept, so a victory, which sets no hint, makes no text object for
  // this line.
  if (!m_TextCont) m_TextCont = TextObj::CreateWithFind(Content(), "text_cont");
  if (m_TextCont) m_TextCont->SetData(a_id);
}

// Replaces the victory's labels that Create put in, so it must run after Create. Wording is set
// here without its numbers; a caller whose title has placeholders fills them afterwards.
void UIResult::ShowOver(ID a_title, ID a_head, ID a_button, ID a_hint, int32_t a_hp, int32_t a_hpmax) {
  engine::Element* content = Content();
  if (m_TextTitle) m_TextTitle->SetData(a_title);
  if (m_TextTitleHead) m_TextTitleHead->SetData(a_head);
  if (m_TextBtnOk) m_TextBtnOk->SetData(a_button);
  SetHint(a_hint);
  if (m_TextEnemyName) m_TextEnemyName->gameObject()->SetActive(false);
  SetActive(content, "clear", false);
  SetActive(content, "over", true);
  // Emptied so that Start writes a blank where the enemy's coins would stand.
  m_EnemyCoin.text.clear();
  // This takes the balance number inside the box with it; m_TotalCoinNum then refers to nothing
  // and Write skips it.
  if (engine::Element* coin = Util::FindChild(content, "coin")) coin->Destroy();
  if (engine::Element* eff = m_goEff.get()) eff->SetActive(false);
  // A full bar for a foe at full strength, none for one with nothing left;
  // a table with no hit points shows an empty bar rather than dividing by 0.
  const float ratio = a_hpmax > 0 ? std::clamp(static_cast<float>(a_hp) / static_cast<float>(a_hpmax), 0.0f, 1.0f) : 0;
  // The bar is scaled along x only: 30 of 120 hit points give 0.25, and a negative a_hp is held at
  // 0.
  if (engine::Element* gauge = engine::SearchPath(content, "over/gauge")) gauge->localScale = {ratio, 1};
}

void UIResult::ShowHpText(int32_t a_hp, int32_t a_hpmax) {
  // Made only for the escapes. SetGameOver writes to the same element directly, so no text object
  // is made for it there.
  if (!m_TextHpNum) m_TextHpNum = TextObj::Create(engine::SearchPath(Content(), "over/text_num"));
  if (!m_TextHpNum) return;
  // The wording comes first, then its two blanks: "[0]" is what the enemy has left, "[1]" its full
  // strength.
  m_TextHpNum->SetData(ID::ZAM_MAIN_ENEMYHP_000);
  m_TextHpNum->AddTag("[0]", int64_t{a_hp});
  m_TextHpNum->AddTag("[1]", int64_t{a_hpmax});
}

void UIResult::SetGameOver(int32_t a_hp, int32_t a_hpmax) {
  ShowOver(ID::ZAM_RESULT_WINDOW_003, ID::ZAM_RESULT_TITLE_002, ID::ZAM_RESULT_BUTTON_003, ID::ZAM_RESULT_HINT_001,
           a_hp, a_hpmax);
  // The defeat writes its numbers plainly, without the blanks of the escape windows.
  if (engine::Element* num = engine::SearchPath(Content(), "over/text_num"))
    if (engine::Text* t = num->text()) t->text = std::to_string(a_hp) + "/" + std::to_string(a_hpmax);
}

void UIResult::SetSatanEscape(int32_t a_hp, int32_t a_hpmax, int32_t a_satan_battle_num) {
  ShowOver(ID::ZAM_RESULT_WINDOW_002, ID::ZAM_RESULT_TITLE_003, ID::ZAM_RESULT_BUTTON_001, ID::ZAM_RESULT_HINT_000,
           a_hp, a_hpmax);
  // ShowOver has just set the title's wording, so its blanks can be filled only now.
  if (m_TextTitle) {
    m_TextTitle->AddTag("[0]", int64_t{a_satan_battle_num});
    // The defeated count does not include the Satan that got away, hence the added 1: with two
    // beaten, this is number 3. The count is widened to 64 bits before the addition, so the sum
    // cannot overflow 32 bits.
    m_TextTitle->AddTag("[1]", int64_t{SaveData::Instance().m_EnemySatanDeadCnt} + 1);
  }
  ShowHpText(a_hp, a_hpmax);
}

void UIResult::SetBossEscape(int32_t a_hp, int32_t a_hpmax) {
  ShowOver(ID::ZAM_RESULT_WINDOW_004, ID::ZAM_RESULT_TITLE_003, ID::ZAM_RESULT_BUTTON_005, ID::ZAM_RESULT_HINT_003,
           a_hp, a_hpmax);
  // Unlike Satan's escape, the title takes no numbers, so only the hit points remain to be
  // written.
  ShowHpText(a_hp, a_hpmax);
}

void UIResult::Start() {
  // Empty lines are written too, which clears whatever text the template held in those elements.
  for (const NumberLine* line : {&m_EnemyCoin, &m_OverKillNum, &m_NoDamageNum, &m_SpeedNum,
                                 &m_TenseiNum, &m_ResultTotalNum, &m_TotalCoinNum})
    Write(line->element, line->text);
  // Satan pays no speed bonus, so its victory has no speed line at all.
  if (m_SpeedNum.text.empty() && m_TextSpeed) m_TextSpeed->gameObject()->SetActive(false);
  // The label follows its number: an empty text hides it, any other text shows it.
  if (m_TextTensei) m_TextTensei->gameObject()->SetActive(!m_TenseiNum.text.empty());
  // The hint line starts blank; a hint, when the window has one, fills it on its first frame.
  if (engine::Element* cont = Util::FindChild(Content(), "text_cont"))
    if (engine::Text* t = cont->text()) t->text.clear();
}
