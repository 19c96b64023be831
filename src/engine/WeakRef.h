#pragma once
// A reference that reads as empty once what it refers to has been destroyed,
// which is what "a window that is already gone" means to the rules. Elements
// and the behaviours on them are held this way from one frame to the next.

#include <memory>
#include <utility>

namespace engine {

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(const std::shared_ptr<T>& a_ptr) : m_Ptr(a_ptr) {}  // NOLINT: implicit on purpose

  T* get() const { return m_Ptr.lock().get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !m_Ptr.expired(); }
  void reset() { m_Ptr.reset(); }

 protected:
  explicit WeakRef(std::weak_ptr<T> a_ptr) : m_Ptr(std::move(a_ptr)) {}

 private:
  std::weak_ptr<T> m_Ptr;
};

}  // namespace engine
