// The cost of a save point: producing the file content of a mid-game record,
// reading it back, and one whole save to disk with its flush and rename.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "save/EncryptUtil.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"

namespace {

// Builds the mid-game record that the benchmarks below share. The board loop fills 30 cells: since
// 37 and 99 have no common factor, the first values are all different and stay within 1 to 99 (i =
// 0 gives 1, i = 1 gives 38, i = 3 gives 13), while the second field cycles through 0 to 4.
SaveData TypicalRecord() {
  SaveData record;
  record.Init();
  record.m_NowStageLevel = 37;
  record.m_NowStageEnemy = 3;
  record.m_EnmeyHp = 182734;
  record.m_CoinNum = 48213377;
  record.m_RecodeTotalDamage = 9876543210;
  record.m_Upgrade = {120, 98, 77, 40, 12, 8, 2};
  record.m_Reborn = {12, 8, 10, 4};
  record.m_TipsLook.fill(true);
  SaveData::BlockInfo board;
  for (int32_t i = 0; i < 30; ++i) board.push_back(BlockParam{(i * 37) % 99 + 1, i % 5});
  record.m_BlockInfo = board;
  return record;
}

// The record and the cipher are made before the loop, so an iteration times only writing the JSON
// text and sealing it.
void BM_SaveContent(benchmark::State& a_state) {
  const SaveData record = TypicalRecord();
  const auto aes = EncryptUtil::GameAes();
  for (auto _ : a_state) {
    std::string content = EncryptUtil::EncriyptCRC(record.ToJsonText(), aes);
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_SaveContent);

// The content is sealed once outside the loop. Unwrapping with value() makes a failed decryption
// throw instead of timing an early exit.
void BM_LoadContent(benchmark::State& a_state) {
  const auto aes = EncryptUtil::GameAes();
  const std::string content = EncryptUtil::EncriyptCRC(TypicalRecord().ToJsonText(), aes);
  for (auto _ : a_state) {
    auto record = SaveData::FromJsonText(EncryptUtil::DecryptCRC(content, aes).value());
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_LoadContent);

// The random folder name makes a clash between two runs unlikely. The data folder is set before
// the shared record is filled and saved, and put back before the files are deleted.
void BM_SaveToDisk(benchmark::State& a_state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pelorix-bench-" + std::to_string(std::random_device()()));
  SaveLocation::SetDataDir(dir);
  SaveData::Reset();
  SaveData::Instance() = TypicalRecord();
  for (auto _ : a_state) benchmark::DoNotOptimize(SaveData::Instance().Save());
  SaveData::Reset();
  SaveLocation::ResetDataDir();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
