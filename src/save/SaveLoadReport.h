#pragma once
// What the game found in its save file at start-up and what it did with it:
// the facts behind the player's notice and the line on standard error.

#include <filesystem>
#include <string>
#include <vector>

struct SaveLoadReport {
  enum class eOutcome {
    NoFile,        // nothing saved yet, or an empty file: a new game
    Loaded,        // the saved game as it was written
    Repaired,      // the saved game with out-of-range values mended; the original kept as a copy
    Damaged,       // the file could not be read: kept aside, a new game
    OtherVersion,  // a record of another layout version: kept aside, a new game
  };

  eOutcome m_Outcome = eOutcome::NoFile;
  // Where the original file now is; empty when nothing had to be kept or
  // keeping it failed.
  std::filesystem::path m_KeptAs;
  // Why the original could not be kept; the game then never saves over it.
  std::string m_KeepError;
  // What was wrong with the file (Damaged, OtherVersion).
  std::string m_Why;
  // One line per mended value (Repaired).
  std::vector<std::string> m_Repairs;
  // A temporary file of a save cut short was found and removed.
  bool m_RemovedStaleTemp = false;

  // The player is told about a file the game did not use as it stood.
  bool NeedsTelling() const { return m_Outcome != eOutcome::NoFile && m_Outcome != eOutcome::Loaded; }
};
