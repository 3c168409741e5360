// Forward declarations of every host contract, so headers can name each other without cycles.
#pragma once

#include "runtime/object.h"
#include "runtime/ref.h"

namespace trevlin::host {

using trevlin::Object;
using trevlin::Ref;

// The editor's object model.
class VBE;
class VBProjects;
class VBProject;
class References;
class Reference;
class VBComponents;
class VBComponent;
class Properties;
class Property;
class CodeModule;
class CodePane;
class Window;
class Windows;
class AddIn;
class CommandBars;
class CommandBar;
class CommandBarControls;
class CommandBarControl;
class Events;
class CommandBarEvents;

// The tool window's controls and the screen.
class TreeView;
class Nodes;
class Node;
class ImageList;
class Toolbar;
class ToolbarButton;
class Timer;
class DocumentSite;
class Screen;

// System services.
class System;

}  // namespace trevlin::host
