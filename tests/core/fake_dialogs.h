// A fake of the system's services for the file dialog's tests: the open and save dialogs answer
// from a script and keep every record as it reached them; the other services are not used.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system.h"
#include "runtime/error.h"

namespace trevlin::testing {

// The dialogs write into the record's buffers as the common dialog does: over the start of the
// buffer they were given, the rest left as it was.
class FakeDialogs : public host::System {
 public:
  struct Answer {
    bool confirmed = true;
    std::string file;  // written with its NULs
    int32_t fileOffset = 0;
    int32_t fileExtension = 0;
    std::string fileTitle;  // written followed by a NUL
    int32_t filterIndex = 0;
    std::optional<int32_t> flags;  // the flags the dialog hands back, when it changes them
  };
  static constexpr host::WindowHandle kActive = 0x2A;

  std::deque<Answer> answers;
  std::vector<host::OpenFileName> shown;
  std::vector<bool> saves;

  bool GetOpenFileName(host::OpenFileName& record) override { return Show(record, false); }
  bool GetSaveFileName(host::OpenFileName& record) override { return Show(record, true); }
  host::WindowHandle GetActiveWindow() override { return kActive; }

  int32_t MsgBox(std::string_view, int32_t, std::string_view) override { Unused(); }
  void ClipboardClear() override { Unused(); }
  host::ClipboardContents ClipboardSave() override { Unused(); }
  void ClipboardRestore(const host::ClipboardContents&) override { Unused(); }
  std::string LoadResString(int32_t) override { Unused(); }
  void SetRedraw(host::WindowHandle, bool) override { Unused(); }
  std::string CurrentDirectory() override { Unused(); }
  bool FileExists(std::string_view) override { Unused(); }
  void DeleteFile(std::string_view) override { Unused(); }
  std::string CreateTemporaryDirectory(std::string_view) override { Unused(); }
  void MoveFile(std::string_view, std::string_view) override { Unused(); }
  void RemoveDirectory(std::string_view) override { Unused(); }
  void DoEvents() override { Unused(); }
  Ref<host::Timer> CreateTimer() override { Unused(); }
  Ref<host::Screen> Screen() override { Unused(); }

 private:
  [[noreturn]] static void Unused() {
    Raise(err::kInvalidCall, "FakeDialogs", "The file dialog class uses no other service");
  }
  static void WriteOver(std::string& buffer, std::string_view text) {
    EXPECT_LE(text.size(), buffer.size()) << "the dialog's buffer is too small";
    buffer.replace(0, std::min(text.size(), buffer.size()), text.substr(0, buffer.size()));
  }
  bool Show(host::OpenFileName& record, bool save) {
    shown.push_back(record);
    saves.push_back(save);
    EXPECT_FALSE(answers.empty()) << "no answer scripted";
    if (answers.empty()) return false;
    const Answer answer = answers.front();
    answers.pop_front();
    if (!answer.confirmed) return false;
    WriteOver(record.file, answer.file);
    WriteOver(record.fileTitle, answer.fileTitle + '\0');
    record.fileOffset = answer.fileOffset;
    record.fileExtension = answer.fileExtension;
    if (answer.filterIndex != 0) record.filterIndex = answer.filterIndex;
    if (answer.flags) record.flags = *answer.flags;
    return true;
  }
};

// The answer of a dialog where the user chose one file.
inline FakeDialogs::Answer Single(std::string_view path) {
  const auto name = path.find_last_of('\\') + 1;
  const auto dot = path.find_last_of('.');
  FakeDialogs::Answer answer;
  answer.file = std::string(path) + '\0';
  answer.fileOffset = static_cast<int32_t>(name);
  answer.fileExtension =
      static_cast<int32_t>(dot == std::string_view::npos ? path.size() : dot + 1);
  answer.fileTitle = std::string(path.substr(name));
  return answer;
}

}  // namespace trevlin::testing
