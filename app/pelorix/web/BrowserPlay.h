#pragma once
// The frame loop of a game in a web page. The browser calls it once a frame
// (on its display's beat), and it takes a frame of the game only when the game
// is due one at the pace its rules set; while the game only waits for a touch
// the browser stops calling it until an input event wakes it, so a page left
// on the title costs next to nothing.

#include <memory>

struct AppSession;

// Takes the session over for the rest of the page's life and returns at once;
// the exit code: 0.
int PlayInBrowser(std::unique_ptr<AppSession> a_session);
