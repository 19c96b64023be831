/*
 * Opens the windows that lie over the battle, each on a new holder under m_Layer, and keeps a
 * reference to the current one of each kind. The upgrade and chest buttons compare their own
 * window with that reference, so a press on a replaced window does nothing. Closing drops the
 * reference at once, even if the window is still on its way out. CloseTopmost goes through the
 * references in a fixed order and closes one window per call.
 */
#include "ui/BattleWindows.h"

#include "engine/UtilSearch.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIAds.h"
#include "ui/UIMenuConfig.h"
#include "ui/UIMenuRecode.h"
#include "ui/UIReborn.h"
#include "ui/UIUpgrade.h"

namespace {

// a_handler answers the buttons a_names under a_root.
void Bind(engine::Element* a_root, std::initializer_list<const char*> a_names,
          const std::function<void()>& a_handler) {
  // A name not found under a_root is skipped, and each button found keeps its own copy of the
  // handler.
  for (const char* name : a_names)
    if (engine::Button* button = Util::SearchChild<engine::Button>(a_root, name))
      button->onClick = [a_handler](const engine::PointerEvent&) { a_handler(); };
}

}  // namespace

void BattleWindows::OpenUpgrades(bool a_bossOrSatan) {
  if (!m_Layer) return;
  // A second touch replaces the window with a fresh one.
  CloseUpgrades();
  auto window =
      UIUpgrade::Create(ScreenTemplate::NewWindowHolder(m_Layer, ResMgr::eUIPrefab::Upgrade));
  window->SetData(a_bossOrSatan);
  engine::BehaviourRef<UIUpgrade> ref = window;
  // Only the window on screen closes; a replaced one is already going.
  Bind(window->m_goUIUpgrade.get(), {"btn_close", "bg"}, [this, ref] {
    if (ref.get() && ref.get() == m_Upgrades.get()) CloseUpgrades();
  });
  m_Upgrades = window;
}

void BattleWindows::CloseUpgrades() {
  if (UIUpgrade* open = m_Upgrades.get()) open->Close(0);
  m_Upgrades.reset();
}

void BattleWindows::OpenChest(bool a_silver, ResMgr::eAdsItem a_item, int32_t a_amount) {
  if (!m_Layer) return;
  // A second touch replaces the window with a fresh one.
  CloseChest();
  auto window = UIAds::Create(ScreenTemplate::NewWindowHolder(m_Layer, ResMgr::eUIPrefab::Ads));
  window->SetBox(a_silver, a_item, a_amount);
  engine::BehaviourRef<UIAds> ref = window;
  // Only the window on screen answers; a replaced or closing one is going.
  auto shown = [this, ref] {
    return ref.get() && ref.get() == m_Chest.get() && !ref.get()->IsClosing();
  };
  Bind(window->m_goUIAds.get(), {"btn_close", "bg"}, [this, shown] {
    if (shown()) CloseChest();
  });
  Bind(window->m_goUIAds.get(), {"btn_ok"}, [this, shown] {
    if (!shown()) return;
    // Closed before the chest is taken: with m_Chest empty, a further press on this button fails
    // the shown test and cannot take the chest twice.
    CloseChest();
    m_TakeChest();
  });
  m_Chest = window;
}

void BattleWindows::CloseChest() {
  if (UIAds* open = m_Chest.get()) open->Close(0);
  m_Chest.reset();
}

void BattleWindows::OpenReborn() {
  if (!m_Layer) return;
  auto window =
      UIReborn::Create(ScreenTemplate::NewWindowHolder(m_Layer, ResMgr::eUIPrefab::Reborn));
  engine::BehaviourRef<UIReborn> ref = window;
  Bind(window->m_goUIReborn.get(), {"btn_close", "bg"}, [ref] {
    // This closes the window but leaves m_Reborn set, so RemoveReborn can still destroy a window
    // that is closing.
    if (UIReborn* open = ref.get()) open->Close(0);
  });
  m_Reborn = window;
}

void BattleWindows::RemoveReborn() {
  if (UIReborn* window = m_Reborn.get()) window->element()->Destroy();
  m_Reborn.reset();
}

void BattleWindows::OpenMenu() {
  // Unlike the upgrades and the chest, a second press keeps the menu already open.
  if (m_Menu || !m_Layer) return;
  m_Menu = UIMenuConfig::Create(ScreenTemplate::NewWindowHolder(m_Layer, ResMgr::eUIPrefab::Config))
               ->element();
}

void BattleWindows::OpenRecords() {
  if (m_Records || !m_Layer) return;
  m_Records =
      UIMenuRecode::Create(ScreenTemplate::NewWindowHolder(m_Layer, ResMgr::eUIPrefab::Recode))
          ->element();
}

// A dismissed records window only reports its end; it is destroyed here. Until then m_Records
// stays set and OpenRecords does nothing, so this has to be called regularly.
void BattleWindows::RemoveDismissedRecords() {
  engine::Element* records = m_Records.get();
  if (!records) return;
  if (UIMenuRecode* window = records->GetBehaviour<UIMenuRecode>().get();
      window && window->IsEnd()) {
    records->Destroy();
    m_Records.reset();
  }
}

// Returns whether something was closed. With a window open inside the menu, the first call closes
// that one and the next the menu itself.
bool BattleWindows::CloseTopmost() {
  if (m_Upgrades) {
    CloseUpgrades();
    return true;
  }
  if (engine::Element* records = m_Records.get()) {
    if (UIMenuRecode* window = records->GetBehaviour<UIMenuRecode>().get())
      window->OnPointerClickDelegateClose();
    // Destroyed right after its close handler, without waiting for IsEnd as RemoveDismissedRecords
    // does.
    records->Destroy();
    m_Records.reset();
    return true;
  }
  if (engine::Element* menu = m_Menu.get()) {
    UIMenuConfig* config = menu->GetBehaviour<UIMenuConfig>().get();
    // A window open in the menu goes first, as its own close would take it.
    if (config && config->CloseSubWindow()) return true;
    if (config) config->OnPointerClickDelegateClose();
    m_Menu.reset();
    return true;
  }
  if (m_Chest) {
    CloseChest();
    return true;
  }
  return false;
}
