/*
 * Shows how a fight ended in a result window, with its figures, a text to share and a button, and
 * carries the battle on once that button is tapped. Each opening of a result goes through
 * OpenWindow, which puts away the previous window, remembers the enemy and the kind of ending and
 * sets m_Result. The figures are worked out on opening but the coins are paid on the tap, so the
 * enemy record must stay alive in between. The advert offer has its own window and leaves its
 * answer in m_AdsEscapeLook.
 */
#include "ui/ResultWindows.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Log.h"
#include "core/Saturate.h"
#include "engine/UtilSearch.h"
#include "platform/AnalyticsScript.h"
#include "fight/Victory.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamReborn.h"
#include "text/TagReplace.h"
#include "text/TextMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIAds.h"
#include "ui/UIInfoWindow.h"
#include "ui/UIResult.h"

namespace {

using ID = TextData::eID;

// The place in a_values decides the tag: the first value replaces [0], the second [1], and so on.
// The order at each call must therefore match the placeholders of that text in the tables.
std::string ShareText(ID a_id, std::initializer_list<std::string> a_values) {
  std::vector<TagReplace::Tag> tags;
  int i = 0;
  for (const std::string& v : a_values) tags.push_back({"[" + std::to_string(i++) + "]", v});
  return TagReplace::Apply(TextMgr::GetText(a_id), tags);
}

std::string Num(int64_t a_value) { return std::to_string(a_value); }

// A template without the widget shows less, never crashes the fight.
void Show(const std::shared_ptr<TextObj>& a_widget, ID a_id) {
  if (a_widget) a_widget->SetData(a_id);
}

// A template because the callers pass both numbers and names.
template <class V>
void Tag(const std::shared_ptr<TextObj>& a_widget, const char* a_tag, const V& a_value) {
  if (a_widget) a_widget->AddTag(a_tag, a_value);
}

}  // namespace

ResultWindows::ResultWindows(engine::Element* a_goUICanvas, engine::Element* a_goUICanvasTips, Hooks a_hooks)
    : m_goUICanvas(a_goUICanvas), m_goUICanvasTips(a_goUICanvasTips), m_Hooks(std::move(a_hooks)) {}

// Closes the window still open, if any, before making the new one. From the reset on, taps on the
// old window do nothing, since Bind compares it with m_UIResult.
UIResult& ResultWindows::OpenWindow(const ParamEnemy& a_enemy, eKind a_kind) {
  if (UIResult* old = m_UIResult.get()) old->Close(0);
  m_UIResult.reset();
  auto window = UIResult::Create(ScreenTemplate::NewWindowHolder(m_goUICanvas.get(), ResMgr::eUIPrefab::Result));
  m_UIResult = window;
  // The foe's picture, for the victory and for a lost fight alike.
  for (const char* path : {"clear/image_enemy", "over/image_enemy"})
    if (engine::Element* pict = engine::SearchPath(window->m_goUIResult.get(), path))
      if (engine::Image* img = pict->image())
        img->sprite = ScreenTemplate::EnemyPict(a_enemy.m_MonsterId);
  // Only the address is kept. The tap on the button pays from this record, so the caller must not
  // destroy it or refill it for the next enemy before then.
  m_Enemy = &a_enemy;
  m_Kind = a_kind;
  m_Result = true;
  return *window;
}

// Shared by the result and advert windows; a_open names the member that holds the current window
// of that type. A name with no button in the template is skipped, so the remaining ones still
// work.
template <class W>
void ResultWindows::Bind(W& a_window, engine::Element* a_content, engine::BehaviourRef<W> ResultWindows::*a_open,
                         std::initializer_list<const char*> a_names, void (ResultWindows::*a_handler)()) {
  engine::BehaviourRef<W> ref = a_window.element()->template GetBehaviour<W>();
  std::weak_ptr<ResultWindows*> self = m_Self;
  for (const char* name : a_names) {
    engine::Button* button = Util::SearchChild<engine::Button>(a_content, name);
    if (!button) continue;
    // The handler captures no raw pointer to this object or to the window, as the button may
    // outlive both. A tap counts only if both still exist, the window is not closing and it is
    // still the one in a_open. The handlers reset that member, so a second tap finds no match and
    // cannot pay twice.
    button->onClick = [self, ref, a_open, a_handler](const engine::PointerEvent&) {
      auto owner = self.lock();
      W* window = ref.get();
      if (!owner || !window || window->IsClosing() || ((*owner)->*a_open).get() != window) return;
      ((*owner)->*a_handler)();
    };
  }
}

void ResultWindows::BindResult(UIResult& a_window, std::initializer_list<const char*> a_names,
                               void (ResultWindows::*a_handler)()) {
  Bind(a_window, a_window.m_goUIResult.get(), &ResultWindows::m_UIResult, a_names, a_handler);
}

