// The simulated open and save dialogs: the scripted user's choice, checked and written into the
// record as the common dialog writes it.
#include <optional>
#include <string>
#include <vector>

#include "host/file_dialog_flags.h"
#include "runtime/text_utf8.h"
#include "sim/system/sim_system.h"
#include "sim/vba_names.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kType = "System";
constexpr char kNul = '\0';

std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find(kNul)));
}

// Where the name starts: after the last separator of either kind.
std::size_t NameStart(std::string_view path) {
  const std::size_t last = path.find_last_of("/\\");
  return last == std::string_view::npos ? 0 : last + 1;
}

// The length of text in the dialog's own characters (UTF-16 code units), which maxFile counts.
std::size_t DialogLength(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Char c = utf8::Decode(text, pos);
    units += (c.value >= 0x10000 && c.value < utf8::kInvalidByteBase) ? 2 : 1;
    pos += c.length;
  }
  return units;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

struct Choice {
  std::string folder;              // without a final separator
  std::vector<std::string> names;  // one, or several of a multiple selection
  std::vector<std::string> paths;  // folder joined with each name
};

}  // namespace

bool SimSystem::GetOpenFileName(host::OpenFileName& record) {
  faults_.Check(kType, "GetOpenFileName");
  return ShowFileDialog(record, false);
}

bool SimSystem::GetSaveFileName(host::OpenFileName& record) {
  faults_.Check(kType, "GetSaveFileName");
  return ShowFileDialog(record, true);
}

// The dialog stays open while it refuses a choice (a folder or file that is not there, a file
// not to be replaced), as the real one does, and takes the user's next choice.
bool SimSystem::ShowFileDialog(host::OpenFileName& record, bool save) {
  const std::string shownTitle = !record.title.empty() ? record.title : (save ? "Save As" : "Open");
  user_.OpenDialog(ScriptedUser::DialogRecord{save,
                                              record.title,
                                              record.filter,
                                              record.initialDir,
                                              UpToNul(record.file),
                                              record.defExt,
                                              record.flags,
                                              {},
                                              false});
  const bool multiple = !save && (record.flags & host::OFN_ALLOWMULTISELECT);
  const bool explorer = record.flags & host::OFN_EXPLORER;
  const std::string base = record.initialDir.empty() ? currentDirectory_ : record.initialDir;
  const auto cancel = [&] {
    user_.CloseDialog({}, false);
    return false;
  };

  for (;;) {
    std::optional<std::vector<std::string>> picked = user_.NextChoice();
    if (!picked) return cancel();
    const std::vector<std::string> given = std::move(*picked);
    const std::string dialogName = (save ? "save dialog " : "open dialog ") + Quoted(shownTitle);
    if (given.empty() || (given.size() > 1 && !multiple)) {
      user_.Refuse(dialogName + " takes " + (multiple ? "one or more files" : "one file") +
                   ", the script chose " + std::to_string(given.size()));
      return cancel();
    }

    Choice choice;
    bool oneFolder = true;
    for (const std::string& file : given) {
      std::string path =
          PathToUtf8(PathFromUtf8(file).is_absolute() ? PathFromUtf8(file)
                                                      : PathFromUtf8(base) / PathFromUtf8(file));
      std::string name = path.substr(NameStart(path));
      if (!record.defExt.empty() && name.find('.') == std::string::npos) {
        name += "." + record.defExt;
        path += "." + record.defExt;
      }
      std::string folder = path.substr(0, NameStart(path));
      // The folder without its final separator, except a root ("/", "C:\\").
      if (folder.size() > 1 && folder[folder.size() - 2] != ':') folder.pop_back();
      if (choice.paths.empty()) choice.folder = folder;
      oneFolder = oneFolder && folder == choice.folder;
      choice.names.push_back(std::move(name));
      choice.paths.push_back(std::move(path));
    }
    if (!oneFolder) {
      user_.Refuse(dialogName + ": the chosen files are not in one folder");
      return cancel();
    }

    const bool mustExist = !save && (record.flags & host::OFN_FILEMUSTEXIST);
    bool refused = false;
    for (std::size_t i = 0; i < choice.paths.size() && !refused; ++i) {
      const fs::path file = PathFromUtf8(choice.paths[i]);
      std::error_code ec;
      if (((record.flags & host::OFN_PATHMUSTEXIST) != 0 || mustExist) &&
          !fs::is_directory(PathFromUtf8(choice.folder), ec)) {
        user_.Acknowledge(choice.paths[i] + "\nPath does not exist.\nCheck the path and try again.",
                          host::vbExclamation, shownTitle);
        refused = true;
      } else if (mustExist && !fs::is_regular_file(file, ec)) {
        user_.Acknowledge(choice.names[i] + "\nFile not found.\nCheck the file name and try again.",
                          host::vbExclamation, shownTitle);
        refused = true;
      } else if (save && (record.flags & host::OFN_OVERWRITEPROMPT) && fs::exists(file, ec)) {
        const int32_t answer =
            user_.AnswerBox(choice.names[i] + " already exists.\nDo you want to replace it?",
                            host::vbYesNo | host::vbExclamation, "Confirm Save As");
        // A box left unanswered leaves the whole dialog: it has been recorded once already.
        if (answer == host::vbCancel) return cancel();
        refused = answer != host::vbYes;
      }
    }
    if (refused) continue;

    std::string content;
    const bool several = choice.paths.size() > 1;
    if (several) {
      content = choice.folder;
      for (const std::string& name : choice.names) content += (explorer ? kNul : ' ') + name;
      record.fileOffset = static_cast<int32_t>(choice.folder.size() + 1);
      record.fileExtension = 0;
      record.fileTitle.clear();
    } else {
      const std::string& path = choice.paths.front();
      const std::string& name = choice.names.front();
      content = path;
      record.fileOffset = static_cast<int32_t>(NameStart(path));
      const std::size_t dot = name.rfind('.');
      if (dot == std::string::npos) {
        record.fileExtension = static_cast<int32_t>(path.size());  // the terminating NUL
      } else if (dot + 1 == name.size()) {
        record.fileExtension = 0;  // a name ending in "."
      } else {
        record.fileExtension = static_cast<int32_t>(NameStart(path) + dot + 1);
      }
      record.fileTitle = name;
    }
    content += kNul;
    if (several && explorer) content += kNul;
    if (record.maxFile > 0 && DialogLength(content) > static_cast<std::size_t>(record.maxFile)) {
      user_.Refuse(dialogName + ": the file buffer of " + std::to_string(record.maxFile) +
                   " characters is too small for " + Quoted(choice.paths.front()));
      return cancel();
    }
    while (DialogLength(content) + 1 < static_cast<std::size_t>(record.maxFile)) content += kNul;
    record.file = std::move(content);
    if (!record.filter.empty() && record.filterIndex < 1) record.filterIndex = 1;
    user_.CloseDialog(choice.paths, true);
    return true;
  }
}

}  // namespace trevlin::sim
