/*
 * Tints and reveals the flash in Start, the one place the colour is read, so SetPane has to be
 * called before then.
 */
#include "boardview/EffShockRim.h"

#include "engine/UtilSearch.h"

namespace {

constexpr engine::Color Rgb(int a_r, int a_g, int a_b) {
  return {static_cast<float>(a_r) / 255, static_cast<float>(a_g) / 255, static_cast<float>(a_b) / 255, 1};
}

void Tint(engine::Element& a_element, const engine::Color& a_color) {
  // Elements without an image still pass the colour down to their children.
  if (engine::Image* image = a_element.image()) image->color = a_color;
  for (size_t i = 0; i < a_element.childCount(); ++i) Tint(*a_element.child(i), a_color);
}

}  // namespace

const std::array<engine::Color, static_cast<size_t>(ParamDefine::Block::Max)> EffShockRim::m_Colors = {
    Rgb(230, 60, 170), Rgb(90, 200, 240), Rgb(90, 240, 60), Rgb(255, 170, 40), Rgb(120, 120, 120)};

void EffShockRim::Start() {
  m_goEff = Util::FindChild(element(), "eff");
  // Without "eff" nothing is tinted, shown or brought to the front.
  if (!m_goEff) return;
  Tint(*m_goEff, GetColor());
  m_goEff->SetActive(true);
  // In front of the panels and of the effects made before it.
  element()->SetAsLastSibling();
}
