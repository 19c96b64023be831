#pragma once
// The base of a record that is its own save file: each game's record is read
// by an explicit start-up step (LoadAtStart), or constructed fresh when there
// is no usable file; before that step it is a fresh record. T supplies kSaveKey, ToJsonText(), FromJsonText(text, why,
// repairs), LoadCheck() and m_SaveVersion.
//
// A file the game will not use as it stands is kept before anything can
// overwrite it: SaveData.json.damaged when it cannot be read, .v<N> when it
// holds another layout version, .orig (a copy; the mended record goes on)
// when values had to be repaired. Failed saves are counted and reported once
// per run of failures; the game keeps trying at every save point.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/GameContext.h"
#include "core/Log.h"
#include "save/EncryptUtil.h"
#include "save/SaveFile.h"
#include "save/SaveLoadReport.h"
#include "save/SaveLocation.h"

template <class T>
class SavableSingleton {
 public:
  static constexpr const char* kDamagedSuffix = ".damaged";
  static constexpr const char* kRepairedSuffix = ".orig";
  static std::string OtherVersionSuffix(int32_t a_version) { return ".v" + std::to_string(a_version); }

  // What one file holds, read without touching it.
  struct LoadResult {
    T m_Record;
    bool m_FromFile = false;  // m_Record was read from the file
    bool m_Damaged = false;   // the file has content that could not be read
    std::string m_Why;        // why a fresh record was made, when it was
    std::vector<std::string> m_Repairs;
  };

  static LoadResult LoadFile(const std::filesystem::path& a_path) {
    LoadResult result;
    std::error_code ec;
    const bool exists = std::filesystem::exists(a_path, ec);
    const uintmax_t size = exists ? std::filesystem::file_size(a_path, ec) : 0;
    if (exists && !ec && size > SaveFile::kMaxBytes) {
      result.m_Damaged = true;
      result.m_Why = "the file is " + std::to_string(size) + " bytes, more than any save can be";
      return result;
    }
    const std::optional<std::string> content = SaveFile::Read(a_path);
    if (!content) {
      // A file that is there but cannot be read is still the player's: it is
      // kept aside like a damaged one rather than replaced by the next save.
      result.m_Damaged = exists;
      result.m_Why = exists ? "the file cannot be read" : "no file";
      return result;
    }
    if (content->empty()) {
      result.m_Why = "the file is empty";
      return result;
    }
    return FromContent(*content);
  }

  // The record in a save file's content (what LoadFile does once the file is read).
  static LoadResult FromContent(std::string_view a_content) {
    LoadResult result;
    std::string why;
    const std::optional<std::string> json = EncryptUtil::DecryptCRC(a_content, EncryptUtil::GameAes(), &why);
    std::optional<T> record;
    if (json) record = T::FromJsonText(*json, &why, &result.m_Repairs);
    if (!record) {
      result.m_Repairs.clear();
      result.m_Damaged = true;
      result.m_Why = why;
      return result;
    }
    result.m_Record = std::move(*record);
    result.m_FromFile = true;
    return result;
  }

  // The start-up step: removes a temporary file left by a save cut short,
  // reads the file, keeps a file that will not be used as it stands, and
  // makes the record the game's. Later calls return the same report.
  static const SaveLoadReport& LoadAtStart() {
    if (Stored().m_Loaded) return Stored().m_Report;
    const std::filesystem::path path = GetFileName();
    SaveLoadReport report;
    report.m_RemovedStaleTemp = SaveFile::RemoveStaleTemp(path);
    LoadResult loaded = LoadFile(path);
    for (const std::string& repair : loaded.m_Repairs) Log::Write(GetSaveKey() + " repaired: " + repair);
    if (loaded.m_Damaged) {
      report.m_Outcome = SaveLoadReport::eOutcome::Damaged;
      report.m_Why = loaded.m_Why;
      Stored().m_PendingKeep = Keep{kDamagedSuffix, true};
    } else if (loaded.m_FromFile && !loaded.m_Record.LoadCheck()) {
      report.m_Outcome = SaveLoadReport::eOutcome::OtherVersion;
      report.m_Why = "layout version " + std::to_string(loaded.m_Record.m_SaveVersion);
      Stored().m_PendingKeep = Keep{OtherVersionSuffix(loaded.m_Record.m_SaveVersion), true};
    } else if (loaded.m_FromFile && !loaded.m_Repairs.empty()) {
      report.m_Outcome = SaveLoadReport::eOutcome::Repaired;
      report.m_Repairs = loaded.m_Repairs;
      Stored().m_PendingKeep = Keep{kRepairedSuffix, false};
    } else {
      report.m_Outcome = loaded.m_FromFile ? SaveLoadReport::eOutcome::Loaded : SaveLoadReport::eOutcome::NoFile;
    }
    if (Stored().m_PendingKeep) {
      std::optional<std::filesystem::path> kept = KeepPending(&report.m_KeepError);
      if (kept) report.m_KeptAs = *kept;
    }
    Stored().m_Instance = std::make_unique<T>(std::move(loaded.m_Record));
    Stored().m_IsSaveFile = loaded.m_FromFile;
    Stored().m_Report = std::move(report);
    Stored().m_Loaded = true;
    return Stored().m_Report;
  }
  static bool IsLoaded() { return Stored().m_Loaded; }

