#pragma once
// Every save test runs against its own empty data folder and a record that has
// not been loaded yet, and collects the log lines it causes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/Log.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveLocation::SetDataDir(m_Dir.path());
    SaveData::Reset();
    Log::SetSink([this](Log::eLevel a_level, std::string_view a_line) {
      (a_level == Log::eLevel::Error ? m_Errors : m_Lines).emplace_back(a_line);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    SaveData::Reset();
    SaveLocation::ResetDataDir();
  }

  std::filesystem::path SavePath() const { return m_Dir.path() / "SaveData.json"; }

  void WriteSave(const std::string& a_content) const {
    std::ofstream(SavePath(), std::ios::binary) << a_content;
  }
  static std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testsupport::TempDir m_Dir;
  std::vector<std::string> m_Lines;
  std::vector<std::string> m_Errors;
};
