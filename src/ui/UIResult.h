#pragma once
// The window that ends every fight: the victory with its coin breakdown (also
// in Satan's form), the escape of a boss or of Satan, and the defeat. The
// battle flow fills it (ResultWindows) before its first frame; the window then
// writes the lines, pops in, and waits for its button.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Element.h"
#include "text/TextData.h"
#include "ui/WindowCycle.h"

class TextObj;

class UIResult : public WindowCycle {
 public:
  // Attaches the window to a_holder and builds its content under it. The
  // window destroys a_holder when it has closed.
  static std::shared_ptr<UIResult> Create(engine::Element* a_holder);

  UIResult() : WindowCycle({eCountdown::OnceClosed, eOnEnd::Remove, SoundID::SE::ZAM_SE_BUTTONCLOSE}, 0) {}

  // Where the screen captures for sharing land: the data folder's "image.png".
  static std::string imagePath();


  // Turn the window into a defeat or an escape window.
  void SetGameOver(int32_t a_hp, int32_t a_hpmax);
  void SetSatanEscape(int32_t a_hp, int32_t a_hpmax, int32_t a_satan_battle_num);
  void SetBossEscape(int32_t a_hp, int32_t a_hpmax);
  // The text the share button sends; shows the button.
  void SetTwitterText(const std::string& a_text);
  // Shares that text with the picture captured before the window opened.
  void OnPointerClickDelegateTwitter();

  void Start() override;

  engine::ElementRef m_goUIResult;
  engine::ElementRef m_goEff;
  std::string m_TwitterTitle;

  std::shared_ptr<TextObj> m_TextBtnOk;
  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextEnemyName;
  std::shared_ptr<TextObj> m_TextTitleHead;
  std::shared_ptr<TextObj> m_TextNoDamage;
  std::shared_ptr<TextObj> m_TextSpeed;
  std::shared_ptr<TextObj> m_TextTensei;
  std::shared_ptr<TextObj> m_TextCont;

  // A number line: a text element that takes a plain string, written on the
  // first frame. The element is held weakly: a defeat removes the balance box
  // before that frame.
  struct NumberLine {
    std::string text;
    engine::ElementRef element;
  };
  NumberLine m_EnemyCoin;
  NumberLine m_OverKillNum;
  NumberLine m_NoDamageNum;
  NumberLine m_SpeedNum;
  NumberLine m_TenseiNum;
  NumberLine m_ResultTotalNum;
  NumberLine m_TotalCoinNum;
  engine::ElementRef m_TwitterBtn;

 private:
  engine::Element* Content() const { return m_goUIResult.get(); }
  // A hint line under the result (defeats and escapes).
  void SetHint(TextData::eID a_id);
  // The parts every defeat and escape share: the breakdown and the balance
  // give way to the enemy's remaining hit points.
  void ShowOver(TextData::eID a_title, TextData::eID a_head, TextData::eID a_button, TextData::eID a_hint,
                int32_t a_hp, int32_t a_hpmax);
  // The escapes' "hp / full" line.
  void ShowHpText(int32_t a_hp, int32_t a_hpmax);
  std::shared_ptr<TextObj> m_TextHpNum;
};
