// The scenario backend over the real add-in DLL: the simulated editor exposed over COM, the DLL
// created by ProgID from its registration and connected to it, its tool window a real ActiveX
// control in the test host's container, read and clicked through its Win32 controls, its boxes
// and dialogs answered as a user would, its timers ticked by the editor's virtual clock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "scenario/scenario_backend.h"
#include "tests/win/com_backend/localized_editor.h"

namespace trevlin::testing {

// Makes a fresh editor with the DLL registered as its add-in for each session. The DLL must be
// registered (see dll_registration.h) while sessions run.
// language localizes the editor's bars and captions (the host's localized variant).
scenario::BackendFactory ComBackendFactory(EditorLanguage language = EditorLanguage::kEnglish);

// For pictures: at the end of each session, before the editor shuts down, the tool window is
// drawn by its controls (WM_PRINT, no screen needed) into a 32-bit BMP at path, then the windows
// stay up for holdMs with their messages pumped (a screen grabber's moment). Empty path: none.
void SetSessionPicture(std::wstring path, int holdMs);

}  // namespace trevlin::testing
