#include "PageTouch.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

constexpr const char* kCanvas = "#canvas";

// What the page passes as a_kind.
enum PointerKind { kDown = 0, kMove = 1, kUp = 2 };

}  // namespace

// One pointer event of a finger or a pen on the canvas: a_x and a_y are
// fractions of the canvas (0 0 its top left).
extern "C" EMSCRIPTEN_KEEPALIVE void pelorix_page_touch(int a_kind, int a_id, float a_x, float a_y) {
  SDL_Event event{};
  event.type = a_kind == kDown ? SDL_FINGERDOWN : a_kind == kMove ? SDL_FINGERMOTION : SDL_FINGERUP;
  event.tfinger.timestamp = SDL_GetTicks();
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = a_id;
  event.tfinger.x = a_x;
  event.tfinger.y = a_y;
  event.tfinger.pressure = a_kind == kUp ? 0.0f : 1.0f;
  SDL_PushEvent(&event);
}

void PageTouch::Attach() {
  emscripten_set_touchstart_callback(kCanvas, nullptr, 0, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, 0, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, 0, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, 0, nullptr);
}
