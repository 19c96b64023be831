#pragma once
// The commands of the pelorix-save tool, which inspects and writes save files.
// They live in the library so the tool's main stays a single call and the
// commands can be exercised without a process.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

class SaveTool {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitFailed = 1;
  static constexpr int kExitUsage = 2;

  // a_args excludes the program name.
  static int Run(std::span<const std::string> a_args, std::istream& a_in, std::ostream& a_out,
                 std::ostream& a_err);

  // Prints the stored JSON text of a save file.
  static int Decode(const std::string& a_path, std::ostream& a_out, std::ostream& a_err);
  // Prints the record the game would start with from a save file.
  static int Load(const std::string& a_path, std::ostream& a_out, std::ostream& a_err);
  // Reads a record's JSON text and writes its save file content to a_path, or to
  // a_out when a_path is empty.
  static int Encode(std::string_view a_json, const std::string& a_path, std::ostream& a_out, std::ostream& a_err);

  // Encode into the data folder a_dir, as the game's own save: refused while
  // a game holds the folder, and the save it replaces is kept as .orig.
  static int EncodeIntoDataDir(std::string_view a_json, const std::string& a_dir, std::ostream& a_err);

  static void Usage(std::ostream& a_out);
};
