// Filling the dialog record and reading the user's choice back from it.
#include "commands/com_dlg.h"

#include <algorithm>

#include "runtime/text.h"

namespace trevlin::commands {

namespace {

constexpr char kNul = '\0';
constexpr std::size_t kMaxProposedName = 260;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The first n characters of text, never splitting one.
std::string_view FirstCharacters(std::string_view text, std::size_t n) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if (!IsContinuationByte(text[end]) && seen++ == n) break;
  }
  return text.substr(0, end);
}

std::string UpToNul(std::string_view text) {
  return std::string(text.substr(0, text.find(kNul)));
}

}  // namespace

ComDlg::ComDlg(host::System& system) : system_(system) {
  record_.flags = host::OFN_EXPLORER | host::OFN_LONGNAMES | host::OFN_HIDEREADONLY;
}

void ComDlg::FlagSet(int32_t flag, bool on) {
  if (on) {
    record_.flags |= flag;
  } else {
    record_.flags &= ~flag;
  }
}

void ComDlg::SetFilter(std::string_view vFilter) {
  std::string filter(vFilter);
  std::replace(filter.begin(), filter.end(), '|', kNul);
  filter += kNul;
  record_.filter = std::move(filter);
}

void ComDlg::SetFilter(const std::vector<std::string>& vFilter) {
  std::string joined;
  for (std::size_t i = 0; i < vFilter.size(); ++i) {
    if (i > 0) joined += kNul;
    joined += vFilter[i];
  }
  SetFilter(joined);
}

std::string ComDlg::Filter() const {
  if (record_.filterIndex <= 0) return {};
  const std::vector<std::string> parts = Split(record_.filter, std::string_view(&kNul, 1));
  const auto at = static_cast<std::size_t>(record_.filterIndex - 1) * 2;
  if (at + 1 >= parts.size()) return {};
  return parts[at] + "|" + parts[at + 1];
}

void ComDlg::SetFileName(std::string_view sFileName) {
  if (CharacterCount(sFileName) > kMaxProposedName) return;
  proposedName_ = sFileName;
}

void ComDlg::SetExtension(std::string_view sDefExt) {
  std::string extension(sDefExt);
  extension.erase(std::remove(extension.begin(), extension.end(), '.'), extension.end());
  record_.defExt = FoldCase(FirstCharacters(extension, 3));
}

bool ComDlg::ShowSave() {
  FlagSet(host::OFN_ALLOWMULTISELECT, false);
  FlagSet(host::OFN_PATHMUSTEXIST | host::OFN_OVERWRITEPROMPT, true);
  return DialogShow(false);
}

bool ComDlg::DialogShow(bool open) {
  record_.owner = system_.GetActiveWindow();
  if (record_.flags & host::OFN_READONLY) FlagSet(host::OFN_HIDEREADONLY, false);
  record_.maxFile =
      (record_.flags & host::OFN_ALLOWMULTISELECT) ? kMaxFileMultiple : kMaxFileSingle;
  record_.file = proposedName_;
  const auto bufferLength = static_cast<std::size_t>(record_.maxFile - 1);
  if (CharacterCount(record_.file) < bufferLength) {
    record_.file.append(bufferLength - CharacterCount(record_.file), kNul);
  }
  record_.maxFileTitle = kMaxFileTitle;
  record_.fileTitle.assign(kMaxFileTitle - 1, kNul);

  const bool chosen = open ? system_.GetOpenFileName(record_) : system_.GetSaveFileName(record_);
  if (!chosen) return false;

  const std::string buffer = record_.file + kNul;
  const std::size_t pair = buffer.find(std::string_view("\0\0", 2));
  if (pair == std::string::npos) return true;

  fileName_ = buffer.substr(0, pair);
  fileTitle_ = UpToNul(record_.fileTitle);
  const auto offset = static_cast<std::size_t>(std::max(record_.fileOffset, 0));
  directory_ = fileName_.substr(0, offset > 0 ? std::min(offset - 1, fileName_.size()) : 0);
  if (record_.fileExtension != 0) {
    extension_ = fileName_.substr(
        std::min(static_cast<std::size_t>(record_.fileExtension), fileName_.size()));
  }
  if (!fileTitle_.empty()) {
    fileTitles_.Add(fileName_.substr(std::min(offset, fileName_.size())));
    fileNames_.Add(fileName_);
  } else {
    const std::vector<std::string> parts = Split(fileName_, std::string_view(&kNul, 1));
    if (parts.size() > 1) {
      if (directory_.size() == 3) directory_.pop_back();
      for (std::size_t i = 1; i < parts.size(); ++i) {
        fileTitles_.Add(parts[i]);
        fileNames_.Add(parts[i].find('\\') != std::string::npos ? parts[i]
                                                                : directory_ + "\\" + parts[i]);
      }
      fileName_.clear();
    }
  }
  if (directory_.size() == 2) directory_ += "\\";
  return true;
}

}  // namespace trevlin::commands
