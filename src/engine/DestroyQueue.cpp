/*
 * Keeps the elements due for destruction, each with its remaining delay, in the current
 * GameContext. Add files a request, and Process counts the delays down and detaches what is due.
 * Entries refer to elements weakly, so waiting here does not keep an element alive.
 */
#include "engine/DestroyQueue.h"

#include <algorithm>
#include <limits>

#include "core/GameContext.h"

namespace engine {

namespace {

struct Pending {
  ElementRef element;
  float delay;
};

struct Queued {
  std::vector<Pending> pending;
};

std::vector<Pending>& Queue() { return GameContext::Current().Get<Queued>().pending; }

}  // namespace

void DestroyQueue::Add(Element* a_element, float a_delay) {
  if (!a_element) return;
  for (auto& p : Queue()) {
    if (p.element.get() == a_element) {
      // A second request may only bring the end forward.
      if (a_delay < p.delay) p.delay = a_delay;
      return;
    }
  }
  Queue().push_back({ElementRef(a_element), a_delay});
}

void DestroyQueue::Process(float a_dt) {
  auto& q = Queue();
  // Elements are detached only after the loop: destroying one runs destructors, and one that
  // called Add would grow the vector being walked.
  std::vector<ElementPtr> due;
  for (auto& p : q) {
    p.delay -= a_dt;
    if (p.delay <= 0) {
      if (Element* e = p.element.get()) due.push_back(e->shared_from_this());
      p.element.reset();
    }
  }
  // Also drops entries whose element went away before its delay ran out.
  std::erase_if(q, [](const Pending& p) { return !p.element; });
  for (auto& e : due) e->Detach();
  // `due` releases the last owners here, so subtrees and their behaviours go now.
}

bool DestroyQueue::Empty() { return Queue().empty(); }

float DestroyQueue::NextDue() {
  float due = std::numeric_limits<float>::infinity();
  for (const Pending& p : Queue())
    if (p.element) due = std::min(due, std::max(0.0f, p.delay));
  return due;
}

void DestroyQueue::Reset() { Queue().clear(); }

}  // namespace engine
