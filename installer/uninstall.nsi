; The uninstaller the setup puts beside the DLLs, as uninstall.exe: it removes the registration, the
; installed files, the folder (unless it holds files of the user's) and the entry in the user's
; programs.
;
;   makensis -DVERSION=1.2.3 -DOUTFILE=uninstall.exe uninstall.nsi
;
; It is a program of its own, not NSIS's built-in uninstaller, which starts a copy of itself from
; the temporary folder and returns 0 at once, before it knows whether anything could be removed.
; This one does its work where it is and exits with what happened, however it was started. Only
; its own file, which cannot be deleted while it runs, is deleted afterwards, by a copy of it
; started from the temporary folder that waits for it to end.
; Exit codes: 0 uninstalled (or nothing was installed), 1 cancelled, 2 a registration could not be
; removed, 3 a DLL is in use (Office is open) and nothing was changed.

Unicode true
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include x64.nsh
!include "${__FILEDIR__}\common.nsh"
!insertmacro Require VERSION
!insertmacro Require OUTFILE

!define CLEANUP_COPY "Trevlin-uninstall-cleanup.exe"

Name "Trevlin"
Caption "Trevlin ${VERSION} uninstall"
OutFile "${OUTFILE}"
BrandingText "Trevlin ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Trevlin"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Trevlin uninstall"
VIAddVersionKey "CompanyName" "QelSoft"
VIAddVersionKey "LegalCopyright" "MIT License"

!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!define MUI_WELCOMEPAGE_TITLE "Uninstall Trevlin"
!define MUI_WELCOMEPAGE_TEXT "This removes Trevlin ${VERSION} from $INSTDIR: the add-in's registration (TrevlinOffice in the VBA editor's Add-In Manager), its files, and its entry in your installed programs.$\r$\n$\r$\nClose every Office program first, then choose Uninstall."
!define MUI_PAGE_CUSTOMFUNCTION_SHOW NameTheButton
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Trevlin is uninstalled"
!define MUI_FINISHPAGE_TEXT "The VBA editor no longer lists TrevlinOffice once its Office program is started again."
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function NameTheButton
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:&Uninstall"
FunctionEnd

; Run as the copy in the temporary folder (/pid=ID /cleanup="FOLDER"): waits for the uninstaller
; in FOLDER, process ID, to end (its finish page may stay open for long), then deletes it and the
; folder when that is empty. The copy itself stays in the temporary folder.
Function Cleanup
  Exch $R1
  ${GetOptions} $R0 "/pid=" $R4
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R4) p .R5'
  ${If} $R5 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p R5, i -1)'
    System::Call 'kernel32::CloseHandle(p R5)'
  ${EndIf}
  ; A moment more, should the file still be held as its process ends.
  StrCpy $R2 0
  ${Do}
    ClearErrors
    Delete "$R1\uninstall.exe"
    ${IfNot} ${FileExists} "$R1\uninstall.exe"
      ${Break}
    ${EndIf}
    Sleep 100
    IntOp $R2 $R2 + 1
  ${LoopUntil} $R2 >= 50
  RMDir "$R1"
  Pop $R1
FunctionEnd

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/cleanup=" $R1
  ${IfNot} ${Errors}
    Push $R1
    Call Cleanup
    SetErrorLevel 0
    Quit
  ${EndIf}
  StrCpy $INSTDIR $EXEDIR
FunctionEnd

!macro DeleteWithLeftovers FILE
  Delete "${FILE}"
  Delete "${FILE}.new"
  Delete "${FILE}.old"
!macroend

; Removes what setup installed and nothing else: a folder holding other files stays. Run where
; nothing is installed, it changes nothing and succeeds.
Section "Trevlin"
  !insertmacro WaitUntilNotInUse "Trevlin was not uninstalled"
  StrCpy $Failure ""
  Call UnregisterInstalled
  ${If} $Failure != ""
    MessageBox MB_OK|MB_ICONSTOP "Trevlin was not uninstalled: $Failure" /SD IDOK
    !insertmacro TellStandardError "Trevlin was not uninstalled: $Failure"
    SetErrorLevel 2
    Abort "Trevlin was not uninstalled: $Failure"
  ${EndIf}
  ; Also what a setup that was stopped midway (the computer turned off) may have left.
  !insertmacro DeleteWithLeftovers "$INSTDIR\Trevlin32.dll"
  !insertmacro DeleteWithLeftovers "$INSTDIR\Trevlin64.dll"
  !insertmacro DeleteWithLeftovers "$INSTDIR\README.txt"
  !insertmacro DeleteWithLeftovers "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe.new"
  Delete "$INSTDIR\uninstall.exe.old"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  SetOutPath "$TEMP"
  CopyFiles /SILENT "$EXEPATH" "$TEMP\${CLEANUP_COPY}"
  System::Call 'kernel32::GetCurrentProcessId() i .R3'
  Exec '"$TEMP\${CLEANUP_COPY}" /S /pid=$R3 /cleanup="$INSTDIR"'
SectionEnd
