// Import and export of component files, and the two menu commands that run them.
#include "commands/import_export.h"

#include <optional>
#include <string>
#include <vector>

#include "base/error_handling.h"
#include "commands/com_dlg.h"

namespace trevlin::commands {

using base::ReportingScope;

namespace {

constexpr std::string_view kAllFiles = "All Files (*.*)";

std::string FilterPairs(std::initializer_list<std::string_view> strings) {
  std::string filter;
  for (std::string_view s : strings) {
    filter += s;
    filter += '\0';
  }
  return filter;
}

struct FileKind {
  std::string_view description;
  std::string_view pattern;
  std::string_view extension;
};

// The file kind of a component type; nothing for a type that has none.
std::optional<FileKind> FileKindOf(int32_t type) {
  switch (type) {
    case host::vbext_ct_StdModule:
      return FileKind{"Basic Files (*.bas)", "*.bas", "bas"};
    case host::vbext_ct_ClassModule:
    case host::vbext_ct_Document:
      return FileKind{"Class Files (*.cls)", "*.cls", "cls"};
    case host::vbext_ct_MSForm:
    case host::vbext_ct_VBForm:
    case host::vbext_ct_VBMDIForm:
      return FileKind{"Form Files (*.frm)", "*.frm", "frm"};
    case host::vbext_ct_ActiveXDesigner:
      return FileKind{"Designer Files (*.dsr)", "*.dsr", "dsr"};
    default:
      return std::nullopt;
  }
}

// Path pieces of a Windows or POSIX path: the folder and the file name. The folder has no final
// separator except a root ("C:\", "/"): "C:" alone names the current folder of drive C.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const auto at = path.find_last_of("\\/");
  if (at == std::string::npos) return {".", path};
  const bool root = at == 0 || (at == 2 && path[1] == ':');
  return {path.substr(0, root ? at + 1 : at), path.substr(at + 1)};
}

char SeparatorOf(const std::string& path) {
  return path.find('\\') != std::string::npos ? '\\' : '/';
}

// The form's binary file beside a .frm: the same base name with .frx.
std::string FrxOf(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of("\\/");
  const std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? path.substr(0, dot)
                               : path;
  return base + ".frx";
}

struct Replacement {
  std::string from;
  std::string to;
};

// Moves each file over its target, all or none: an old target goes aside into the scratch folder
// first, and when a later move fails every target gets back what it held.
void ReplaceAll(host::System& system, const std::string& scratch, char separator,
                const std::vector<Replacement>& replacements) {
  struct Done {
    std::string target;
    std::string aside;  // empty when there was no old file
  };
  std::vector<Done> done;
  try {
    for (const Replacement& r : replacements) {
      Done step{r.to, {}};
      if (system.FileExists(r.to)) {
        step.aside = scratch + separator + SplitPath(r.to).second + ".old";
        system.MoveFile(r.to, step.aside);
      }
      done.push_back(step);
      system.MoveFile(r.from, r.to);
    }
  } catch (const RuntimeError&) {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      base::Try([&] {
        if (!it->aside.empty()) {
          system.MoveFile(it->aside, it->target);
        } else if (system.FileExists(it->target)) {
          system.DeleteFile(it->target);
        }
      });
    }
    throw;
  }
}

// The editor writes into a fresh folder beside the target; its files then replace the old ones
// together, a form's .frx with the .frm. The folder is removed afterwards: when that fails, an
// export that failed says so in its error, and one that worked returns the removal's error.
std::optional<Error> ExportReplacing(host::System& system, const Ref<host::VBComponent>& component,
                                     const std::string& target) {
  const auto [folder, name] = SplitPath(target);
  const char separator = SeparatorOf(target);
  const std::string scratch = system.CreateTemporaryDirectory(folder);
  try {
    const std::string written = scratch + separator + name;
    component->Export(written);
    std::vector<Replacement> replacements;
    const std::string writtenFrx = FrxOf(written);
    if (system.FileExists(writtenFrx)) replacements.push_back({writtenFrx, FrxOf(target)});
    replacements.push_back({written, target});
    ReplaceAll(system, scratch, separator, replacements);
  } catch (const RuntimeError& e) {
    if (base::Try([&] { system.RemoveDirectory(scratch); })) throw;
    Error error = e.error();
    error.description += " (the temporary folder " + scratch + " stays, with what it holds)";
    throw RuntimeError(std::move(error));
  }
  try {
    system.RemoveDirectory(scratch);
  } catch (const RuntimeError& e) {
    Error error = e.error();
    error.description = "The file was exported, but its temporary folder " + scratch +
                        " could not be removed: " + error.description;
    return error;
  }
  return std::nullopt;
}

}  // namespace

// Reporting; leaves with false at the first failure.
bool ImportFile(base::mGlobal& g) {
  ReportingScope proc(g, "mGlobal.ImportFile", ReportingScope::After::kLeave);
  bool imported = false;
  proc.Run([&] {
    proc.SetLine(10);
    ComDlg dialog(*g.system);
    proc.SetLine(20);
    dialog.SetDirectory(g.system->CurrentDirectory());
    proc.SetLine(30);
    dialog.SetFilter(FilterPairs({"VB Files (*.bas, *.frm, *.cls)", "*.bas;*.frm;*.cls",
                                  "Basic Files (*.bas)", "*.bas", "Form Files (*.frm)", "*.frm",
                                  "Class Files (*.cls)", "*.cls", kAllFiles, "*.*"}));
    dialog.DialogTitle("Import File");
    proc.SetLine(40);
    g.modal.Wait([&] { dialog.ShowOpen(); });
    proc.SetLine(50);
    const std::string file = dialog.FileName();
    if (file.empty()) return;
    proc.SetLine(70);
    g.gVBE->ActiveVBProject()->VBComponents()->Import(file);
    proc.SetLine(90);
    imported = true;
  });
  return imported;
}

// Reporting: the export and its result are line 20, every earlier step line 0.
bool ExportFile(base::mGlobal& g) {
  ReportingScope proc(g, "mGlobal.ExportFile", ReportingScope::After::kLeave);
  bool exported = false;
  proc.Run([&] {
    ComDlg dialog(*g.system);
    Ref<host::VBComponent> component = g.gVBE->SelectedVBComponent();
    if (!component) return;
    const std::optional<FileKind> kind = FileKindOf(component->Type());
    if (!kind) return;
    dialog.SetExtension(kind->extension);
    dialog.SetDirectory(g.system->CurrentDirectory());
    dialog.SetFilter(FilterPairs({kind->description, kind->pattern, kAllFiles, "*.*"}));
    dialog.DialogTitle("Export File");
    dialog.SetFileName(component->Name());
    g.modal.Wait([&] { dialog.ShowSave(); });
    const std::string file = dialog.FileName();
    if (file.empty()) return;
    proc.SetLine(20);
    const std::optional<Error> leftover = ExportReplacing(*g.system, component, file);
    exported = true;
    if (leftover) throw RuntimeError(*leftover);
  });
  return exported;
}

}  // namespace trevlin::commands
