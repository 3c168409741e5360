// The simulated system's file services over the real file system, with the editor's errors.
#include <string>
#include <system_error>

#include "runtime/error.h"
#include "sim/system/sim_system.h"
#include "sim/vba_names.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kType = "System";

bool Refused(const std::error_code& ec) {
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
         ec == std::errc::read_only_file_system;
}

// A failed file-system call: 70 when the system refused it, else 75.
[[noreturn]] void RaiseFailure(const std::error_code& ec, const fs::path& path) {
  Raise(Refused(ec) ? err::kPermissionDenied : err::kPathFileAccess, kSystemSource,
        PathToUtf8(path) + ": " + ec.message());
}

[[noreturn]] void RaiseFor(int32_t number, const fs::path& path) {
  Raise(number, kSystemSource, std::string(StandardDescription(number)) + ": " + PathToUtf8(path));
}

bool IsDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The folder that holds path; "." for a bare name, which Resolve never gives.
fs::path Folder(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

fs::path SimSystem::Resolve(std::string_view path) const {
  const fs::path given = PathFromUtf8(path);
  if (given.is_absolute()) return given;
  return PathFromUtf8(currentDirectory_) / given;
}

bool SimSystem::FileExists(std::string_view path) {
  faults_.Check(kType, "FileExists");
  if (path.empty()) return false;
  const fs::path file = Resolve(path);
  return Exists(file) && !IsDirectory(file);
}

void SimSystem::DeleteFile(std::string_view path) {
  faults_.Check(kType, "DeleteFile");
  const fs::path file = Resolve(path);
  if (!Exists(file))
    RaiseFor(IsDirectory(Folder(file)) ? err::kFileNotFound : err::kPathNotFound, file);
  if (IsDirectory(file)) RaiseFor(err::kPathFileAccess, file);
  std::error_code ec;
  fs::remove(file, ec);
  if (ec) RaiseFailure(ec, file);
}

std::string SimSystem::CreateTemporaryDirectory(std::string_view parent) {
  faults_.Check(kType, "CreateTemporaryDirectory");
  const fs::path folder = Resolve(parent);
  if (!IsDirectory(folder)) RaiseFor(err::kPathNotFound, folder);
  constexpr int kMaxTries = 10000;
  for (int n = 1; n <= kMaxTries; ++n) {
    const fs::path candidate = folder / ("Trevlin" + std::to_string(n) + ".tmp");
    std::error_code ec;
    if (fs::create_directory(candidate, ec)) return PathToUtf8(candidate);
    if (ec) RaiseFailure(ec, candidate);
  }
  RaiseFor(err::kPathFileAccess, folder);
}

void SimSystem::MoveFile(std::string_view from, std::string_view to) {
  faults_.Check(kType, "MoveFile");
  const fs::path source = Resolve(from);
  const fs::path target = Resolve(to);
  if (!Exists(source) || IsDirectory(source)) RaiseFor(err::kFileNotFound, source);
  if (IsDirectory(target)) RaiseFor(err::kPathFileAccess, target);
  if (!IsDirectory(Folder(target))) RaiseFor(err::kPathNotFound, target);
  std::error_code ec;
  fs::rename(source, target, ec);
  if (ec == std::errc::cross_device_link) {
    ec.clear();
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::remove(source, ec);
  }
  if (ec) RaiseFailure(ec, source);
}

void SimSystem::RemoveDirectory(std::string_view path) {
  faults_.Check(kType, "RemoveDirectory");
  const fs::path folder = Resolve(path);
  if (!Exists(folder)) RaiseFor(err::kPathNotFound, folder);
  if (!IsDirectory(folder)) RaiseFor(err::kPathFileAccess, folder);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (ec) RaiseFailure(ec, folder);
}

}  // namespace trevlin::sim
