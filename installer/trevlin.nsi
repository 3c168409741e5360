; The per-user setup of Trevlin: the DLLs into %LOCALAPPDATA%\Programs\Trevlin, registered for the
; current user by their own registration, with an uninstaller and an entry in the user's programs.
;
;   makensis -DVERSION=1.2.3 -DDLL32=Trevlin32.dll -DDLL64=Trevlin64.dll \
;            -DUNINSTALLER=uninstall.exe -DREADME=README.txt -DOUTFILE=setup.exe trevlin.nsi
;
; UNINSTALLER is made first from uninstall.nsi, README from README.txt with its version. Run interactively, setup shows a welcome page, the
; licence, the folder (not on an upgrade, which stays where the installed version is) and a finish
; page that says how to open the tool window; /S runs it silently. Beside the DLLs it installs
; README.txt (the first run, in short) and LICENSE.txt.
;
; The 32-bit DLL is registered for 32-bit Office and, on 64-bit Windows, the 64-bit DLL for 64-bit
; Office. An installed version is replaced in place: its own DLLs remove its registration first.
; Every step after that is undone when a later one fails, so no half-registered add-in stays.
; Exit codes: 0 done, 1 cancelled, 2 a step failed and was undone, 3 a DLL is in use (Office is
; open) and nothing was changed.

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
!insertmacro Require DLL32
!insertmacro Require DLL64
!insertmacro Require UNINSTALLER
!insertmacro Require README
!insertmacro Require OUTFILE

Name "Trevlin"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Trevlin"
BrandingText "Trevlin ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Trevlin"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Trevlin setup"
VIAddVersionKey "CompanyName" "QelSoft"
VIAddVersionKey "LegalCopyright" "MIT License"

!define MUI_WELCOMEPAGE_TEXT "This installs Trevlin ${VERSION}, an explorer for the VBA editor of Microsoft Office: a tool window with a tree of every open project, its components and their procedures.$\r$\n$\r$\nIt installs for you alone, with no administrator rights. Close every Office program before you go on."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${__FILEDIR__}\..\LICENSE"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpgrade
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Trevlin is installed"
!define MUI_FINISHPAGE_TEXT "First run: start an Office program (Excel, Word, Access ...) and open its VBA editor (Alt+F11). The editor's Add-Ins menu now ends with Qel Trevlin: it shows the tool window, captioned Qel Trevlin, with a tree of the open projects. The window also comes up by itself once a project is open.$\r$\n$\r$\nNothing there? Add-Ins > Add-In Manager lists the add-in as TrevlinOffice (Created by QelSoft): select it, tick Loaded/Unloaded, and Load on Startup to have it every time. README.txt, in the install folder, says more."
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Var HadOld       ; 1 when a version was installed here before
Var OldVersion   ; its version, from its entry
Var EntryWritten ; 1 once the entry in the user's programs was touched
Var Added32      ; 1 when Trevlin32.dll was put where there was none, and so on
Var Added64
Var AddedUninstaller
Var AddedReadme
Var AddedLicense

; Registers the DLLs in the install folder, 32-bit first; $Failure names the one that failed.
Function RegisterInstalled
  !insertmacro Regsvr32 "" 32 "$INSTDIR\Trevlin32.dll"
  ${If} $0 != 0
    StrCpy $Failure "Trevlin32.dll could not be registered (regsvr32: $0)."
    Return
  ${EndIf}
  ${If} ${RunningX64}
    !insertmacro Regsvr32 "" 64 "$INSTDIR\Trevlin64.dll"
    ${If} $0 != 0
      StrCpy $Failure "Trevlin64.dll could not be registered (regsvr32: $0)."
    ${EndIf}
  ${EndIf}
FunctionEnd

