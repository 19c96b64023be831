#pragma once
// A reference that reads as empty once what it refers to has been destroyed,
// which is what "a window that is already gone" means to the rules. Elements
// and the behaviours on them are held this way from one frame to the next.
// Reading one asks only whether the object is still there: the game's objects
// live and die on the game's own thread, so the pointer kept beside the weak
// reference is good for as long as that answer is yes.

#include <memory>
#include <utility>

namespace engine {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(const std::shared_ptr<T>& a_ptr) : m_Ptr(a_ptr), m_Raw(a_ptr.get()) {}  // NOLINT: implicit on purpose

  T* get() const { return m_Ptr.expired() ? nullptr : m_Raw; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !m_Ptr.expired(); }
  void reset() {
    m_Ptr.reset();
    m_Raw = nullptr;
  }

 protected:
  explicit WeakRef(std::weak_ptr<T> a_ptr) : m_Ptr(std::move(a_ptr)), m_Raw(m_Ptr.lock().get()) {}

 private:
  std::weak_ptr<T> m_Ptr;
  T* m_Raw = nullptr;
};

}  // namespace engine
