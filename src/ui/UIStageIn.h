#pragma once
// The stage announcement: "STAGE n" (or Satan's arrival) over the stage's
// backdrop, shown for two seconds before the first enemy comes in.

#include <memory>

#include "engine/Element.h"
#include "text/TextObj.h"
#include "ui/WindowCycle.h"

class UIStageIn : public WindowCycle {
 public:
  static constexpr float kShowTime = 2;

  // Attaches the announcement to a_holder and builds its content under it,
  // reading the stage level from the save record.
  static std::shared_ptr<UIStageIn> Create(engine::Element* a_holder);

  UIStageIn() : WindowCycle({eCountdown::Always, eOnEnd::Stay}, kShowTime) {}

  // The backdrop is put up on the first frame, so set it before that.
  void SetBg(int32_t a_id) { m_BgId = a_id; }
  // Skips the entry: the banner is already in place (after the title screen).
  void AnimStay();

  void Start() override;

  engine::ElementRef m_goUIStageIn;
  std::shared_ptr<TextObj> m_Text;
  engine::RawImage* m_Bg = nullptr;
  int32_t m_BgId = 0;
};
