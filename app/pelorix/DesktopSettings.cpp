/*
 * Load fills m_Path and m_Values, placement reads the window's geometry out of m_Values, and Save
 * copies the live geometry back in before writing everything.
 */
#include "DesktopSettings.h"

#include <cstdio>
#include <string>
#include <vector>

#include "SettingsFile.h"
#include "Window.h"

void DesktopSettings::Load() {
  m_Path = SettingsFile::DefaultPath();
  // m_Values keeps its defaults, and the empty path later makes Save skip the write.
  if (m_Path.empty()) {
    std::fprintf(stderr, "pelorix: neither XDG_CONFIG_HOME nor HOME is set; the settings are not kept\n");
    return;
  }
  std::vector<std::string> notes;
  m_Values = SettingsFile::Load(m_Path, notes);
  for (const std::string& note : notes) std::fprintf(stderr, "pelorix: %s\n", note.c_str());
}

void DesktopSettings::Save(const Window& a_window) {
  // Only these five fields are refreshed from the window; the others are written as they stand in
  // m_Values.
  const WindowPlacement place = a_window.Placement();
  m_Values.windowWidth = place.width;
  m_Values.windowHeight = place.height;
  m_Values.windowX = place.x;
  m_Values.windowY = place.y;
  m_Values.fullscreen = place.fullscreen;
  std::string error;
  if (!m_Path.empty() && !SettingsFile::Save(m_Path, m_Values, error))
    std::fprintf(stderr, "pelorix: %s\n", error.c_str());
}

WindowPlacement DesktopSettings::placement() const {
  return {m_Values.windowWidth, m_Values.windowHeight, m_Values.windowX, m_Values.windowY, m_Values.fullscreen};
}
