#pragma once
// The frame loop of a played game: input in, one frame of the game, sound,
// the picture when it changed; asleep on the events while the game has
// nothing to do.

class AudioOutput;
class DesktopSettings;
class Frontend;
class GameHost;
class Window;

// Runs until the game quits or the window is closed; the settings are written
// when the player switches one and at the end. The exit code: 0.
int Play(GameHost& a_host, AudioOutput& a_audio, Frontend& a_frontend, Window& a_window,
         DesktopSettings& a_settings);