  // The current game's record.
  static T& Instance() {
    if (!Stored().m_Instance) Stored().m_Instance = std::make_unique<T>();
    return *Stored().m_Instance;
  }

  // Writes this record to the file. A file found at start-up that could not
  // be kept then is kept first, and nothing is written while it cannot be.
  // False when nothing was written; the previous file is then still there.
  bool Save() const {
    std::string error;
    bool written = false;
    if (!Stored().m_PendingKeep || KeepPending(&error) || error.empty()) {
      const std::string content =
          EncryptUtil::EncriyptCRC(static_cast<const T&>(*this).ToJsonText(), EncryptUtil::GameAes());
      written = SaveFile::Replace(GetFileName(), content, &error);
    }
    NoteSaveResult(written, error);
    if (written) {
      Stored().m_LastWritten = std::make_unique<T>(static_cast<const T&>(*this));
      Stored().m_LastWrittenPath = GetFileName();
    } else {
      Stored().m_LastWritten.reset();
    }
    return written;
  }

  // Save(), unless the file already holds this very record: the last write
  // of this game was this record, to this file, and succeeded. A save point
  // that follows another with nothing changed in between writes nothing.
  bool SaveIfChanged() const {
    const Store& stored = Stored();
    if (stored.m_LastWritten && *stored.m_LastWritten == static_cast<const T&>(*this) &&
        stored.m_LastWrittenPath == GetFileName())
      return true;
    return Save();
  }

  // Forgets the record and the run's save history, so the next start-up step
  // reads the file again.
  static void Reset() { Stored() = Store{}; }

  static bool IsSaveFile() { return Stored().m_IsSaveFile; }
  static std::string GetFileName() { return (SaveLocation::GetDataDir() / (GetSaveKey() + ".json")).string(); }
  static std::string GetSaveKey() { return T::kSaveKey; }

  // What the start-up step found.
  static const SaveLoadReport& LoadReport() { return Stored().m_Report; }
  // Saves that wrote nothing since start-up, and since the last one that did.
  static int64_t FailedSaves() { return Stored().m_FailedSaves; }
  static int64_t FailedSavesInARow() { return Stored().m_FailedInARow; }
  static const std::string& LastSaveError() { return Stored().m_LastSaveError; }

  // The base holds nothing of the record: two records are equal by their fields.
  bool operator==(const SavableSingleton&) const = default;

 protected:
  SavableSingleton() = default;
  SavableSingleton(const SavableSingleton&) = default;
  SavableSingleton& operator=(const SavableSingleton&) = default;
  ~SavableSingleton() = default;

 private:
  struct Keep {
    std::string m_Suffix;
    bool m_Move;
  };

  // Keeps the file found at start-up; the pending keep is done once the file
  // is kept or gone.
  static std::optional<std::filesystem::path> KeepPending(std::string* a_error) {
    std::optional<std::filesystem::path> kept =
        SaveFile::KeepAside(GetFileName(), Stored().m_PendingKeep->m_Suffix, Stored().m_PendingKeep->m_Move, a_error);
    if (kept || a_error->empty()) Stored().m_PendingKeep.reset();
    return kept;
  }

  static void NoteSaveResult(bool a_written, const std::string& a_error) {
    if (a_written) {
      if (Stored().m_FailedInARow > 0) Log::Error(GetSaveKey() + " saved again after " + std::to_string(Stored().m_FailedInARow) +
                                         " failed saves");
      Stored().m_FailedInARow = 0;
      return;
    }
    ++Stored().m_FailedSaves;
    Stored().m_LastSaveError = a_error;
    // One line for a run of failures: a full disk fails at every move.
    if (Stored().m_FailedInARow++ == 0) Log::Error("the game could not be saved (" + a_error + "); it tries again at the next save point");
  }

  // The record and its file's history belong to the current game.
  struct Store {
    std::unique_ptr<T> m_Instance;
    bool m_Loaded = false;
    bool m_IsSaveFile = false;
    std::optional<Keep> m_PendingKeep;
    SaveLoadReport m_Report;
    int64_t m_FailedSaves = 0;
    int64_t m_FailedInARow = 0;
    std::string m_LastSaveError;
    // What the last successful write put in the file, and which file.
    std::unique_ptr<T> m_LastWritten;
    std::string m_LastWrittenPath;
  };
  static Store& Stored() { return GameContext::Current().Get<Store>(); }
};
