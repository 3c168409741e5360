// Project keys and texts, read from the host with every failure counting as an empty string.
#include "tree/project_identity.h"

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_identity.h"

namespace trevlin::tree {

namespace {

std::string NameOf(const Ref<host::VBProject>& project) {
  std::string name;
  base::Try([&] { name = project->Name(); });
  return name;
}

std::string FileNameOf(const Ref<host::VBProject>& project) {
  std::string file;
  base::Try([&] { file = project->FileName(); });
  return file;
}

}  // namespace

std::string ProjectKeyGet(const Ref<host::VBProject>& project) {
  return ProjectKey(NameOf(project), FileNameOf(project));
}

std::string ProjectTextGet(const Ref<host::VBProject>& project) {
  std::string text = NameOf(project);
  const std::string file = FileNameOf(project);
  if (file.empty()) return text;
  const auto slash = file.rfind('\\');
  text += " (";
  text += slash == std::string::npos ? file : file.substr(slash + 1);
  text += ")";
  return text;
}

bool IsTempProject(const Ref<host::VBProject>& project) {
  bool temp = false;
  base::SilentLeave([&] {
    const std::string file = project->FileName();
    temp = file.size() >= 4 &&
           EqualsIgnoreCase(std::string_view(file).substr(file.size() - 4), ".tmp");
  });
  return temp;
}

bool IsShownProject(const Ref<host::VBProject>& project) {
  return !IsTempProject(project) && project->Protection() != host::vbext_pp_locked;
}

}  // namespace trevlin::tree
