// The editor's own menus and commands, found by their control Ids where they have them and by
// their English names otherwise: a localized editor gives its bars and captions in its language,
// but the Ids are the same in every one. What is found by neither is reported once per load.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/m_global.h"

namespace trevlin::base {

// The controls of the editor's Add-Ins menu: the menu by its Id, else the bar "Add-Ins";
// nothing when the editor has neither (the add-in then goes without its menu button, reported
// once).
Ref<host::CommandBarControls> AddInsControls(mGlobal& g, std::string_view procedure);

// The control that bar and then captions lead to; nothing when the bar or a caption is not there.
Ref<host::CommandBarControl> ControlOfPath(const Ref<host::VBE>& vbe, std::string_view bar,
                                           std::initializer_list<std::string_view> captions);

// Runs the editor's command of control Id id, else the control that bar and then captions lead
// to; when neither is there it is reported once, and nothing runs.
void ExecuteCommand(mGlobal& g, int32_t id, std::string_view bar,
                    std::initializer_list<std::string_view> captions);

}  // namespace trevlin::base
