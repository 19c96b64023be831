#pragma once
// The screen cover: a full-screen picture that fades in or out so the board
// can be built, reset or swapped out of sight.

#include "engine/Components.h"
#include "engine/SceneSingleton.h"

class UIFade : public engine::SceneSingleton<UIFade> {
 public:
  enum class eMode : int32_t { Idle = 0, In = 1, Out = 2 };

  // Lives on the element holding the cover's picture; starts fully covered.
  UIFade();
  ~UIFade() override;

  // Uncovers over a_duration seconds of frame time (0: at once, on the first frame).
  void In(float a_duration);
  // Covers over a_duration seconds.
  void Out(float a_duration);
  // The cover's opacity, at once; the fade's state is kept.
  void SetAlpha(float a_alpha);
  // True while uncovering, or once a fade is at least 80 % done.
  bool IsEnd() const;

  void Start() override;
  void Update() override;
  float WakeAfter() const override { return m_Stat == eMode::Idle ? kNoWake : 0; }

  eMode m_Stat = eMode::Idle;
  float m_Speed = 0;
  float m_TimeVal = 1;
  float m_Alpha = 0;
  engine::Color m_Color{1, 1, 1, 1};

 private:
  void Begin(eMode a_mode, float a_duration, float a_alpha);
  void Apply();
  engine::Image* m_Image = nullptr;
};
