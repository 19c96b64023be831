/*
 * Turns a command line into one of three jobs on a save file: print its stored JSON, print the
 * record a game would start from, or build new save content from JSON on standard input. Run
 * parses the arguments, points SaveLocation at the given folder, then hands over to the job, so
 * default paths must not be worked out earlier. Both ways of encoding share SaveContent, and file
 * output goes through Write. Results go to a_out, reasons to a_err, and the return value is the
 * process's exit status.
 */
#include "save/SaveTool.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "core/Version.h"
#include "save/DataFolderLock.h"
#include "save/EncryptUtil.h"
#include "save/SaveData.h"
#include "save/SaveFile.h"
#include "save/SaveLocation.h"

namespace {

constexpr const char* kTool = "pelorix-save: ";

// An unset optional means the argument was not given; Run puts the defaults in, not Parse.
struct Arguments {
  std::string m_Command;
  std::optional<std::string> m_File;
  std::optional<std::string> m_Out;
  std::optional<std::string> m_DataDir;
  bool m_Help = false;
  bool m_Version = false;
};

// Nothing, with a_error naming what is wrong, when the arguments do not form
// a command line the tool understands.
std::optional<Arguments> Parse(std::span<const std::string> a_args, std::string& a_error) {
  Arguments args;
  // Help and version are looked for before anything else, so they work on a line that would
  // otherwise be refused: "--data-dir --help" shows the help instead of taking "--help" as the
  // folder.
  for (const std::string& arg : a_args) {
    if (arg == "--help" || arg == "-h") args.m_Help = true;
    if (arg == "--version") args.m_Version = true;
  }
  if (args.m_Help || args.m_Version) return args;
  for (size_t i = 0; i < a_args.size(); ++i) {
    const std::string& arg = a_args[i];
    if (arg == "--data-dir" || arg == "--out") {
      // The next argument is taken as the value whatever it looks like. Empty values are refused
      // here because Encode reads an empty path as standard output.
      if (i + 1 >= a_args.size() || a_args[i + 1].empty()) {
        a_error = arg + " needs a value";
        return std::nullopt;
      }
      (arg == "--out" ? args.m_Out : args.m_DataDir) = a_args[++i];
    } else if (arg.starts_with("-") && arg != "-") {
      a_error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    } else if (args.m_Command.empty()) {
      args.m_Command = arg;
    } else if (!args.m_File) {
      args.m_File = arg;
    } else {
      a_error = "one file at most, not also \"" + arg + "\"";
      return std::nullopt;
    }
  }
  const bool takesFile = args.m_Command == "decode" || args.m_Command == "load";
  const bool isEncode = args.m_Command == "encode";
  // One message at most is set, the command's own fault before a misused option: "foo --out x" is
  // told that foo is unknown.
  if (args.m_Command.empty()) a_error = "no command given";
  else if (!takesFile && !isEncode) a_error = "unknown command \"" + args.m_Command + "\"";
  else if (takesFile && args.m_Out) a_error = "--out only goes with encode";
  else if (isEncode && args.m_File) a_error = "encode reads standard input, not \"" + *args.m_File + "\"";
  // a_error doubles as the failure flag, so the caller must pass it in empty.
  if (!a_error.empty()) return std::nullopt;
  return args;
}

std::string DefaultFile() { return SaveData::GetFileName(); }

// The file content the game would write for a record's JSON text, the
// repairs told on a_err; nothing when the text is no record.
std::optional<std::string> SaveContent(std::string_view a_json, std::ostream& a_err) {
  std::string why;
  std::vector<std::string> repairs;
  const std::optional<SaveData> record = SaveData::FromJsonText(a_json, &why, &repairs);
  if (!record) {
    a_err << kTool << "cannot read the record: " << why << "\n";
    return std::nullopt;
  }
  for (const std::string& repair : repairs) a_err << kTool << "repaired " << repair << "\n";
  // The record is written out afresh instead of passing a_json on, so the repairs told above are
  // in the encoded content.
  return EncryptUtil::EncriyptCRC(record->ToJsonText(), EncryptUtil::GameAes());
}

int Write(const std::string& a_path, const std::string& a_content, std::ostream& a_err) {
  std::string error;
  if (SaveFile::Replace(a_path, a_content, &error)) return SaveTool::kExitOk;
  a_err << kTool << error << "\n";
  return SaveTool::kExitFailed;
}

}  // namespace

void SaveTool::Usage(std::ostream& a_out) {
  a_out << "usage: pelorix-save [--data-dir DIR] decode [FILE]\n"
           "       pelorix-save [--data-dir DIR] load [FILE]\n"
           "       pelorix-save [--data-dir DIR] encode [--out FILE] < record.json\n"
           "\n"
           "  decode   print the JSON text stored in a save file; exit 1 when the file is damaged\n"
           "  load     print the record the game would start with from a save file, after\n"
           "           every fallback and repair (reasons on standard error)\n"
           "  encode   read a record's JSON text from standard input and write the save file\n"
           "           content the game would write: to --out FILE, else to DIR/SaveData.json\n"
           "           when --data-dir is given (refused while a game plays from DIR; the\n"
           "           save it replaces is kept as SaveData.json.orig), else to standard output\n"
           "\n"
           "  --data-dir DIR  the game's data folder; FILE defaults to DIR/SaveData.json\n"
           "                  (without it, the player's own data folder)\n"
           "  --help          this text\n"
           "  --version       the tool's version\n"
           "\n"
           "exit status: 0 done, 1 the file could not be read, decoded or written, or a game\n"
           "  plays from the data folder,\n"
           "  2 a command line the tool does not take\n";
}

