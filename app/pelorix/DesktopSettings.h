#pragma once
// The settings file of this run and what it holds: read once at start, and
// written back when the player switches something and at quit, with the
// window's size and place as they are then.

#include <filesystem>

#include "Settings.h"
#include "WindowPlacement.h"

class Window;

class DesktopSettings {
 public:
  // Reads the file in the desktop's configuration folder; what cannot be used
  // is told on standard error and replaced by defaults.
  void Load();
  // Writes the settings with a_window's placement.
  void Save(const Window& a_window);

  Settings& values() { return m_Values; }
  WindowPlacement placement() const;

 private:
  std::filesystem::path m_Path;  // empty: nowhere to keep them
  Settings m_Values;
};
