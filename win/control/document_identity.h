// The control's private interface: what the editor hands back as DocObj (the control itself, or
// an extender of the editor's that aggregates it and passes on the interfaces it does not know)
// tells the add-in which of its documents it holds. Not in the type library or the registry.
#pragma once

#include "win/windows_api.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

struct ITrevlinDocumentControl : IUnknown {
  // The identity of the document's site: what the add-in's document gives as its Identity().
  virtual HRESULT STDMETHODCALLTYPE SiteIdentity(ULONG_PTR* identity) = 0;
};

#pragma GCC diagnostic pop

__CRT_UUID_DECL(ITrevlinDocumentControl, 0x05ADD6F9, 0x0A2C, 0x4312, 0x80, 0x9C, 0x6C, 0x05, 0x08,
                0xA0, 0xA6, 0x01)
