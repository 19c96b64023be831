#include "core/GameContext.h"

#include <algorithm>
#include <utility>

namespace {

// Living contexts, the current one last. Contexts normally end in the reverse
// of the order they began, but one that ends early simply leaves the list.
std::vector<GameContext*>& Living() {
  static std::vector<GameContext*> s_Living;
  return s_Living;
}

}  // namespace

GameContext::GameContext() {
  Living().push_back(this);
  s_Current = this;
}

GameContext::~GameContext() {
  // Parts go one by one while this context is still reachable, so a part that
  // reaches for another as it goes finds it, or a fresh one that the next
  // sweep takes away.
  for (bool left = true; left;) {
    left = false;
    for (size_t i = m_Parts.size(); i-- > 0;) {
      if (!m_Parts[i]) continue;
      std::shared_ptr<void> part = std::move(m_Parts[i]);
      part.reset();
      left = true;
    }
  }
  std::vector<GameContext*>& living = Living();
  living.erase(std::remove(living.begin(), living.end(), this), living.end());
  s_Current = living.empty() ? nullptr : living.back();
}

GameContext& GameContext::Process() {
  // Never destroyed: whatever asks for it while the program ends finds it.
  static GameContext* const s_Process = new GameContext;
  return *s_Process;
}

size_t GameContext::NextSlot() {
  static size_t s_Next = 0;
  return s_Next++;
}