void ResultWindows::BindAds(UIAds& a_window, std::initializer_list<const char*> a_names,
                            void (ResultWindows::*a_handler)()) {
  Bind(a_window, a_window.m_goUIAds.get(), &ResultWindows::m_UIAds, a_names, a_handler);
}

// Runs before the payment: the coins, the balance after them and the victory number are forecasts
// made from the save as the fight left it. Paying or advancing before this call would make the
// window count the same victory twice.
void ResultWindows::CreateResult(const ParamEnemy& a_enemy, int32_t a_nextStageLv) {
  SaveData& save = SaveData::Instance();
  const int32_t percent = ParamCalc::GetRebornVal(ParamReborn::eType::Coin);
  const int32_t rebornLv = save.GetRebornCount(ParamReborn::eType::Coin);

  UIResult& window = OpenWindow(a_enemy, eKind::Victory);
  const fight::VictoryCoins coins = fight::CountVictory(a_enemy, save);

  std::string share;
  if (a_enemy.IsSatan()) {
    // The counter does not include this victory yet, so 4 saved wins show as 5. It is widened
    // before the one is added, so the sum cannot overflow a narrower counter.
    const int64_t satanNum = int64_t{save.m_EnemySatanDeadCnt} + 1;
    Show(window.m_TextTitle, ID::ZAM_RESULT_WINDOW_001);
    Tag(window.m_TextTitle, "[0]", satanNum);
    Show(window.m_TextNoDamage, ID::ZAM_RESULT_BONUS_003);
    Show(window.m_TextBtnOk, ID::ZAM_RESULT_BUTTON_002);
    share = ShareText(ID::ZAM_RESULT_TWEET_001, {Num(satanNum), Num(int64_t{save.m_EnemySatanEscapeCnt} + 1),
                                                 Num(save.m_RecodeTotalDamage), Num(save.m_RecodeTenEraseTotal)});
  } else {
    Log::Write("total_coin:" + Num(coins.earned));
    const int64_t enemyNum = int64_t{save.m_EnmeyDeadCnt} + 1;
    Show(window.m_TextTitle, ID::ZAM_RESULT_WINDOW_000);
    Tag(window.m_TextTitle, "[0]", enemyNum);
    Tag(window.m_TextTitle, "[1]", a_enemy.GetName());
    Show(window.m_TextNoDamage, ID::ZAM_RESULT_BONUS_001);
    window.m_SpeedNum.text = Num(coins.speed);
    Show(window.m_TextBtnOk, a_enemy.IsBoss() ? ID::ZAM_RESULT_BUTTON_001 : ID::ZAM_RESULT_BUTTON_000);
    share = ShareText(ID::ZAM_RESULT_TWEET_000, {Num(enemyNum), a_enemy.GetName(), Num(save.m_RecodeTotalDamage),
                                                 Num(save.m_RecodeTenEraseTotal)});
  }
  Show(window.m_TextEnemyName, a_enemy.GetNameId());
  window.m_EnemyCoin.text = Num(coins.enemy);
  window.m_OverKillNum.text = Num(coins.overkill);
  window.m_NoDamageNum.text = Num(coins.noDamage);
  window.m_ResultTotalNum.text = Num(coins.earned);
  // Without a level in the coin bonus the field is left blank instead of showing a percentage.
  window.m_TenseiNum.text = rebornLv >= 1 ? Num(percent) + "%" : std::string();
  window.m_TotalCoinNum.text = Num(coins.balanceAfter);
  window.SetTwitterText(share);
  BindResult(window, {"btn_ok"}, &ResultWindows::OnPointerClickDelegateResultClose);

  // The unlocks are those for the stage level the victory leads to, not the one just fought. An
  // unlock that is not marked as announced gets no notice.
  for (const fight::Unlock& unlock : fight::UnlockUpgrades(save, a_nextStageLv))
    if (unlock.announced) AddNotifayUpg(unlock.type);
}

// The number of escapes goes into the window and the share text exactly as fight::SatanEscapes
// returns it, with no one added here, unlike the count of victories.
void ResultWindows::CreateEscapeSatan(const ParamEnemy& a_enemy) {
  const int32_t escapes = fight::SatanEscapes(SaveData::Instance());
  const SaveData& save = SaveData::Instance();

  UIResult& window = OpenWindow(a_enemy, eKind::SatanEscape);
  window.SetSatanEscape(save.m_EnmeyHp, a_enemy.GetHpMax(), escapes);
  window.SetTwitterText(ShareText(ID::ZAM_RESULT_TWEET_002, {Num(escapes),
                                                             Num(int64_t{save.m_EnemySatanDeadCnt} + 1),
                                                             Num(save.m_EnmeyHp)}));
  // A tap on the background also dismisses an escape. The victory and the defeat bind btn_ok
  // alone, so a stray tap beside the button does not close them.
  BindResult(window, {"bg", "btn_ok"}, &ResultWindows::OnPointerClickDelegateResultClose);
}

