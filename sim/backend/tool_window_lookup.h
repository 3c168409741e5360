// The add-in's tool window in a simulated editor, as scenario commands find it.
#pragma once

namespace trevlin::sim {

class Editor;
class SimWindow;

// The tool window made last that is still there; fails the command when the editor has none.
SimWindow& LastToolWindow(const Editor& editor);

}  // namespace trevlin::sim
