/*
 * Builds the options panel from its template, binds named buttons to handlers and then hides the
 * pressable buttons left without one. Taps reach the menu through a reference looked up at click
 * time. Switch taps flip a setting in the shared save record, redraw the switch pictures and save.
 * Link taps go through Open, which keeps a SubWindow for the opened window in m_SubWindows;
 * Covered, CloseSubWindow and Update drop ended windows through ReleaseEnded, so that list decides
 * whether switches and links respond.
 */
#include "ui/UIMenuConfig.h"

#include <algorithm>

#include "core/Version.h"
#include "engine/UtilSearch.h"
#include "save/SaveData.h"
#include "save/Switches.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/SaveNotice.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIConfigTips.h"
#include "ui/UICredit.h"
#include "ui/UIMenuRecode.h"
#include "ui/UITipsList.h"

namespace {

using ID = TextData::eID;
using SE = SoundID::SE;

// The buttons that open a window inside the menu.
struct Link {
  const char* button;
  ID label;
  // Called on the menu found at click time, so a row holds no pointer to a menu.
  void (UIMenuConfig::*open)();
};

constexpr Link kLinks[] = {
    {"btn9", ID::ZAM_MENU_CREDIT_000, &UIMenuConfig::OnPointerClickDelegateCredit},
    {"btn10", ID::ZAM_MENU_RECORD_000, &UIMenuConfig::OnPointerClickDelegateRecode},
    {"btn8", ID::ZAM_MENU_HOWTOPLAY_000, &UIMenuConfig::OnPointerClickDelegateTips},
    {"btn11", ID::ZAM_TIPS_WINDOW_001, &UIMenuConfig::OnPointerClickDelegateTipsList},
};

void Label(engine::Element* a_parent, const char* a_button, ID a_id) {
  if (engine::Element* button = Util::FindChild(a_parent, a_button))
    if (auto text = TextObj::CreateWithFind(button, "text")) text->SetData(a_id);
}

// Null when the button or its "slider" picture is absent; ShowSwitches tests for that, so a
// template may leave a switch out.
engine::Image* SwitchImage(engine::Element* a_parent, const char* a_button) {
  engine::Element* button = Util::FindChild(a_parent, a_button);
  return button ? Util::SearchChild<engine::Image>(button, "slider") : nullptr;
}

// Every button under a_root, at any depth.
template <class F>
void ForEachButton(engine::Element* a_root, const F& a_visit) {
  for (const auto& child : a_root->children()) {
    if (engine::Button* button = child->button()) a_visit(*child, *button);
    ForEachButton(child.get(), a_visit);
  }
}

// A button with nothing to do is not shown (the data buttons, which cannot be
// pressed, say what they are), and the panel ends where the template's margin
// below the last shown button puts it, so a row of hidden buttons leaves no
// empty band.
void HideIdleButtons(engine::Element* a_window) {
  engine::Element* panel = Util::FindChild(a_window, "panel");
  if (!panel) return;
  // The search starts from the panel's top edge (y grows upwards), so that buttons below it pull
  // the value down; only direct children of the window count. With no button shown the result is
  // the top edge itself.
  auto lowest = [&] {
    float bottom = panel->localPosition.y + panel->size.y / 2;
    for (const auto& child : a_window->children())
      if (child.get() != panel && child->activeSelf() && child->button())
        bottom = std::min(bottom, child->localPosition.y - child->size.y / 2);
    return bottom;
  };
  // Must be measured before anything is hidden. A panel 1000 high and centred on 0 ends at -500; a
  // lowest button 80 high and centred on -400 ends at -440, so the margin is 60.
  const float margin = lowest() - (panel->localPosition.y - panel->size.y / 2);
  ForEachButton(a_window, [](engine::Element& a_element, engine::Button& a_button) {
    if (a_button.interactable && !a_button.onClick) a_element.SetActive(false);
  });
  // Hiding only raises the lowest button, so the panel only ever shrinks.
  const float top = panel->localPosition.y + panel->size.y / 2;
  // Continuing the example: if the lowest button left ends at -240, bottom is -300 and top 500.
  // The height becomes 800, shrink 200 and the centre 100, and the window then moves down by 100
  // to bring that centre back.
  const float bottom = lowest() - margin;
  const float shrink = panel->size.y - (top - bottom);
  panel->size.y = top - bottom;
  panel->localPosition.y = (top + bottom) / 2;
  // The smaller panel stays where the whole one was centred.
  a_window->localPosition.y -= shrink / 2;
}

}  // namespace

