/*
 * Follows a save through the real file: record to JSON, JSON to sealed content, content to disk,
 * and back through LoadAtStart. A fixture made without the game and a second reader built on
 * libcrypto guard the format itself, since a writer and reader that were wrong in the same way
 * would still agree. The other tests cover files that are damaged, missing or unreadable, writes
 * that fail, and the choice of data folder. The record and the data folder are shared by the whole
 * process, so tests call Reset and LoadAtStart to act out a new start of the game.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "IndependentSave.h"
#include "SaveFolderFixture.h"
#include "save/EncryptUtil.h"
#include "save/SaveData.h"

namespace {

namespace fs = std::filesystem;

// The file's layers undone with libcrypto directly and a bitwise CRC, sharing
// nothing with the game's own reader. Gives the plaintext with its padding.
std::vector<uint8_t> OpenIndependently(const std::string& a_content) {
  // These are EXPECT checks because a failing ASSERT returns without a value, which a function
  // with a result does not allow.
  EXPECT_GE(a_content.size(), 4u);
  const std::string base64 = a_content.substr(0, a_content.size() - 4);
  std::vector<uint8_t> cipher(base64.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                      static_cast<int>(base64.size()));
  EXPECT_GE(decoded, 0);
  // EVP_DecodeBlock counts padding as zero bytes, so its output is a multiple of three. For one
  // 16-byte block, 24 characters give 18 bytes, and the two '=' take off the last two.
  cipher.resize(cipher.size() - static_cast<size_t>(std::count(base64.end() - 2, base64.end(), '=')));

  uint16_t crc = 0xFFFF;
  for (uint8_t byte : cipher) {
    crc ^= byte;
    // The same reflected polynomial as the game's CRC, but without a table, so a wrong table entry
    // cannot hide on both sides.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : crc >> 1;
  }
  char code[5];
  // High byte first, in upper-case hex, with a fifth character for the terminator.
  std::snprintf(code, sizeof code, "%02X%02X", crc >> 8, crc & 0xFF);
  EXPECT_EQ(a_content.substr(a_content.size() - 4), code);

  // The array is 17 bytes with its terminator; AES-128 reads the first 16.
  const unsigned char key[] = "PelorixSaveKey01";
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // ECB handles each block by itself and takes no initialization vector, hence the last null.
  EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr);
  // With padding on, the final call would look for PKCS#7 bytes and refuse a block filled up with
  // zeros. It also keeps those zeros in the result for the caller to check.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  std::vector<uint8_t> plain(cipher.size() + 16);
  int n = 0;
  int tail = 0;
  EVP_DecryptUpdate(ctx, plain.data(), &n, cipher.data(), static_cast<int>(cipher.size()));
  EVP_DecryptFinal_ex(ctx, plain.data() + n, &tail);
  EVP_CIPHER_CTX_free(ctx);
  plain.resize(static_cast<size_t>(n + tail));
  return plain;
}

// Seals any text, valid JSON or not, so a test can make a file that passes the check code and
// fails only when its JSON is read.
std::string Seal(const std::string& a_json) { return EncryptUtil::EncriyptCRC(a_json, EncryptUtil::GameAes()); }

using SaveFileTest = SaveFolderTest;

TEST_F(SaveFileTest, LoadsAFileMadeWithoutTheGame) {
  WriteSave(fixture::kIndependentFile);
  SaveData::LoadAtStart();
  const SaveData& record = SaveData::Instance();
  EXPECT_TRUE(SaveData::IsSaveFile());
  EXPECT_EQ(record.m_NowStageLevel, 23);
  EXPECT_EQ(record.m_NowStageEnemy, 4);
  EXPECT_EQ(record.m_EnmeyHp, 3211);
  EXPECT_TRUE(record.m_EnemyBossEncount);
  EXPECT_EQ(record.m_PlayerLife, 3);
  EXPECT_EQ(record.m_CoinNum, 987654321);
  EXPECT_EQ(record.m_RecodeTotalDamage, 12345678901);
  // This is 2 to the power of 32, which would read as 0 if the value passed through a 32-bit
  // integer.
  EXPECT_EQ(record.m_RecodeDamageMax, 4294967296);
  EXPECT_EQ(record.m_Upgrade, (std::array<int32_t, 7>{12, 0, 989, 100, 3, 0, 2}));
  EXPECT_FALSE(record.m_UpgradeUnlock[6]);
  EXPECT_EQ(record.m_Reborn, (std::array<int32_t, 4>{90, 1, 0, 12}));
  EXPECT_TRUE(record.IsTipsLook(24));
  EXPECT_FALSE(record.IsTipsLook(25));
  ASSERT_TRUE(record.m_BlockInfo);
  ASSERT_EQ(record.m_BlockInfo->size(), 30u);
  // An empty cell in the middle of the board must stay empty without shifting cell 8.
  EXPECT_FALSE(record.m_BlockInfo->at(7));
  EXPECT_EQ(record.m_BlockInfo->at(8), (BlockParam{11, 3}));
  EXPECT_FALSE(record.m_BlockInfoNext);
  EXPECT_EQ(record.m_AdsBoxItemSeed, 7);
  EXPECT_FALSE(record.m_BgmOn);
  // Writing the record out again covers the fields not checked one by one, as well as their order
  // and spelling.
  EXPECT_EQ(record.ToJsonText(), fixture::kIndependentJson);
}

TEST_F(SaveFileTest, SavedFileOpensIndependentlyToTheCompactText) {
  SaveData::Instance() = *SaveData::FromJsonText(fixture::kIndependentJson);
  ASSERT_TRUE(SaveData::Instance().Save());
  const std::string content = ReadFile(SavePath());
  EXPECT_EQ(content.find_first_of("\r\n"), std::string::npos);
  // An exact comparison works because nothing in the content is random: the same JSON, key and
  // zero padding give the same characters each time.
  EXPECT_EQ(content, fixture::kIndependentFile);

  const std::vector<uint8_t> plain = OpenIndependently(content);
  const std::string json = fixture::kIndependentJson;
  // Rounds up to whole blocks: 32 characters stay 32, and 33 become 48.
  ASSERT_EQ(plain.size(), (json.size() + 15) / 16 * 16);
  EXPECT_EQ(std::string(plain.begin(), plain.begin() + static_cast<long>(json.size())), json);
  EXPECT_TRUE(std::all_of(plain.begin() + static_cast<long>(json.size()), plain.end(), [](uint8_t b) { return b == 0; }));
  // Save writes to the .tmp name first, and a successful save must not leave that file behind.
  EXPECT_FALSE(fs::exists(SavePath().string() + ".tmp"));
}

TEST_F(SaveFileTest, SaveAndResetReadTheSameRecordBack) {
  EXPECT_FALSE(SaveData::IsSaveFile());
  SaveData& record = SaveData::Instance();
  record.m_CoinNum = 4321;
  record.m_BlockInfo = SaveData::BlockInfo(30, BlockParam{2, 1});
  ASSERT_TRUE(record.Save());
  // The text is taken before Reset, so the comparison below is with what was saved and not with a
  // record read later.
  const std::string written = record.ToJsonText();
  SaveData::Reset();
  SaveData::LoadAtStart();
  EXPECT_EQ(SaveData::Instance().ToJsonText(), written);
  EXPECT_TRUE(SaveData::IsSaveFile());
  EXPECT_EQ(SaveData::GetFileName(), SavePath().string());
  EXPECT_EQ(SaveData::GetSaveKey(), "SaveData");
}

// m_Make builds the content when the test runs, not when the table is set up.
struct DamagedFile {
  const char* m_Name;
  std::string (*m_Make)();
};

class SaveFileDamage : public SaveFolderTest, public ::testing::WithParamInterface<DamagedFile> {};

// The fresh record must equal a default one in its full text, so nothing from the bad file leaks
// in. The first save must leave the kept copy as it was, and the second shows that later saves do
// too. The last load proves that the game goes on from its own new file.
TEST_P(SaveFileDamage, StartsAFreshRecordAndKeepsTheFileAside) {
  const std::string damaged = GetParam().m_Make();
  WriteSave(damaged);
  SaveData::LoadAtStart();
  EXPECT_EQ(SaveData::Instance().ToJsonText(), SaveData().ToJsonText());
  EXPECT_FALSE(SaveData::IsSaveFile());

  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_EQ(ReadFile(SavePath().string() + ".damaged"), damaged);
  SaveData::Instance().m_CoinNum = 10;
  ASSERT_TRUE(SaveData::Instance().Save());
  // Only the file found at load time is moved aside, never the game's own.
  EXPECT_EQ(ReadFile(SavePath().string() + ".damaged"), damaged);
  SaveData::Reset();
  SaveData::LoadAtStart();
  EXPECT_EQ(SaveData::Instance().m_CoinNum, 10);
}

// A readable file whose check code has letters, so lower case differs from it.
std::string ValidContent() {
  // The loop ends at the first number whose code has a letter. A code of digits only would be the
  // same in lower case, and the LowerCaseCode row would then write a valid file.
  for (int coins = 0;; ++coins) {
    const std::string content = Seal(R"({"m_CoinNum":)" + std::to_string(coins) + R"(,"m_PlayerLife":2})");
    if (content.find_first_of("ABCDEF", content.size() - 4) != std::string::npos) return content;
  }
}

// The rows fail at different depths. InvalidJson, WrongKind and Fraction are sealed correctly and
// are refused only when the JSON is read, while PlainJson was never sealed. Truncated leaves 26
// characters before the last four, which is no multiple of four. The outcome must be the same for
// all: a fresh record, and the file kept aside.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileDamage,
    ::testing::Values(
        DamagedFile{"LowerCaseCode",
                    [] {
                      std::string c = ValidContent();
                      for (size_t i = c.size() - 4; i < c.size(); ++i) c[i] = static_cast<char>(std::tolower(c[i]));
                      return c;
                    }},
        DamagedFile{"LineBreakAppended", [] { return ValidContent() + "\n"; }},
        DamagedFile{"Truncated", [] { return ValidContent().substr(0, 30); }},
        DamagedFile{"FlippedBit",
                    [] {
                      std::string c = ValidContent();
                      // Whether the new character is in the Base64 alphabet does not matter here:
                      // if it is, the check code no longer fits, and if it is not, decoding fails.
                      c[10] = static_cast<char>(c[10] ^ 0x02);
                      return c;
                    }},
        DamagedFile{"InvalidBase64", [] { return "!!!!" + ValidContent().substr(4); }},
        DamagedFile{"InvalidJson", [] { return Seal(R"({"m_CoinNum":)"); }},
        DamagedFile{"WrongKind", [] { return Seal(R"({"m_CoinNum":"lots"})"); }},
        DamagedFile{"Fraction", [] { return Seal(R"({"m_PlayerLife":2.5})"); }},
        DamagedFile{"PlainJson", [] { return std::string(R"({"m_CoinNum":5})"); }}),
    [](const auto& a_info) { return std::string(a_info.param.m_Name); });

TEST_F(SaveFileTest, MissingOrEmptyFileGivesAFreshRecordWithNothingToKeep) {
  EXPECT_EQ(SaveData::Instance().ToJsonText(), SaveData().ToJsonText());
  EXPECT_FALSE(SaveData::IsSaveFile());
  SaveData::Reset();
  SaveData::LoadAtStart();
  // An empty file has no content worth keeping, so it counts as no save and the next save leaves
  // no .damaged copy.
  WriteSave("");
  SaveData::LoadAtStart();
  EXPECT_FALSE(SaveData::IsSaveFile());
  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_FALSE(fs::exists(SavePath().string() + ".damaged"));
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsMovedAsideNotReplaced) {
  // A folder in the file's place reads as nothing, even for a privileged user.
  fs::create_directory(SavePath());
  // The file inside shows afterwards that the folder was moved with its content and not emptied or
  // made anew.
  std::ofstream(SavePath() / "keep") << "x";
  EXPECT_FALSE(SaveData::IsSaveFile());
  SaveData::LoadAtStart();
  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_TRUE(fs::is_regular_file(SavePath()));
  EXPECT_TRUE(fs::is_regular_file(SavePath().string() + ".damaged/keep"));
}

// A folder has no second name, so it is moved by another road: that one must
// not replace a name already taken either, by a file or by a folder.
TEST_F(SaveFileTest, AFolderMovedAsideTakesTheNextFreeName) {
  fs::create_directory(SavePath());
  std::ofstream(SavePath() / "keep") << "x";
  // The first two names are taken, one by a file and one by a folder with something in it, so
  // .damaged.2 is the first free one.
  std::ofstream(SavePath().string() + ".damaged") << "first";
  fs::create_directory(SavePath().string() + ".damaged.1");
  std::ofstream(SavePath().string() + ".damaged.1/other") << "second";
  SaveData::LoadAtStart();
  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_TRUE(fs::is_regular_file(SavePath()));
  EXPECT_EQ(ReadFile(SavePath().string() + ".damaged"), "first");
  EXPECT_EQ(ReadFile(SavePath().string() + ".damaged.1/other"), "second");
  // The folder must not end up inside the one that already holds the name either.
  EXPECT_FALSE(fs::exists(SavePath().string() + ".damaged.1/keep"));
  EXPECT_EQ(ReadFile(SavePath().string() + ".damaged.2/keep"), "x");
}

// Missing elements are filled with zeros and 9 hearts become 5. Unlike a damaged file, a mended
// one still counts as a save, so the player goes on with it.
TEST_F(SaveFileTest, ShortArraysAreMendedAndTheFileStillCounts) {
  WriteSave(Seal(R"({"m_Upgrade":[4],"m_Reborn":[1,2],"m_TipsLook":[true,true],"m_PlayerLife":9})"));
  SaveData::LoadAtStart();
  const SaveData& record = SaveData::Instance();
  EXPECT_TRUE(SaveData::IsSaveFile());
  EXPECT_EQ(record.m_Upgrade, (std::array<int32_t, 7>{4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record.m_Reborn, (std::array<int32_t, 4>{1, 2, 0, 0}));
  EXPECT_TRUE(record.IsTipsLook(1));
  EXPECT_EQ(record.m_PlayerLife, 5);
  EXPECT_FALSE(m_Lines.empty());
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileAndIsReported) {
  SaveData::Instance().m_CoinNum = 1;
  ASSERT_TRUE(SaveData::Instance().Save());
  const std::string before = ReadFile(SavePath());

  // Where the new content would go is taken, as a full disk or a locked folder would.
  fs::create_directory(SavePath().string() + ".tmp");
  SaveData::Instance().m_CoinNum = 2;
  EXPECT_FALSE(SaveData::Instance().Save());
  EXPECT_EQ(ReadFile(SavePath()), before);
  EXPECT_FALSE(m_Errors.empty());

  fs::remove(SavePath().string() + ".tmp");
  // The record in memory still holds the 2 coins, so the next save writes them without the game
  // doing anything more.
  EXPECT_TRUE(SaveData::Instance().Save());
  SaveData::Reset();
  SaveData::LoadAtStart();
  EXPECT_EQ(SaveData::Instance().m_CoinNum, 2);
}

TEST_F(SaveFileTest, AFolderThatCannotBeMadeIsReported) {
  const fs::path blocker = m_Dir.path() / "file";
  std::ofstream(blocker) << "x";
  // No folder can be made below a regular file, whatever the user's rights.
  SaveLocation::SetDataDir(blocker / "data");
  EXPECT_FALSE(SaveData::Instance().Save());
  EXPECT_FALSE(m_Errors.empty());
}

TEST_F(SaveFileTest, FirstSaveCreatesTheDataFolder) {
  // Neither of the two levels exists yet, so the save has to create the whole path.
  SaveLocation::SetDataDir(m_Dir.path() / "a" / "b");
  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_TRUE(fs::is_regular_file(m_Dir.path() / "a" / "b" / "SaveData.json"));
}

// Puts the two environment variables back after the test, since they belong to the whole process
// and later tests may read them.
class SaveLocationDefault : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied because setenv may make the pointer from getenv invalid. An unset
      // variable is stored as nullopt, apart from an empty one, so that TearDown can unset it
      // again.
      m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : m_Saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

TEST_F(SaveLocationDefault, FollowsTheXdgDataFolder) {
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(SaveLocation::DefaultDataDir(), fs::path("/data/xdg/pelorix/pelorix"));
  // An empty XDG_DATA_HOME counts as unset, so the folder is built from HOME. HOME is set here
  // too, because the result would otherwise depend on who runs the test.
  setenv("XDG_DATA_HOME", "", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(SaveLocation::DefaultDataDir(), fs::path("/home/player/.local/share/pelorix/pelorix"));
  SaveLocation::SetDataDir("/elsewhere");
  EXPECT_EQ(SaveLocation::GetDataDir(), fs::path("/elsewhere"));
  // TearDown restores only the environment, so the test has to end its own override of the data
  // folder.
  SaveLocation::ResetDataDir();
  EXPECT_EQ(SaveLocation::GetDataDir(), SaveLocation::DefaultDataDir());
}

}  // namespace
