/*
 * Reaches the resource catalogue and the template library on behalf of the screens. The overloads
 * that take a catalogue id look up the template's name and pass it to the overload that takes a
 * string, so the work is done in one place.
 */
#include "ui/ScreenTemplate.h"

#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/TemplateLibrary.h"

namespace ScreenTemplate {

const ResMgr& Catalogue() {
  const ResMgr* res = ResMgr::GetInstance();
  if (!res) throw std::logic_error("a screen was made before the resource catalogue (ResMgr) was registered");
  return *res;
}

const std::string& Name(ResMgr::eUIPrefab a_id) { return Catalogue().GetUIPrefab(a_id); }

const std::string& EnemyPict(ParamEnemy::eMonster a_monster) {
  return Catalogue().GetEnemyPict(static_cast<int>(a_monster));
}

engine::Element* Instantiate(const std::string& a_template, engine::Element* a_parent) {
  // Returns a plain pointer, so the caller gets no ownership of the new element.
  return engine::TemplateLibrary::Instance().Instantiate(a_template, a_parent).get();
}

engine::Element* Instantiate(ResMgr::eUIPrefab a_id, engine::Element* a_parent) {
  return Instantiate(Name(a_id), a_parent);
}

namespace {

// Marks a window's holder; it does nothing else.
class WindowHolder : public engine::Behaviour {};

}  // namespace

engine::Element* NewWindowHolder(engine::Element* a_layer, ResMgr::eUIPrefab a_id) {
  return NewWindowHolder(a_layer, Name(a_id));
}

engine::Element* NewWindowHolder(engine::Element* a_layer, const std::string& a_template) {
  engine::Element* holder = a_layer->AddChild(engine::Element::Create(a_template));
  // The size is copied once, here; a later change of the layer's size does not reach the holder
  // through this code.
  holder->size = a_layer->size;
  holder->AddBehaviour<WindowHolder>();
  return holder;
}

// Goes by the marker behaviour and not the element's name, which differs with the template.
// WindowHolder is local to this file, so other code cannot attach it.
bool IsWindowHolder(const engine::Element& a_element) {
  return static_cast<bool>(a_element.GetBehaviour<WindowHolder>());
}

}  // namespace ScreenTemplate
