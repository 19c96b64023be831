#pragma once
// The registration of the scene managers (GlobalMgr, ResMgr, SoundMgr, UIFade,
// VideoAdsScript): one slot per manager type holds the instance everybody else
// reaches through GetInstance. The first manager of a type to register keeps
// the slot; a later one (the copy a reloaded scene brings) is thrown away, so
// the settings chosen at launch persist.
//
// Managers that live on a scene element override the hooks to act on their
// element: OnSingletonRejected destroys it, OnSingletonKeep marks it to
// survive scene loads.

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  // The registered instance, or nothing while no manager of T has registered.
  static T* GetInstance() { return s_pInst; }

  // Empties the slot without touching the instance, so a test (or a fresh game
  // scene) starts with no manager registered.
  static void ResetSingleton() { s_pInst = nullptr; }

 protected:
  Singleton() = default;
  // A registered manager that goes away takes its registration with it;
  // otherwise GetInstance would hand out a dangling manager.
  virtual ~Singleton() {
    if (s_pInst != nullptr && static_cast<Singleton*>(s_pInst) == this) s_pInst = nullptr;
  }

  // Called by each manager on creation. True when this one is now T's
  // instance; false when another was already registered, in which case this
  // newcomer has been rejected.
  bool InitSingleton(bool a_dontDestroyFlag) {
    if (s_pInst != nullptr) {
      OnSingletonRejected();
      return false;
    }
    s_pInst = static_cast<T*>(this);
    if (a_dontDestroyFlag) OnSingletonKeep();
    return true;
  }

  // True when this was the registered instance and the slot is now empty.
  bool ExitSingleton() {
    if (s_pInst == nullptr || static_cast<Singleton*>(s_pInst) != this) return false;
    s_pInst = nullptr;
    return true;
  }

  // A second manager of this type arrived; an element-bound manager destroys
  // its own element here.
  virtual void OnSingletonRejected() {}
  // The registered manager is to outlive scene loads.
  virtual void OnSingletonKeep() {}

 private:
  static inline T* s_pInst = nullptr;
};
