#pragma once
// The footer's chest button as the offer schedule shows it: the chest of the
// offer's colour, its content in the rim, and the moves left to take it. The
// battle flow decides whether the button shows at all.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Components.h"
#include "engine/Element.h"
#include "ui/ResMgr.h"

class TextObj;

class UIAdsIcon {
 public:
  // Builds on the footer's "btn_box": its "tbox" takes the two chest pictures.
  explicit UIAdsIcon(engine::Element* a_btn);

  // The silver chest and not the bronze one, or the other way round.
  void SetVislbeSilver(bool a_sw);
  // The content's icon in the rim.
  void SetItemIcon(ResMgr::eAdsItem a_item);
  // The moves left; none left hides the count and disables the button.
  void Update(int32_t a_num);

  engine::ElementRef m_Btn;
  engine::ElementRef m_goRim;
  engine::Image* m_ImgRim = nullptr;
  // 0 silver, 1 bronze.
  std::array<engine::ElementRef, 2> m_goBoxIcon;
  std::shared_ptr<TextObj> m_Text;
  engine::ElementRef m_TextNum;
};
