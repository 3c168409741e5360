// What the host gives a tool-window document: its surface, its events and its controls.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/fwd.h"

namespace trevlin::host {

// Handlers the document installs; an empty handler ignores its event. The site may outlive the
// document: a document installs empty handlers before it goes.
struct DocumentEvents {
  std::function<void()> Initialize;
  std::function<void()> Resize;
  std::function<void()> Show;
  std::function<void()> Hide;
  std::function<void()> Click;
  std::function<void(int32_t button, int32_t shift, float x, float y)> MouseDown;
};

// What a host hands back as a document it holds (DocObj) when that object is the host's own (an
// extender around the document) rather than the document: the Identity() of the document's
// site, as the document itself tells it; nullptr when the object tells none.
class HostedDocument {
 public:
  virtual ~HostedDocument() = default;
  virtual const void* SiteIdentity() = 0;
};

class DocumentSite : public Object {
 public:
  // The surface's inner size, in twips.
  virtual float ScaleWidth() = 0;
  virtual float ScaleHeight() = 0;
  virtual void SetEvents(DocumentEvents events) = 0;
  // The document's controls, made once each when the document is created. The tree view
  // starts at left 30, top 390 (twips).
  virtual Ref<host::TreeView> CreateTreeView() = 0;
  virtual Ref<host::Toolbar> CreateToolbar() = 0;
  virtual Ref<host::ImageList> CreateImageList() = 0;
  virtual Ref<host::Timer> CreateTimer() = 0;
};

}  // namespace trevlin::host
