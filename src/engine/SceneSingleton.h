#pragma once
// A scene manager that is a behaviour on an element and a singleton: a second
// one (brought by a reloaded scene) destroys its own element, and a manager
// registered to outlive scene loads moves its element out of the scene.

#include "core/Singleton.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Scene.h"

namespace engine {

template <class T>
class SceneSingleton : public Behaviour, public Singleton<T> {
 protected:
  void OnSingletonRejected() override {
    if (Element* e = element()) e->Destroy();
  }
  void OnSingletonKeep() override {
    if (Scene* s = Scene::Current()) s->DontDestroyOnLoad(element());
  }
};

}  // namespace engine
