// ComDlg: the system's open and save file dialogs, with their flags, filter list, start
// directory, default extension and proposed name, and the choice read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/file_dialog_flags.h"
#include "host/system.h"
#include "runtime/collection.h"

namespace trevlin::commands {

// The members catch nothing: a failing dialog call goes to the caller.
class ComDlg {
 public:
  static constexpr int32_t kMaxFileSingle = 261;
  static constexpr int32_t kMaxFileMultiple = 13001;
  static constexpr int32_t kMaxFileTitle = 261;

  explicit ComDlg(host::System& system);

  void AllowMultiSelect(bool bFlag) { FlagSet(host::OFN_ALLOWMULTISELECT, bFlag); }
  void DialogTitle(std::string_view sCaption) { record_.title = sCaption; }
  // "|" separates descriptions and patterns, as NUL does; the list gets its final NUL here.
  void SetFilter(std::string_view vFilter);
  void SetFilter(const std::vector<std::string>& vFilter);
  // The selected pair as description "|" pattern; empty while FilterIndex is 0.
  std::string Filter() const;
  int32_t FilterIndex() const { return record_.filterIndex; }
  void SetFilterIndex(int32_t nIndex) { record_.filterIndex = nIndex; }
  void RestoreCurDir(bool bFlag) { FlagSet(host::OFN_NOCHANGEDIR, bFlag); }
  void ExistFlags(int32_t nFlags) { record_.flags |= nFlags; }
  void CheckBoxVisible(bool bFlag) { FlagSet(host::OFN_HIDEREADONLY, !bFlag); }
  bool CheckBoxSelected() const { return (record_.flags & host::OFN_READONLY) != 0; }
  void SetCheckBoxSelected(bool bFlag) { FlagSet(host::OFN_READONLY, bFlag); }
  // A proposed name longer than 260 characters is ignored, keeping the previous one.
  void SetFileName(std::string_view sFileName);
  const std::string& FileName() const { return fileName_; }
  const Collection<std::string>& FileNames() const { return fileNames_; }
  const Collection<std::string>& FileTitles() const { return fileTitles_; }
  const std::string& FileTitle() const { return fileTitle_; }
  void SetDirectory(std::string_view sInitDir) { record_.initialDir = sInitDir; }
  const std::string& Directory() const { return directory_; }
  // Every "." removed, then the first three characters in lower case.
  void SetExtension(std::string_view sDefExt);
  const std::string& Extension() const { return extension_; }

  bool ShowOpen() { return DialogShow(true); }
  bool ShowSave();

  // The record as it stands, for tests of what reaches the dialog.
  const host::OpenFileName& Record() const { return record_; }

 private:
  bool DialogShow(bool open);
  void FlagSet(int32_t flag, bool on);

  host::System& system_;
  host::OpenFileName record_;
  std::string proposedName_;
  Collection<std::string> fileTitles_;
  Collection<std::string> fileNames_;
  std::string fileName_;
  std::string fileTitle_;
  std::string directory_;
  std::string extension_;
};

}  // namespace trevlin::commands