; The installed version's registration goes first, removed by its own DLLs. A DLL that cannot do
; it (a damaged file) leaves it to the new DLL of its width, which knows the same keys.
Function UnregisterOld
  ${If} $HadOld != 1
    Return
  ${EndIf}
  Call UnregisterInstalled
  ${If} $Failure == ""
    Return
  ${EndIf}
  DetailPrint "$Failure Removing it with the new DLLs."
  StrCpy $Failure ""
  ${If} ${RunningX64}
    !insertmacro Regsvr32 /u 64 "$INSTDIR\Trevlin64.dll.new"
  ${EndIf}
  !insertmacro Regsvr32 /u 32 "$INSTDIR\Trevlin32.dll.new"
  ${If} $0 != 0
    StrCpy $Failure "The registration of Trevlin $OldVersion could not be removed (regsvr32: $0)."
  ${EndIf}
FunctionEnd

; FILE.new takes FILE's place; the old FILE stays as FILE.old until the end. ADDED is set to 1
; when there was no old FILE.
!macro SwapIn FILE ADDED
  StrCpy ${ADDED} 0
  ${If} $Failure == ""
  ${AndIf} ${FileExists} "${FILE}.new"
    ClearErrors
    ${If} ${FileExists} "${FILE}"
      Delete "${FILE}.old"
      Rename "${FILE}" "${FILE}.old"
    ${Else}
      StrCpy ${ADDED} 1
    ${EndIf}
    Rename "${FILE}.new" "${FILE}"
    ${If} ${Errors}
      StrCpy $Failure "${FILE} could not be replaced."
    ${EndIf}
  ${EndIf}
!macroend

; FILE as it was before: the old one back, or none when there was none.
!macro SwapBack FILE ADDED
  Delete "${FILE}.new"
  ${If} ${FileExists} "${FILE}.old"
    Delete "${FILE}"
    Rename "${FILE}.old" "${FILE}"
  ${ElseIf} ${ADDED} == 1
    Delete "${FILE}"
  ${EndIf}
!macroend

; Adds the file's size in bytes to $1.
!macro AddFileSize FILE
  ClearErrors
  FileOpen $2 "${FILE}" r
  ${IfNot} ${Errors}
    FileSeek $2 0 END $3
    FileClose $2
    IntOp $1 $1 + $3
  ${EndIf}
!macroend

; The entry in the user's installed programs, for version $R2.
Function WriteEntry
  ; The installed files only: the old ones are still there beside them until the end.
  StrCpy $1 0
  !insertmacro AddFileSize "$INSTDIR\Trevlin32.dll"
  !insertmacro AddFileSize "$INSTDIR\Trevlin64.dll"
  !insertmacro AddFileSize "$INSTDIR\uninstall.exe"
  !insertmacro AddFileSize "$INSTDIR\README.txt"
  !insertmacro AddFileSize "$INSTDIR\LICENSE.txt"
  IntOp $1 $1 / 1024
  ClearErrors
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Trevlin"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "$R2"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "QelSoft"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\README.txt"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uninstall.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} ${Errors}
    StrCpy $Failure "The entry in the installed programs could not be written."
  ${EndIf}
FunctionEnd

; Undoes every step: the new registration, the new files, the entry; the old version comes back
; registered as it was.
Function RollBack
  DetailPrint "Undoing: $Failure"
  Push $Failure
  Call UnregisterInstalled
  !insertmacro SwapBack "$INSTDIR\Trevlin32.dll" $Added32
  !insertmacro SwapBack "$INSTDIR\Trevlin64.dll" $Added64
  !insertmacro SwapBack "$INSTDIR\uninstall.exe" $AddedUninstaller
  !insertmacro SwapBack "$INSTDIR\README.txt" $AddedReadme
  !insertmacro SwapBack "$INSTDIR\LICENSE.txt" $AddedLicense
  StrCpy $Failure ""
  ${If} $EntryWritten == 1
    ${If} $OldVersion != ""
      StrCpy $R2 $OldVersion
      Call WriteEntry
    ${Else}
      DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
  ${If} $HadOld == 1
    Call RegisterInstalled
    ${If} $Failure != ""
      MessageBox MB_OK|MB_ICONSTOP "Trevlin $OldVersion, installed before, could not be registered again: $Failure$\r$\n$\r$\nRun this setup again, or uninstall Trevlin." /SD IDOK
    ${EndIf}
  ${Else}
    ; A folder that is the current one cannot be removed.
    SetOutPath "$TEMP"
    RMDir "$INSTDIR"
  ${EndIf}
  Pop $Failure
