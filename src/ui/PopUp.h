#pragma once
// A pop-up over the fight (the combo count, a damage number): it sits in a
// holder of its own under a layer, builds its content on its first frame and
// removes itself a second later. Several may be on screen at once.

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "ui/ResMgr.h"

class PopUp : public engine::Behaviour {
 public:
  static constexpr float kLifeTime = 1.0f;

 protected:
  // A pop-up of type T in a new holder named a_name, the last child of a_parent.
  template <class T>
  static std::shared_ptr<T> Attach(engine::Element* a_parent, const char* a_name) {
    return a_parent->AddChild(engine::Element::Create(a_name))->AddBehaviour<T>();
  }
  // The catalogue's template a_id, or a_fallback while no catalogue is registered.
  static std::string TemplateName(ResMgr::eUIPrefab a_id, const char* a_fallback);
  // The content from a_template under the pop-up's element, kept in a_content;
  // the pop-up is gone kLifeTime seconds later.
  engine::ElementPtr Build(const std::string& a_template, engine::ElementRef& a_content);
};
