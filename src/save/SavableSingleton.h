#pragma once
// The base of a record that is its own save file: the one instance is loaded
// lazily on first access, or constructed fresh when there is no readable file.
// T supplies kSaveKey, ToJsonText() and FromJsonText(text, why, repairs).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "save/EncryptUtil.h"
#include "save/SaveFile.h"
#include "save/SaveLocation.h"

template <class T>
class SavableSingleton {
 public:
  // Suffix of a file the game could not read, kept beside the new save.
  static constexpr const char* kDamagedSuffix = ".damaged";

  // What the game starts with from one file.
  struct LoadResult {
    T m_Record;
    bool m_FromFile = false;  // m_Record was read from the file
    bool m_Damaged = false;   // the file has content that could not be read
    std::string m_Why;        // why a fresh record was made, when it was
    std::vector<std::string> m_Repairs;
  };

  static LoadResult LoadFile(const std::filesystem::path& a_path) {
    LoadResult result;
    const std::optional<std::string> content = SaveFile::Read(a_path);
    if (!content) {
      // A file that is there but cannot be read is still the player's: it is
      // moved aside like a damaged one rather than replaced by the next save.
      std::error_code ec;
      result.m_Damaged = std::filesystem::exists(a_path, ec);
      result.m_Why = result.m_Damaged ? "the file cannot be read" : "no file";
      return result;
    }
    if (content->empty()) {
      result.m_Why = "the file is empty";
      return result;
    }
    std::string why;
    const std::optional<std::string> json = EncryptUtil::DecryptCRC(*content, EncryptUtil::GameAes(), &why);
    std::optional<T> record;
    if (json) record = T::FromJsonText(*json, &why, &result.m_Repairs);
    if (!record) {
      result.m_Damaged = true;
      result.m_Why = why;
      return result;
    }
    result.m_Record = std::move(*record);
    result.m_FromFile = true;
    return result;
  }

  static T& Instance() {
    if (!m_Instance) {
      LoadResult loaded = LoadFile(GetFileName());
      for (const std::string& repair : loaded.m_Repairs) Log::Write(GetSaveKey() + " repaired: " + repair);
      if (!loaded.m_FromFile && loaded.m_Damaged) Log::Write(GetSaveKey() + " unreadable: " + loaded.m_Why);
      m_Instance = std::make_unique<T>(std::move(loaded.m_Record));
      m_IsSaveFile = loaded.m_FromFile;
      m_DamagedOnDisk = loaded.m_Damaged;
    }
    return *m_Instance;
  }

  // Writes this record to the file. An unreadable file found at load time is
  // first moved aside, so a fresh game never overwrites what might still be
  // rescued. False (with Log::Error) when nothing was written; the previous file
  // is then still there.
  bool Save() const {
    const std::filesystem::path path = GetFileName();
    if (m_DamagedOnDisk) {
      if (!SaveFile::MoveAside(path, kDamagedSuffix)) return false;
      m_DamagedOnDisk = false;
    }
    const std::string content =
        EncryptUtil::EncriyptCRC(static_cast<const T&>(*this).ToJsonText(), EncryptUtil::GameAes());
    return SaveFile::Replace(path, content);
  }

  // Forgets the record, so the next Instance() reads the file again.
  static void Reset() {
    m_Instance.reset();
    m_IsSaveFile = false;
    m_DamagedOnDisk = false;
  }

  static bool IsSaveFile() { return m_IsSaveFile; }
  static std::string GetFileName() { return (SaveLocation::GetDataDir() / (GetSaveKey() + ".json")).string(); }
  static std::string GetSaveKey() { return T::kSaveKey; }

 protected:
  SavableSingleton() = default;
  SavableSingleton(const SavableSingleton&) = default;
  SavableSingleton& operator=(const SavableSingleton&) = default;
  ~SavableSingleton() = default;

 private:
  static inline std::unique_ptr<T> m_Instance;
  static inline bool m_IsSaveFile = false;
  static inline bool m_DamagedOnDisk = false;
};