FunctionEnd

; An upgrade keeps the folder of the installed version: no folder to choose.
Function SkipFolderOnUpgrade
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${AndIf} ${FileExists} "$0\Trevlin32.dll"
    Abort
  ${EndIf}
FunctionEnd

Function .onInit
  ; An upgrade goes where the installed version is, whatever /D says.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Trevlin32.dll"
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Section "Trevlin"
  SetOutPath "$INSTDIR"
  !insertmacro WaitUntilNotInUse "Trevlin ${VERSION} was not installed"
  StrCpy $Failure ""
  StrCpy $EntryWritten 0
  StrCpy $HadOld 0
  ${If} ${FileExists} "$INSTDIR\Trevlin32.dll"
  ${OrIf} ${FileExists} "$INSTDIR\Trevlin64.dll"
    StrCpy $HadOld 1
    ReadRegStr $OldVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${EndIf}

  ; The new files beside the old ones, under names nothing loads.
  ClearErrors
  File "/oname=Trevlin32.dll.new" "${DLL32}"
  ${If} ${RunningX64}
    File "/oname=Trevlin64.dll.new" "${DLL64}"
  ${EndIf}
  File "/oname=uninstall.exe.new" "${UNINSTALLER}"
  File "/oname=README.txt.new" "${README}"
  File "/oname=LICENSE.txt.new" "${__FILEDIR__}\..\LICENSE"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Trevlin ${VERSION} was not installed: its files could not be written to $INSTDIR. Nothing was changed." /SD IDOK
    !insertmacro TellStandardError "Trevlin ${VERSION} was not installed: its files could not be written to $INSTDIR. Nothing was changed."
    Abort "Trevlin ${VERSION} was not installed: its files could not be written to $INSTDIR."
  ${EndIf}

  Call UnregisterOld
  !insertmacro SwapIn "$INSTDIR\Trevlin32.dll" $Added32
  !insertmacro SwapIn "$INSTDIR\Trevlin64.dll" $Added64
  !insertmacro SwapIn "$INSTDIR\uninstall.exe" $AddedUninstaller
  !insertmacro SwapIn "$INSTDIR\README.txt" $AddedReadme
  !insertmacro SwapIn "$INSTDIR\LICENSE.txt" $AddedLicense
  ${If} $Failure == ""
    Call RegisterInstalled
  ${EndIf}
  ${If} $Failure == ""
    StrCpy $EntryWritten 1
    StrCpy $R2 "${VERSION}"
    Call WriteEntry
  ${EndIf}

  ${If} $Failure != ""
    Call RollBack
    MessageBox MB_OK|MB_ICONSTOP "Trevlin ${VERSION} was not installed: $Failure$\r$\n$\r$\nWhat setup had done is undone." /SD IDOK
    !insertmacro TellStandardError "Trevlin ${VERSION} was not installed: $Failure What setup had done is undone."
    Abort "Trevlin ${VERSION} was not installed: $Failure"
  ${EndIf}
  Delete "$INSTDIR\Trevlin32.dll.old"
  Delete "$INSTDIR\Trevlin64.dll.old"
  Delete "$INSTDIR\uninstall.exe.old"
  Delete "$INSTDIR\README.txt.old"
  Delete "$INSTDIR\LICENSE.txt.old"
SectionEnd

; The new files, when setup stopped before they took the old ones' place.
Function .onInstFailed
  Delete "$INSTDIR\Trevlin32.dll.new"
  Delete "$INSTDIR\Trevlin64.dll.new"
  Delete "$INSTDIR\uninstall.exe.new"
  Delete "$INSTDIR\README.txt.new"
  Delete "$INSTDIR\LICENSE.txt.new"
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
FunctionEnd
