#pragma once
// Touches on the page's canvas, as a phone's browser gives them: pointer
// events, which the page (pre.js) turns into the finger events the input
// router knows, in fractions of the canvas. SDL's own touch listeners are
// taken off so that no touch counts twice.


namespace PageTouch {

void Attach();

}  // namespace PageTouch