int SaveTool::Decode(const std::string& a_path, std::ostream& a_out, std::ostream& a_err) {
  const std::optional<std::string> content = SaveFile::Read(a_path);
  if (!content) {
    a_err << kTool << "cannot read " << a_path << "\n";
    return kExitFailed;
  }
  std::string why;
  // Unlike Load, this has no fallback: a file that fails to decrypt or check prints no JSON and
  // gives kExitFailed.
  const std::optional<std::string> json = EncryptUtil::DecryptCRC(*content, EncryptUtil::GameAes(), &why);
  if (!json) {
    a_err << kTool << a_path << ": " << why << "\n";
    return kExitFailed;
  }
  a_out << *json << "\n";
  return kExitOk;
}

int SaveTool::Load(const std::string& a_path, std::ostream& a_out, std::ostream& a_err) {
  SaveData::LoadResult loaded = SaveData::LoadFile(a_path);
  for (const std::string& repair : loaded.m_Repairs) a_err << kTool << "repaired " << repair << "\n";
  // A file that gave no record is no failure here: the reason goes to a_err, the fresh record is
  // printed and the status stays kExitOk.
  if (!loaded.m_FromFile) {
    a_err << kTool << "fresh record: " << loaded.m_Why << "\n";
  } else if (!loaded.m_Record.LoadCheck()) {
    // The game starts a new game over a record of another layout version.
    a_err << kTool << "new game: saved version " << loaded.m_Record.m_SaveVersion << " is not "
          << SaveData::kSaveVersion << "\n";
    // Comes after the message, which must print the version as it was loaded.
    loaded.m_Record.Init();
  }
  a_out << loaded.m_Record.ToJsonText() << "\n";
  return kExitOk;
}

int SaveTool::Encode(std::string_view a_json, const std::string& a_path, std::ostream& a_out, std::ostream& a_err) {
  const std::optional<std::string> content = SaveContent(a_json, a_err);
  if (!content) return kExitFailed;
  if (a_path.empty()) {
    // No newline is added, unlike in Decode and Load, as these bytes are the save file's exact
    // content.
    a_out << *content;
    return kExitOk;
  }
  return Write(a_path, *content, a_err);
}

int SaveTool::EncodeIntoDataDir(std::string_view a_json, const std::string& a_dir, std::ostream& a_err) {
  // A game playing from the folder would write its own save over this one,
  // or have its save replaced under it: the folder is the tool's while it writes.
  std::error_code ec;
  std::filesystem::create_directories(a_dir, ec);
  std::string error;
  // Held until the function returns, so keeping the old save and writing the new one both happen
  // under the lock.
  const std::unique_ptr<DataFolderLock> lock = DataFolderLock::Take(a_dir, error);
  if (!lock) {
    a_err << kTool << error << "\n";
    return kExitFailed;
  }
  // Converted before the old save is touched: text that is no record leaves the folder's save as
  // it was, with no needless kept copy.
  const std::optional<std::string> content = SaveContent(a_json, a_err);
  if (!content) return kExitFailed;
  // The save it replaces is kept, as the game keeps one it mends.
  const std::string path = DefaultFile();
  // The path comes from DefaultFile, not a_dir, so a_dir must already be the data folder, as Run
  // makes it. Passing false copies instead of moving, so the old save stays in place if the write
  // then fails.
  const std::optional<std::filesystem::path> kept =
      SaveFile::KeepAside(path, SaveData::kRepairedSuffix, false, &error);
  // Nothing kept with an empty error means there was no save yet, and the write goes on.
  if (!kept && !error.empty()) {
    a_err << kTool << "did not replace " << path << ": " << error << "\n";
    return kExitFailed;
  }
  const int exit = Write(path, *content, a_err);
  if (kept) a_err << kTool << "the save it replaced is kept as " << kept->string() << "\n";
  return exit;
}

int SaveTool::Run(std::span<const std::string> a_args, std::istream& a_in, std::ostream& a_out,
                  std::ostream& a_err) {
  std::string error;
  const std::optional<Arguments> args = Parse(a_args, error);
  if (!args) {
    a_err << kTool << error << "\n";
    Usage(a_err);
    return kExitUsage;
  }
  // Version is tested first, so it wins when both flags are given.
  if (args->m_Version) {
    a_out << "pelorix-save " << Version::Text() << "\n";
    return kExitOk;
  }
  if (args->m_Help) {
    Usage(a_out);
    return kExitOk;
  }
  if (args->m_DataDir) SaveLocation::SetDataDir(*args->m_DataDir);
  if (args->m_Command == "decode") return Decode(args->m_File.value_or(DefaultFile()), a_out, a_err);
  if (args->m_Command == "load") return Load(args->m_File.value_or(DefaultFile()), a_out, a_err);
  // Only encode gets this far, since Parse lets no other command through; decode and load never
  // wait on standard input.
  const std::string json((std::istreambuf_iterator<char>(a_in)), std::istreambuf_iterator<char>());
  // With both options, --out wins: the content goes to that file without the folder lock or a kept
  // copy. With neither, the empty path below selects standard output.
  if (args->m_DataDir && !args->m_Out) return EncodeIntoDataDir(json, *args->m_DataDir, a_err);
  return Encode(json, args->m_Out.value_or(std::string()), a_out, a_err);
}
