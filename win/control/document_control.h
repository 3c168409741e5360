// The tool window's document as the editor creates it by ProgID: an in-process ActiveX control
// (Trevlin.docTrevlin) whose window holds the toolbar and the tree view, and whose document is the
// core's docTrevlin of the add-in loaded last.
#pragma once

#include "win/windows_api.h"

namespace trevlin::win {

// The class factory's creator: a new control answering iid. Without a loaded add-in there is no
// document to show: it raises 429.
HRESULT CreateDocumentControl(REFIID iid, void** out);
// The same inside an outer object (an extender of the container's): the control's inner unknown.
HRESULT CreateAggregatedDocumentControl(IUnknown* outer, IUnknown** inner);

}  // namespace trevlin::win
