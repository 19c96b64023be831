#pragma once
// The upgrade window, opened from the coin counter in the footer: one row per
// upgrade, the coin balance, and a close button. Buying a level refreshes
// every row, since the balance every price is judged by has dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Element.h"
#include "ui/WindowCycle.h"

class TextObj;
class UIUpgradeList;

class UIUpgrade : public WindowCycle {
 public:
  // The row template, one copy per upgrade under the window's "list".
  static constexpr const char* kRowTemplate = "UpgradeList";
  // Distance between two rows, in layout units.
  static constexpr float kRowPitch = 112;

  // Attaches the window to a_holder and builds it with its rows. The window
  // destroys a_holder when it has closed.
  static std::shared_ptr<UIUpgrade> Create(engine::Element* a_holder);

  UIUpgrade() : WindowCycle({eCountdown::OnceClosed, eOnEnd::Remove, SoundID::SE::ZAM_SE_BUTTONCLOSE,
                             eDeadTime::CountThenTest},
                            0) {}

  // a_stepbattle: opened while a boss or Satan is fought, which is the only
  // time the boss-step row can be bought.
  void SetData(bool a_stepbattle);
  bool IsStepBattle() const { return m_StepBattle; }
  void UpdateParamAll();
  // The row of an upgrade type, if the window has one.
  UIUpgradeList* Row(int32_t a_type) const;

  void Start() override;
  void Update() override;

  engine::ElementRef m_goUIUpgrade;
  engine::ElementRef m_goListRoot;
  bool m_StepBattle = false;
  engine::Text* m_TextCoin = nullptr;
  std::vector<engine::BehaviourRef<UIUpgradeList>> m_UIUpgradeList;
  std::shared_ptr<TextObj> m_TextTitle;
};
