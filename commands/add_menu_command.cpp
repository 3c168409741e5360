// Adding a menu item, its face travelling through the clipboard.
#include "commands/add_menu_command.h"

#include "base/error_handling.h"

namespace trevlin::commands {

// Reporting; leaves at the first failure except while giving the face (line 45).
Ref<host::CommandBarControl> AddMenuCommand(base::mGlobal& g,
                                            const Ref<host::CommandBar>& rCommandBar,
                                            int16_t nCaptionID, int32_t lType, bool fBeginGroup,
                                            const Ref<host::CommandBarControl>& rParent,
                                            bool fWithCaption, int32_t lFaceID,
                                            base::ReportingScope::Reports reports) {
  base::ReportingScope proc(g, "mGlobal.AddMenuCommand", base::ReportingScope::After::kLeave,
                            reports);
  Ref<host::CommandBarControl> result;
  proc.Run([&] {
    const std::string caption = g.system->LoadResString(nCaptionID);
    proc.SetLine(30);
    Ref<host::CommandBarControls> container =
        rParent ? rParent->Controls() : rCommandBar->Controls();
    Ref<host::CommandBarControl> control = container->Add(lType);
    proc.SetLine(45);
    if (lFaceID != 0) {
      base::Try([&] {
        g.system->ClipboardClear();
        g.gVBE->CommandBars()->FindControl(lFaceID)->CopyFace();
        control->PasteFace();
      });
    }
    proc.SetLine(50);
    control->SetBeginGroup(fBeginGroup);
    control->SetCaption(caption);
    if (lFaceID != 0 && (rParent || fWithCaption)) control->SetStyle(host::msoButtonIconAndCaption);
    control->SetTag(rParent ? rParent->Tag() + " " + caption : caption);
    proc.SetLine(70);
    result = control;
  });
  return result;
}

}  // namespace trevlin::commands
