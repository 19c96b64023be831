#pragma once
// A small information window (treasure gains, unlocks, skill instructions,
// tips notices): a title, a line of text and an icon. It opens, stays until
// told to close, then closes after its delay and removes itself. The delay is
// the player's time to read it, so it counts real seconds: the fast pace
// plays the game faster, not its notices.

#include <memory>
#include <string>

#include "engine/Element.h"
#include "text/TextObj.h"
#include "ui/WindowCycle.h"

class UIInfoWindow : public WindowCycle {
 public:
  static constexpr float kTouchWait = 1;

  // Attaches the window to a_holder and builds its content under it, from
  // the catalogue's information window or the named template of the same
  // shape. The window destroys a_holder when it has closed.
  static std::shared_ptr<UIInfoWindow> Create(engine::Element* a_holder);
  static std::shared_ptr<UIInfoWindow> Create(engine::Element* a_holder, const std::string& a_template);
  // A notice in a new window holder on a_layer from the template a_template,
  // titled a_title, that closes a_seconds after it has opened.
  static std::shared_ptr<UIInfoWindow> OpenNotice(engine::Element* a_layer, const std::string& a_template,
                                                  TextData::eID a_title, float a_seconds);

  UIInfoWindow()
      : WindowCycle({.countdown = eCountdown::OnceClosed, .onEnd = eOnEnd::Remove, .clock = eClock::Real}, 0) {}

  // The icon's picture.
  void SetSprite(const std::string& a_sprite);
  // A tap may close the window once it has counted down for a second.
  bool IsCloseOk() const { return m_TouchWait <= 0; }

  void Start() override;
  void Update() override;
  // The cycle's, and the moment a tap may close the window.
  float WakeAfter() const override;

  std::string m_goUIInfoPrefab;
  engine::ElementRef m_goUIInfo;
  std::shared_ptr<TextObj> m_TitleText;
  std::shared_ptr<TextObj> m_MainText;
  bool m_SEUse = true;
  float m_TouchWait = kTouchWait;
  engine::Image* m_Image = nullptr;
};
