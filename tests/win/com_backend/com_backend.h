// The scenario backend over the real add-in DLL: the simulated editor exposed over COM, the DLL
// created by ProgID from its registration and connected to it, its tool window a real ActiveX
// control in the test host's container, read and clicked through its Win32 controls, its boxes
// and dialogs answered as a user would, its timers ticked by the editor's virtual clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "scenario/scenario_backend.h"
#include "tests/win/com_backend/localized_editor.h"

namespace trevlin::testing {

// Makes a fresh editor with the DLL registered as its add-in for each session. The DLL must be
// registered (see dll_registration.h) while sessions run.
// language localizes the editor's bars and captions (the host's localized variant).
scenario::BackendFactory ComBackendFactory(EditorLanguage language = EditorLanguage::kEnglish);

// A box, file dialog or popup menu held up by the scenario (hold MS) in real time: how long, and
// how many calls the add-in made of the editor meanwhile.
struct RealTimeHold {
  int64_t ms = 0;
  int64_t hostCalls = 0;
};

// The same backend with the add-in's own Win32 timers instead of the test hooks' (no UseTimers):
// wait lets real time pass with the thread's messages dispatched, and a hold keeps the box,
// dialog or menu up that long while the thread's messages are dispatched, as Windows' modal loops
// do (inside the box's or dialog's activation, inside the editor's ShowPopup). held hears of
// each hold as it ends.
scenario::BackendFactory RealTimeComBackendFactory(std::function<void(RealTimeHold)> held);

// For pictures: at the end of each session, before the editor shuts down, the tool window is
// drawn by its controls (WM_PRINT, no screen needed) into a 32-bit BMP at path, then the windows
// stay up for holdMs with their messages pumped (a screen grabber's moment). Empty path: none.
void SetSessionPicture(std::wstring path, int holdMs);

}  // namespace trevlin::testing
