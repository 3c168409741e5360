// The add-in's test-only interfaces: the test host asks the connection object for them, nothing
// else does, and none is in the type library or the registry. Through them the host gives the
// add-in timers that the host ticks, and reads what the tool window's Win32 controls show by
// the add-in's own keys.
#pragma once

#include "win/windows_api.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The add-in's side of a timer the host ticks: one Tick per tick.
struct ITrevlinTimerTick : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Tick() = 0;
};

// The host's timer: Interval 0 stops it, n > 0 ticks every n ms of the host's clock. Close lets
// go of the tick for good.
struct ITrevlinHostTimer : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetInterval(LONG milliseconds) = 0;
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;
};

struct ITrevlinTimerSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateTimer(ITrevlinTimerTick* tick,
                                                ITrevlinHostTimer** timer) = 0;
};

// Asked of the connection object before OnConnection: every timer of the loads that follow (the
// watcher's, the tool window's) comes from the source instead of the system.
struct ITrevlinTestHooks : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE UseTimers(ITrevlinTimerSource* source) = 0;
};

// Asked of the tool window's control: the add-in's names of what its Win32 controls show. Items
// are HTREEITEMs of its tree view, buttons command ids of its toolbar. S_FALSE where there is
// no such node or button.
struct ITrevlinControlProbe : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE TreeWindow(HWND* tree) = 0;
  virtual HRESULT STDMETHODCALLTYPE ToolbarWindow(HWND* toolbar) = 0;
  virtual HRESULT STDMETHODCALLTYPE ItemOfKey(BSTR key, INT_PTR* item) = 0;
  // The node's key, tag, image, expanded image and whether its children are sorted.
  virtual HRESULT STDMETHODCALLTYPE NodeOfItem(INT_PTR item, BSTR* key, BSTR* tag, BSTR* image,
                                               BSTR* expandedImage, VARIANT_BOOL* sorted) = 0;
  virtual HRESULT STDMETHODCALLTYPE ButtonOfKey(BSTR key, LONG* commandId) = 0;
  // The image list's key of an image index.
  virtual HRESULT STDMETHODCALLTYPE ImageKey(LONG index, BSTR* key) = 0;
};

#pragma GCC diagnostic pop

__CRT_UUID_DECL(ITrevlinTimerTick, 0xE74D4DA8, 0x3D6E, 0x4817, 0xB8, 0x3E, 0x1E, 0x42, 0xC9, 0xC0,
                0xB6, 0x56)
__CRT_UUID_DECL(ITrevlinHostTimer, 0x87F26846, 0x8DA3, 0x448B, 0xB2, 0x15, 0xB6, 0x79, 0x89, 0xEE,
                0x34, 0xF2)
__CRT_UUID_DECL(ITrevlinTimerSource, 0xF7BED640, 0x27B7, 0x4CF1, 0xB4, 0x52, 0x9F, 0x99, 0x5A, 0xFF,
                0x82, 0x1B)
__CRT_UUID_DECL(ITrevlinTestHooks, 0x0D562130, 0x0006, 0x4DA2, 0xB3, 0x81, 0x4F, 0xD7, 0x6E, 0x12,
                0xB6, 0xE7)
__CRT_UUID_DECL(ITrevlinControlProbe, 0xBFC18FA9, 0xA1A3, 0x493D, 0x9C, 0x34, 0xBB, 0x25, 0x07,
                0x91, 0xD3, 0x7D)
