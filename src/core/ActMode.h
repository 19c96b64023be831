#pragma once
// The mode machine behind every flow that takes more than one frame (the game
// root, the battle manager, the reincarnation screen). Each frame its owner
// calls Exec once; the machine hands the owner's handler a mode and an act in a
// fixed order that every mode handler relies on: set up in Init, request the
// next mode in Check, work in Exec, tidy up in Exit.
//
// A change of mode is only honoured when it is requested during the Check act.
// So a handler decides in Exec, keeps the decision in its owner's fields, and
// the next frame's Check turns it into a request: every change takes a frame.

#include <cassert>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

// The acts do not depend on the owner's modes, so they live outside the
// template; every ActMode<T> inherits them, which lets owners write
// ActMode<eMode>::eActID or simply ActModeBase::eActID.
class ActModeBase {
 public:
  enum class eActID : int32_t {
    Init = 0,   // the mode has just been entered
    Check = 1,  // the mode may request a change now
    Exec = 2,   // the mode's per-frame work
    Exit = 3,   // the mode is being left
  };
};

// The owner's handler, usually a lambda bound to the owner that dispatches on
// the mode to one ActExec_<mode> function.
template <class T>
using ActExec = std::function<void(T a_mode, ActModeBase::eActID a_act)>;

template <class T>
class ActMode : public ActModeBase {
  static_assert(std::is_enum_v<T>, "an ActMode runs over its owner's mode enumeration");

 public:
  explicit ActMode(ActExec<T> a_body) : m_pExecDelegate(std::move(a_body)) {
    assert(m_pExecDelegate && "a mode machine needs its owner's handler");
  }

  T GetMode() const { return m_Mode; }
  T GetPrevMode() const { return m_ModePrev; }

  void Clear(T a_noneValue) {
    m_Mode = a_noneValue;
    m_ModeReq = a_noneValue;
    m_ModePrev = a_noneValue;
    m_ReqFlag = false;
  }

  // Only read by the next Exec if made during its Check act (or during the
  // Exit act it triggers); any other request is dropped there.
  void ChangeReq(T a_nextMode) {
    m_ModeReq = a_nextMode;
    m_ReqFlag = true;
  }

  // Enters a_initMode without leaving the mode that was current: owners call
  // this once, when they are created.
  void Init(T a_initMode) { Init(m_pExecDelegate, a_initMode); }
  void Init(const ActExec<T>& a_body, T a_initMode) {
    m_Mode = a_initMode;
    m_ModeReq = a_initMode;
    m_ModePrev = a_initMode;
    m_ReqFlag = false;
    Call(a_body, a_initMode, eActID::Init);
  }

  void Exit() { Exit(m_pExecDelegate); }
  void Exit(const ActExec<T>& a_body) { Call(a_body, m_Mode, eActID::Exit); }

  void Exec() { Exec(m_pExecDelegate); }
  void Exec(const ActExec<T>& a_body) {
    m_ReqFlag = false;
    Call(a_body, m_Mode, eActID::Check);
    if (m_ReqFlag) {
      Call(a_body, m_Mode, eActID::Exit);
      m_ModePrev = m_Mode;
      // Read only now: a request made while the old mode exits redirects
      // the change.
      m_Mode = m_ModeReq;
      Call(a_body, m_Mode, eActID::Init);
    }
    Call(a_body, m_Mode, eActID::Exec);
  }

 private:
  // A machine built without a handler is caught by the assertion above in
  // debug builds; in a release build its acts are simply not delivered
  // instead of throwing out of the frame loop.
  static void Call(const ActExec<T>& a_body, T a_mode, eActID a_act) {
    if (a_body) a_body(a_mode, a_act);
  }

  T m_Mode{};
  T m_ModeReq{};
  T m_ModePrev{};
  bool m_ReqFlag = false;
  ActExec<T> m_pExecDelegate;
};
