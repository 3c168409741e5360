// A localized editor for the test host: the simulated editor's bars and its own captions in
// German or French, as a localized Office gives them; the control Ids stay. The add-in's own
// captions are the add-in's and stay as they are.
#pragma once

#include <string>
#include <string_view>

#include "sim/editor/editor.h"

namespace trevlin::testing {

enum class EditorLanguage { kEnglish, kGerman, kFrench };

// Renames the built-in bars and captions of a freshly made editor into language.
void LocalizeEditor(sim::Editor& editor, EditorLanguage language);

// A scenario's text for an editor in language: the editor's menus it names, in that language.
std::string LocalizeScenario(std::string_view text, EditorLanguage language);

std::string_view LanguageName(EditorLanguage language);

}  // namespace trevlin::testing
