/*
 * Shows a skill being chosen through an information window and two overlays, of which at most one
 * is in view at a time. BuildOverlays comes first, since the overlay calls do nothing until it has
 * filled m_OverBoard and m_OverRow. TellArmed and TellNeeds both go through OpenWindow for the
 * name and picture, then write the main text through m_Window.
 */
#include "ui/SkillPrompt.h"

#include "engine/Animation.h"
#include "engine/TemplateLibrary.h"
#include "engine/UtilSearch.h"
#include "text/TextObj.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"

namespace {

using ID = TextData::eID;
using fight::Skill;

struct SkillTexts {
  ID name;
  ID instruction;
};
// Indexed by the Skill's number, so the rows must keep the enum's order, and a skill without a row
// here must not reach OpenWindow.
constexpr SkillTexts kSkillTexts[] = {
    {ID::ZAM_NOTIFY_SKILLNAME_000, ID::ZAM_NOTIFY_SKILL_000},
    {ID::ZAM_NOTIFY_SKILLNAME_001, ID::ZAM_NOTIFY_SKILL_001},
    {ID::ZAM_NOTIFY_SKILLNAME_002, ID::ZAM_NOTIFY_SKILL_002},
};

// How long a gauge not yet full says what it needs.
constexpr float kGaugeNeedsTime = 2;

// An overlay coming into view plays its entry again.
void SetShown(const engine::ElementRef& a_element, bool a_sw) {
  engine::Element* e = a_element.get();
  // Leaving when nothing changes keeps a repeated call from restarting the entry animation.
  if (!e || e->activeSelf() == a_sw) return;
  e->SetActive(a_sw);
  if (a_sw && e->animator()) e->animator()->Play("in");
}

}  // namespace

void SkillPrompt::BuildOverlays(engine::Element* a_layer, engine::Vec2 a_boardAt) {
  const ResMgr* res = ResMgr::GetInstance();
  if (!a_layer || !res) return;
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  auto make = [&](int a_id) -> engine::Element* {
    engine::Element* overlay = lib.Instantiate(res->GetSkillPrefab(a_id), a_layer).get();
    overlay->SetActive(false);
    // The overlays live on the UI layer; the board sits lower on the screen.
    overlay->SetWorldPosition(a_boardAt);
    return overlay;
  };
  m_OverBoard = make(0);
  m_OverRow = make(1);
}

void SkillPrompt::OpenWindow(Skill a_skill) {
  auto window = m_OpenWindow();
  // Stored before the null check, so a failed opening does not leave the former window in
  // m_Window.
  m_Window = window;
  if (!window) return;
  if (window->m_TitleText)
    window->m_TitleText->SetData(kSkillTexts[static_cast<size_t>(a_skill)].name);
  window->SetSprite(ScreenTemplate::Catalogue().GetSkillImage(static_cast<int>(a_skill)));
}

void SkillPrompt::TellArmed(Skill a_skill) {
  ColourFrame(a_skill);
  OpenWindow(a_skill);
  if (UIInfoWindow* window = m_Window.get(); window && window->m_MainText)
    window->m_MainText->SetData(kSkillTexts[static_cast<size_t>(a_skill)].instruction);
}

void SkillPrompt::TellNeeds(Skill a_skill, const fight::Gauge& a_gauge) {
  OpenWindow(a_skill);
  UIInfoWindow* window = m_Window.get();
  if (!window) return;
  if (window->m_MainText) {
    window->m_MainText->SetData(ID::ZAM_NOTIFY_SKILL_003);
    window->m_MainText->AddTag("[0]", a_gauge.cost);
    window->m_MainText->AddTag("[1]", a_gauge.needed);
  }
  // m_Window still holds the window during these two seconds, so CloseWindow can end it sooner.
  window->Close(kGaugeNeedsTime);
}

void SkillPrompt::CloseWindow() {
  if (UIInfoWindow* window = m_Window.get()) window->Close(0);
  m_Window.reset();
}

void SkillPrompt::ColourFrame(Skill a_skill) {
  engine::Element* all = m_OverBoard.get();
  engine::Element* frame = all ? Util::FindChild(all, "frame") : nullptr;
  const ResMgr* res = ResMgr::GetInstance();
  // None borrows red's colour, so its own number is never passed to GetColor.
  if (frame && frame->image() && res)
    frame->image()->color =
        res->GetColor(static_cast<int>(a_skill == Skill::None ? Skill::Red : a_skill));
}

void SkillPrompt::ShowOverBoard(Skill a_skill) {
  ColourFrame(a_skill);
  SetShown(m_OverRow, false);
  SetShown(m_OverBoard, true);
}

void SkillPrompt::ShowOverRow(engine::Vec2 a_at) {
  SetShown(m_OverRow, true);
  SetShown(m_OverBoard, false);
  // Placed on every call, even when already in view, so repeated calls move the overlay without
  // replaying its entry.
  if (engine::Element* overlay = m_OverRow.get()) overlay->SetWorldPosition(a_at);
}

void SkillPrompt::HideOverlays() {
  SetShown(m_OverBoard, false);
  SetShown(m_OverRow, false);
}