std::shared_ptr<UIMenuConfig> UIMenuConfig::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIMenuConfig>();
  self->m_goUIMenuLeftPrefab = ScreenTemplate::Name(ResMgr::eUIPrefab::Config);
  engine::Element* menu = ScreenTemplate::Instantiate(self->m_goUIMenuLeftPrefab, a_holder);
  self->m_goUIMenuLeft = menu;
  self->m_VersonMajor = Version::Major();
  self->m_VersonMinor = Version::Minor();
  self->m_VersonRevision = Version::Patch();

  if (auto title = TextObj::CreateWithFind(menu, "text_title")) title->SetData(ID::ZAM_MENU_TITLE_000);
  if (auto version = TextObj::CreateWithFind(menu, "text_ver")) {
    version->SetData(ID::ZAM_MENU_VERSION_000);
    version->AddTag("[0]", int64_t{self->m_VersonMajor});
    version->AddTag("[1]", int64_t{self->m_VersonMinor});
    version->AddTag("[2]", int64_t{self->m_VersonRevision});
  }
  Label(menu, "btn1", ID::ZAM_MENU_TOGGLEOPTION_000);
  Label(menu, "btn2", ID::ZAM_MENU_TOGGLEOPTION_001);
  Label(menu, "btn3", ID::ZAM_MENU_TOGGLEOPTION_002);
  Label(menu, "btn6", ID::ZAM_MENU_SAVEDATA_000);
  Label(menu, "btn7", ID::ZAM_MENU_SAVEDATA_001);
  if (auto note = TextObj::CreateWithFind(menu, "text_data")) note->SetData(ID::ZAM_MENU_SAVEDATA_002);

  // The handlers resolve this reference on each click and do nothing when the menu is gone or
  // already marked for destruction, as it is after a tap on close.
  engine::BehaviourRef<UIMenuConfig> ref = self;
  auto bind = [&](const char* a_name, auto a_handler) {
    if (engine::Button* button = Util::SearchChild<engine::Button>(menu, a_name))
      button->onClick = [ref, a_handler](const engine::PointerEvent&) {
        UIMenuConfig* config = ref.get();
        if (config && !config->element()->IsDestroyPending()) a_handler(*config);
      };
  };
  bind("bg", [](UIMenuConfig& a_menu) { a_menu.OnPointerClickDelegateClose(); });
  bind("btn_close", [](UIMenuConfig& a_menu) { a_menu.OnPointerClickDelegateClose(); });
  const char* const switches[] = {"btn1", "btn2", "btn3"};
  // The id is captured by value and doubles as the Switches::eSwitch value that
  // OnPointerClickDelegateSwitch casts it to, so the order of the names must match that
  // enumeration.
  for (int32_t id = 0; id < 3; ++id)
    bind(switches[id], [id](UIMenuConfig& a_menu) { a_menu.OnPointerClickDelegateSwitch(id); });
  for (const Link& link : kLinks) {
    Label(menu, link.button, link.label);
    bind(link.button, [open = link.open](UIMenuConfig& a_menu) { (a_menu.*open)(); });
  }
  self->m_BgmImage = SwitchImage(menu, "btn1");
  self->m_SeImage = SwitchImage(menu, "btn2");
  self->m_OneDispImage = SwitchImage(menu, "btn3");
  self->ShowSwitches();
  // Has to follow every bind: HideIdleButtons takes a button without onClick for an idle one and
  // would hide those bound later.
  if (engine::Element* window = Util::FindChild(menu, "window")) HideIdleButtons(window);
  return self;
}

