#pragma once
// The main button of a window of kind W on a_layer, when one waits for a
// press: what a test that plays through the windows presses next.

#include "engine/Element.h"
#include "engine/UtilSearch.h"

namespace testsupport {

template <class W>
engine::Element* WaitingButton(engine::Element* a_layer) {
  for (const engine::ElementPtr& holder : a_layer->children()) {
    auto window = holder->GetBehaviour<W>();
    if (!window || window->IsClosing() || !holder->activeInHierarchy()) continue;
    engine::Element* ok = Util::FindChild(holder.get(), "btn_ok");
    if (ok && ok->activeInHierarchy()) return ok;
  }
  return nullptr;
}

}  // namespace testsupport