void ResultWindows::CreateEscapeBoss(const ParamEnemy& a_enemy) {
  const SaveData& save = SaveData::Instance();
  UIResult& window = OpenWindow(a_enemy, eKind::BossEscape);
  window.SetBossEscape(save.m_EnmeyHp, a_enemy.GetHpMax());
  window.SetTwitterText(
      ShareText(ID::ZAM_RESULT_TWEET_003, {Num(int64_t{save.m_EnmeyDeadCnt} + 1), a_enemy.GetName()}));
  BindResult(window, {"bg", "btn_ok"}, &ResultWindows::OnPointerClickDelegateResultClose);
}

// A defeat has its own handler, which neither pays nor calls Advance.
void ResultWindows::CreateGameOverReuslt(const ParamEnemy& a_enemy) {
  const SaveData& save = SaveData::Instance();
  UIResult& window = OpenWindow(a_enemy, eKind::GameOver);
  window.SetGameOver(save.m_EnmeyHp, a_enemy.GetHpMax());
  window.SetTwitterText(ShareText(ID::ZAM_RESULT_TWEET_004, {a_enemy.GetName()}));
  BindResult(window, {"btn_ok"}, &ResultWindows::OnPointerClickDelegateGameOverClose);
}

// The order matters. The save is asked about Satan and the reward is paid while it still describes
// this fight; Advance then moves on to the next one.
void ResultWindows::OnPointerClickDelegateResultClose() {
  SaveData& save = SaveData::Instance();
  if (save.m_EnemySatan)
    AnalyticsScript::Send(m_Kind == eKind::SatanEscape ? AnalyticsScript::kResultSatanEscape
                                                       : AnalyticsScript::kResultSatanDead);
  if (UIResult* window = m_UIResult.get()) window->Close(0);
  m_UIResult.reset();
  // The reward is paid now, not when the window opened, with the record still
  // holding the fight; an escape pays nothing.
  if (m_Enemy) fight::PayVictory(save, *m_Enemy);
  if (m_Hooks.Advance) m_Hooks.Advance();
  m_Result = false;
  // Saving comes last so that the written game holds the reward and the step to the next enemy
  // together.
  if (m_Hooks.Save) m_Hooks.Save();
}

// Leaves the payment, Advance and the Save hook out; what follows a defeat is up to the GameOver
// hook. The flow stays held by m_Result until that hook has returned.
void ResultWindows::OnPointerClickDelegateGameOverClose() {
  Log::Write("OnPointerClickDelegateGameOverClose");
  if (UIResult* window = m_UIResult.get()) window->Close(0);
  m_UIResult.reset();
  if (m_Hooks.GameOver) m_Hooks.GameOver();
  m_Result = false;
}

// Does not touch m_AdsEscapeLook, so each caller sets the answer itself. Calling it with no offer
// open does nothing.
void ResultWindows::CloseAds() {
  if (UIAds* window = m_UIAds.get()) window->Close(0);
  m_UIAds.reset();
}

void ResultWindows::CreateBossEscapeAds() {
  CloseAds();
  // Cleared before the new offer appears, so a yes to an earlier offer is not taken as the answer
  // to this one.
  m_AdsEscapeLook = false;
  auto window = UIAds::Create(ScreenTemplate::NewWindowHolder(m_goUICanvas.get(), ResMgr::eUIPrefab::Ads));
  m_UIAds = window;
  window->SetBossEscape();
  BindAds(*window, {"btn_close", "bg"}, &ResultWindows::OnPointerClickDelegateAdsEscapeClose);
  BindAds(*window, {"btn_ok"}, &ResultWindows::OnPointerClickDelegateAdsEscapeStart);
}

void ResultWindows::OnPointerClickDelegateAdsEscapeClose() {
  CloseAds();
  m_AdsEscapeLook = false;
}

// The one place that sets the flag to true; closing by btn_close or the background leaves it
// false.
void ResultWindows::OnPointerClickDelegateAdsEscapeStart() {
  CloseAds();
  m_AdsEscapeLook = true;
}

void ResultWindows::AddNotifayUpg(ParamUpgrade::eType a_type) {
  engine::Element* layer = m_goUICanvasTips.get();
  if (!layer) return;
  const ParamUpgrade& upg = ParamUpgrade::GetParam(a_type);
  auto notice = UIInfoWindow::Create(ScreenTemplate::NewWindowHolder(layer, ResMgr::eUIPrefab::Info));
  if (notice->m_TitleText) notice->m_TitleText->SetData(ID::ZAM_NOTIFY_UNLOCK_000);
  if (notice->m_MainText) notice->m_MainText->SetData(upg.m_ID);
  notice->SetSprite(ScreenTemplate::Catalogue().GetUpgIcon(upg.GetIconId()));
  // No member keeps the notice, so its closing has to be arranged here, right after it is filled.
  notice->Close(2);
}
