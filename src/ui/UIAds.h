#pragma once
// The advert window: it offers something for watching a video (a boss's extra
// steps) and waits for the player to accept or decline. Its buttons belong to
// whoever opened it; the window only shows the offer and runs its cycle.

#include <memory>

#include "engine/Element.h"
#include "ui/WindowCycle.h"

class TextObj;

class UIAds : public WindowCycle {
 public:
  // The steps a watched video adds to a boss fight.
  static constexpr int32_t kEscapeAddTurn = 30;

  // Attaches the window to a_holder and builds its content under it. The
  // window destroys a_holder when it has closed.
  static std::shared_ptr<UIAds> Create(engine::Element* a_holder);

  UIAds() : WindowCycle({eCountdown::OnceClosed, eOnEnd::Remove, SoundID::SE::ZAM_SE_BUTTONCLOSE}, 0) {}

  // The offer of more steps when a boss is about to escape.
  void SetBossEscape();

  void Start() override;

  engine::ElementRef m_goUIAds;
  engine::Image* m_ImageIcon = nullptr;
  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextMain;
  std::shared_ptr<TextObj> m_TextItem;
  std::shared_ptr<TextObj> m_TextBtn;
};
