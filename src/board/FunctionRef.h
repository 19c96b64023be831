#pragma once
// A callable handed to a rule for the length of one call: two pointers, with
// no copy of the callable and nothing allocated. It refers to the caller's
// callable, so it is only ever a parameter; a draw kept for later is a
// board::Draw (Draw.h).

#include <memory>
#include <type_traits>
#include <utility>

namespace board {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  // Nothing to call: operator bool says so.
  FunctionRef() = default;

  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
           !std::is_function_v<std::remove_reference_t<F>> && std::is_invocable_r_v<R, F&, Args...>)
      FunctionRef(F&& a_callable)  // NOLINT: converts as std::function does
      : m_Callable(const_cast<void*>(static_cast<const void*>(std::addressof(a_callable)))),
        m_Call([](void* a_self, Args... a_args) -> R {
          return (*static_cast<std::remove_reference_t<F>*>(a_self))(std::forward<Args>(a_args)...);
        }) {}

  R operator()(Args... a_args) const { return m_Call(m_Callable, std::forward<Args>(a_args)...); }
  explicit operator bool() const { return m_Call != nullptr; }

 private:
  void* m_Callable = nullptr;
  R (*m_Call)(void*, Args...) = nullptr;
};

}  // namespace board
