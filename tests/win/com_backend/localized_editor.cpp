// The German and French names of the editor's bars and captions.
#include "tests/win/com_backend/localized_editor.h"

#include <array>

#include "host/control_ids.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/project.h"

namespace trevlin::testing {

namespace {

struct Names {
  std::string_view english;
  std::string_view german;
  std::string_view french;
};

// Bars (and the menus listed among them under their captions).
constexpr std::array<Names, 7> kBars = {{
    {"Menu Bar", "Menüleiste", "Barre de menus"},
    {"File", "Datei", "Fichier"},
    {"View", "Ansicht", "Affichage"},
    {"Insert", "Einfügen", "Insertion"},
    {"Tools", "Extras", "Outils"},
    {"Add-Ins", "Add-Ins", "Compléments"},
    {"Project Window", "Projekt-Fenster", "Fenêtre Projet"},
}};

// The editor's fixed captions.
constexpr std::array<Names, 17> kCaptions = {{
    {"Print...", "&Drucken...", "&Imprimer..."},
    {"&Code", "&Code", "&Code"},
    {"Object", "&Objekt", "&Objet"},
    {"Project Explorer", "&Projekt-Explorer", "&Explorateur de projets"},
    {"Properties Window", "&Eigenschaftenfenster", "Fenêtre &Propriétés"},
    {"Procedure...", "&Prozedur...", "&Procédure..."},
    {"&UserForm", "&UserForm", "&UserForm"},
    {"&Module", "&Modul", "&Module"},
    {"&Class Module", "&Klassenmodul", "Module de &classe"},
    {"&Form", "&Formular", "&Feuille"},
    {"MDI Form", "MDI-Formular", "Feuille MDI"},
    {"User &Control", "&Benutzersteuerelement", "&Contrôle utilisateur"},
    {"&Property Page", "&Eigenschaftenseite", "&Page de propriétés"},
    {"User &Document", "Benutzer&dokument", "&Document utilisateur"},
    {"View &Code", "&Code anzeigen", "&Code"},
    {"View &Object", "&Objekt anzeigen", "&Objet"},
    {"&Print...", "&Drucken...", "&Imprimer..."},
}};

std::string_view In(const Names& names, EditorLanguage language) {
  switch (language) {
    case EditorLanguage::kGerman:
      return names.german;
    case EditorLanguage::kFrench:
      return names.french;
    case EditorLanguage::kEnglish:
      break;
  }
  return names.english;
}

template <size_t N>
const Names* Find(const std::array<Names, N>& table, std::string_view english) {
  for (const Names& names : table) {
    if (names.english == english) return &names;
  }
  return nullptr;
}

// The captions that follow the editor's state: Remove's and the project's Properties.
void LocalizeCaptionSources(sim::EditorModel& model, sim::SimCommandBarControl& control,
                            EditorLanguage language) {
  const bool german = language == EditorLanguage::kGerman;
  if (control.id() == host::control_id::kRemove) {
    control.SetCaptionSource([&model, german] {
      const sim::SimComponent* selected = model.selectedComponent();
      if (!selected) return std::string(german ? "&Entfernen..." : "&Supprimer...");
      return (german ? "&Entfernen von " : "&Supprimer ") + selected->name() + "...";
    });
  } else if (control.id() == host::control_id::kProjectProperties) {
    control.SetCaptionSource([&model, german] {
      const sim::SimProject* project = model.activeProject();
      const std::string name = project ? project->name() : std::string("Project");
      return (german ? "Eigenschaften von " : "Propriétés de ") + name + "...";
    });
  }
}

}  // namespace

void LocalizeEditor(sim::Editor& editor, EditorLanguage language) {
  if (language == EditorLanguage::kEnglish) return;
  sim::EditorModel& model = editor.model();
  for (const auto& bar : model.commandBars().list()) {
    if (const Names* names = Find(kBars, bar->name()))
      bar->SetName(std::string(In(*names, language)));
    for (const auto& control : bar->controls().list()) {
      if (const Names* names = Find(kCaptions, control->caption())) {
        control->SetFixedCaption(std::string(In(*names, language)));
      } else if (const Names* menu = Find(kBars, control->caption())) {
        control->SetFixedCaption(std::string(In(*menu, language)));
      }
      LocalizeCaptionSources(model, *control, language);
    }
  }
}

std::string LocalizeScenario(std::string_view text, EditorLanguage language) {
  std::string localized(text);
  for (const Names& names : kBars) {
    const std::string from = "menu \"" + std::string(names.english) + "\"";
    const std::string to = "menu \"" + std::string(In(names, language)) + "\"";
    for (size_t at = localized.find(from); at != std::string::npos;
         at = localized.find(from, at + to.size())) {
      localized.replace(at, from.size(), to);
    }
  }
  return localized;
}

std::string_view LanguageName(EditorLanguage language) {
  switch (language) {
    case EditorLanguage::kGerman:
      return "German";
    case EditorLanguage::kFrench:
      return "French";
    case EditorLanguage::kEnglish:
      break;
  }
  return "English";
}

}  // namespace trevlin::testing
