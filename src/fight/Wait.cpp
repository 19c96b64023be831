/*
 * Moves a wait from step to step by returning a new value; a call that does not fit the current
 * step returns the wait unchanged, so callers need not test the step first.
 */
#include "fight/Wait.h"

namespace fight {

Wait Wait::Decided(bool a_goesFirst) const {
  switch (m_Step) {
    case Step::Decide:
      return a_goesFirst ? Wait() : Wait(Step::Tell);
    case Step::Touch:
      return a_goesFirst ? Wait() : *this;
    default:
      return *this;
  }
}

Wait Wait::Told() const {
  return m_Step == Step::Tell ? Wait(Step::Touch) : *this;
}

Wait Wait::Closed() const {
  return m_Step == Step::Window || m_Step == Step::Video ? Wait() : *this;
}

}  // namespace fight