// Reads the settings afresh for all three pictures, so it serves both the first display and each
// flip.
void UIMenuConfig::ShowSwitches() {
  const SaveData& save = SaveData::Instance();
  const ResMgr& res = ScreenTemplate::Catalogue();
  using Switches::eSwitch;
  if (m_BgmImage) m_BgmImage->sprite = res.GetConfigSwitchImage(Switches::IsOn(save, eSwitch::Bgm));
  if (m_SeImage) m_SeImage->sprite = res.GetConfigSwitchImage(Switches::IsOn(save, eSwitch::Se));
  if (m_OneDispImage) m_OneDispImage->sprite = res.GetConfigSwitchImage(Switches::IsOn(save, eSwitch::OnePaneDisp));
}

void UIMenuConfig::OnPointerClickDelegateClose() {
  SoundMgr::PlaySE(SE::ZAM_SE_BUTTONCLOSE);
  element()->Destroy();
}

void UIMenuConfig::OnPointerClickDelegateSwitch(int32_t a_id) {
  if (Covered()) return;
  SaveData& save = SaveData::Instance();
  const bool on = Switches::Flip(save, static_cast<Switches::eSwitch>(a_id));
  // After the change, so switching the effects off plays its sound silently.
  SoundMgr::PlaySE(on ? SE::ZAM_SE_BUTTONTAP : SE::ZAM_SE_BUTTONCLOSE);
  ShowSwitches();
  // The record alone, at once; a failure is told as any failed save is.
  if (!save.Save() && SaveData::FailedSavesInARow() == 1) SaveNotice::ShowSaveFailed(element()->parent());
}

void UIMenuConfig::Open(const std::function<SubWindow(engine::Element* a_menu)>& a_make) {
  // A refused tap makes nothing: a_make runs only after this check, so no window is built that the
  // list does not hold.
  if (Covered()) return;
  m_SubWindows.push_back(a_make(element()));
}

void UIMenuConfig::OnPointerClickDelegateCredit() {
  Open([](engine::Element* a_menu) {
    return Watch(UICredit::Create(ScreenTemplate::NewWindowHolder(a_menu, ResMgr::eUIPrefab::Credit)));
  });
}

void UIMenuConfig::OnPointerClickDelegateRecode() {
  Open([](engine::Element* a_menu) {
    return Watch(UIMenuRecode::Create(ScreenTemplate::NewWindowHolder(a_menu, ResMgr::eUIPrefab::Recode)));
  });
}

bool UIMenuConfig::Covered() {
  ReleaseEnded();
  return !m_SubWindows.empty();
}

void UIMenuConfig::OnPointerClickDelegateTips() {
  Open([](engine::Element* a_menu) {
    return Watch(UIConfigTips::Create(ScreenTemplate::NewWindowHolder(a_menu, ResMgr::eUIPrefab::ConfigTips)));
  });
}

void UIMenuConfig::OnPointerClickDelegateTipsList() {
  Open([](engine::Element* a_menu) {
    auto window = UITipsList::Create(ScreenTemplate::NewWindowHolder(a_menu, UITipsList::kTemplate));
    // Watch supplies the element and the test for the end; only close is replaced, since Back may
    // have a tip to take away first.
    SubWindow list = Watch(window);
    // The back key takes a tip open over the list before the list.
    list.close = [ref = engine::BehaviourRef<UITipsList>(window)] {
      if (UITipsList* shown = ref.get()) shown->Back();
    };
    return list;
  });
}

// The return value says that a window was open, not that it has gone: close only asks, and
// ReleaseEnded removes the entry once ended says so.
bool UIMenuConfig::CloseSubWindow() {
  if (!Covered()) return false;
  if (m_SubWindows.back().close) m_SubWindows.back().close();
  return true;
}

void UIMenuConfig::ReleaseEnded() {
  std::erase_if(m_SubWindows, [](const SubWindow& a_window) {
    // A window without an ended function counts as ended at once. Its element may already be null
    // when the window removed itself; then just the entry goes.
    if (a_window.ended && !a_window.ended()) return false;
    if (engine::Element* e = a_window.element.get()) e->Destroy();
    return true;
  });
}

void UIMenuConfig::Start() { SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP); }

void UIMenuConfig::Update() { ReleaseEnded(); }
