#pragma once
// Everything a played game keeps while it runs, made by RunApp in this order
// and let go in the reverse one. The desktop's frame loop runs inside RunApp;
// a page's frame loop is called by the browser once a frame, long after
// RunApp has returned, so it takes the session over.

#include <memory>

#include "AudioOutput.h"
#include "DesktopSettings.h"
#include "Frontend.h"
#include "SdlSession.h"
#include "Window.h"
#include "game/GameHost.h"
#include "save/DataFolderLock.h"

struct AppSession {
  std::unique_ptr<DataFolderLock> lock;
  DesktopSettings settings;
  std::unique_ptr<SdlSession> sdl;
  std::unique_ptr<Window> window;
  std::unique_ptr<Frontend> frontend;
  AudioOutput audio;
  std::unique_ptr<GameHost> host;
};
