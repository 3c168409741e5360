// The COM backend's parts, made together for each session.
#include "tests/win/com_backend/com_backend.h"

#include "host/registration.h"
#include "sim/backend/sim_editor_driver.h"
#include "sim/backend/sim_user_and_clock.h"
#include "sim/editor/editor.h"
#include "tests/win/com_backend/com_addin_server.h"
#include "tests/win/com_backend/com_tool_window_probe.h"
#include "tests/win/com_backend/real_user.h"

// The simulated system's member, not the Windows macro of the same name.
#undef SetCurrentDirectory

namespace trevlin::testing {

namespace {

std::wstring gPicturePath;
int gPictureHoldMs = 0;

// The control draws itself into a bitmap of the window's client size, written as a BMP file.
void WritePicture(ToolWindowContainer& container, const std::wstring& path) {
  RECT client{};
  GetClientRect(container.frame(), &client);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = client.right;
  format.bmiHeader.biHeight = client.bottom;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(dc, bitmap);
  const RECTL bounds{0, 0, client.right, client.bottom};
  if (const auto view = container.Control().As<IViewObject2>()) {
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
  }
  GdiFlush();
  // GDI leaves the alpha byte of what it draws at zero: the picture is opaque.
  auto* pixel = static_cast<RGBQUAD*>(bits);
  for (LONG i = 0; i < client.right * client.bottom; ++i) pixel[i].rgbReserved = 255;
  const DWORD size = static_cast<DWORD>(client.right * client.bottom * 4);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof format.bmiHeader;
  header.bfSize = header.bfOffBits + size;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, &header, sizeof header, &written, nullptr);
  WriteFile(file, &format.bmiHeader, sizeof format.bmiHeader, &written, nullptr);
  WriteFile(file, bits, size, &written, nullptr);
  CloseHandle(file);
  SelectObject(dc, before);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// The simulated user and clock; time passing lets the windows catch up on their messages.
class ComUserAndClock : public sim::SimUserAndClock {
 public:
  ComUserAndClock(sim::Editor& editor, ComToolWindowProbe& probe)
      : SimUserAndClock(editor.user(), editor.clock()), probe_(probe) {}
  void Wait(int64_t ms) override {
    SimUserAndClock::Wait(ms);
    probe_.Pump();
  }

 private:
  ComToolWindowProbe& probe_;
};

class ComBackend : public scenario::Backend {
 public:
  // The process's current directory is the session's folder while it runs: the DLL writes
  // there what it writes without a folder, and its dialogs open there.
  ComBackend(const std::filesystem::path& workFolder, EditorLanguage language)
      : editor_(std::make_unique<sim::Editor>()),
        server_(MakeRef<ComAddinServer>(*editor_)),
        driver_(*editor_),
        probe_(*editor_, *server_),
        user_(*editor_, probe_),
        realUser_(editor_->user()) {
    LocalizeEditor(*editor_, language);
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    previousDirectory_ = previous;
    SetCurrentDirectoryW(workFolder.wstring().c_str());
    editor_->system().SetCurrentDirectory(workFolder.string());
    sim::AddinInfo info;
    info.friendlyName = host::kAddinRecord.friendlyName;
    info.description = host::kAddinRecord.description;
    info.loadBehavior = host::kAddinRecord.loadBehavior;
    editor_->RegisterAddin(host::kAddinRecord.progId, server_, std::move(info));
  }

  // The add-in is disconnected and its windows closed while the editor and its clock, which
  // the control's timers run on, are still there.
  ~ComBackend() override {
    if (!gPicturePath.empty()) TakePicture();
    editor_->Shutdown();
    probe_.Pump();
    server_->CloseWindows();
    editor_.reset();
    SetCurrentDirectoryW(previousDirectory_.c_str());
  }

  scenario::EditorDriver& editor() override { return driver_; }
  scenario::ToolWindowProbe& toolWindow() override { return probe_; }
  scenario::UserAndClock& user() override { return user_; }

 private:
  void TakePicture() {
    ToolWindowContainer* container = nullptr;
    for (const auto& window : editor_->model().windows()) {
      if (window->kind() == sim::WindowKind::kTool && window->alive()) {
        container = server_->ContainerOf(window->tool().document);
      }
    }
    if (!container) return;
    probe_.Pump();
    WritePicture(*container, gPicturePath);
    for (const DWORD end = GetTickCount() + static_cast<DWORD>(gPictureHoldMs);
         GetTickCount() < end;) {
      probe_.Pump();
      Sleep(20);
    }
  }

  std::unique_ptr<sim::Editor> editor_;
  Ref<ComAddinServer> server_;
  sim::SimEditorDriver driver_;
  ComToolWindowProbe probe_;
  ComUserAndClock user_;
  RealUser realUser_;
  std::wstring previousDirectory_;
};

}  // namespace

void SetSessionPicture(std::wstring path, int holdMs) {
  gPicturePath = std::move(path);
  gPictureHoldMs = holdMs;
}

scenario::BackendFactory ComBackendFactory(EditorLanguage language) {
  return [language](const std::filesystem::path& workFolder) -> std::unique_ptr<scenario::Backend> {
    return std::make_unique<ComBackend>(workFolder, language);
  };
}

}  // namespace trevlin::testing
