#pragma once
// The registration of the scene managers (GlobalMgr, ResMgr, SoundMgr, UIFade,
// VideoAdsScript): one slot per manager type, in the current game context,
// holds the instance everybody else reaches through GetInstance. The first manager of a type to register keeps
// the slot; a later one (the copy a reloaded scene brings) is thrown away, so
// the settings chosen at launch persist.
//
// Managers that live on a scene element override the hooks to act on their
// element: OnSingletonRejected destroys it, OnSingletonKeep marks it to
// survive scene loads.

#include "core/GameContext.h"

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // The registered instance, or nothing while no manager of T has registered.
  static T* GetInstance() { return Registered(); }

  // Empties the slot without touching the instance, so a test (or a fresh game
  // scene) starts with no manager registered.
  static void ResetSingleton() { Registered() = nullptr; }

 protected:
  Singleton() = default;
  // A registered manager that goes away takes its registration with it;
  // otherwise GetInstance would hand out a dangling manager.
  virtual ~Singleton() {
    if (Registered() != nullptr && static_cast<Singleton*>(Registered()) == this) Registered() = nullptr;
  }

  // Called by each manager on creation. True when this one is now T's
  // instance; false when another was already registered, in which case this
  // newcomer has been rejected.
  bool InitSingleton(bool a_dontDestroyFlag) {
    if (Registered() != nullptr) {
      OnSingletonRejected();
      return false;
    }
    Registered() = static_cast<T*>(this);
    if (a_dontDestroyFlag) OnSingletonKeep();
    return true;
  }

  // True when this was the registered instance and the slot is now empty.
  bool ExitSingleton() {
    if (Registered() == nullptr || static_cast<Singleton*>(Registered()) != this) return false;
    Registered() = nullptr;
    return true;
  }

  // A second manager of this type arrived; an element-bound manager destroys
  // its own element here.
  virtual void OnSingletonRejected() {}
  // The registered manager is to outlive scene loads.
  virtual void OnSingletonKeep() {}

 private:
  struct Slot {
    T* m_Instance = nullptr;
  };
  static T*& Registered() { return GameContext::Current().Get<Slot>().m_Instance; }
};
