#pragma once
// The advert window: it offers something for watching a video (a boss's extra
// steps, a silver chest) or a bronze chest to open, shows what it gives, and
// waits for the player to accept or decline. Its buttons belong to
// whoever opened it; the window only shows the offer and runs its cycle.

#include <memory>

#include "engine/Element.h"
#include "ui/ResMgr.h"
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
  // The footer's chest: silver (opened by a video) or bronze, and what it
  // holds, a_amount of a_item, as taking it will pay.
  void SetBox(bool a_silver, ResMgr::eAdsItem a_item, int32_t a_amount);

  void Start() override;

  engine::ElementRef m_goUIAds;
  engine::Image* m_ImageIcon = nullptr;
  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextMain;
  std::shared_ptr<TextObj> m_TextItem;
  std::shared_ptr<TextObj> m_TextBtn;
};
