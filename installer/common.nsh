; What the setup and the uninstaller share: the entry's key, the exit codes, running regsvr32 for
; the current user, finding a DLL an open program holds, removing the installed registration, and
; telling a failure to whoever started the program.

!macro Require NAME
  !ifndef ${NAME}
    !error "define ${NAME}: makensis -D${NAME}=..."
  !endif
!macroend

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trevlin"
!define EXIT_IN_USE 3

Var Failure      ; what went wrong, empty while every step worked

; regsvr32 of the given width on a DLL, for the current user only (the DLL's own DllInstall);
; $0 is its exit code, or "not run" when it could not be started. A 32-bit program reaches the
; 64-bit regsvr32 through Sysnative.
!macro Regsvr32 SWITCHES WIDTH DLL
  ClearErrors
  !if ${WIDTH} == 64
    ExecWait '"$WINDIR\Sysnative\regsvr32.exe" /s ${SWITCHES} /n /i:user "${DLL}"' $0
  !else
    ExecWait '"$SYSDIR\regsvr32.exe" /s ${SWITCHES} /n /i:user "${DLL}"' $0
  !endif
  ${If} ${Errors}
    StrCpy $0 "not run"
  ${EndIf}
!macroend

; Writes a line to the standard error of whoever started the program, when it has one: the handle
; it was given (a redirection, a pipe), or else the console of the command prompt it was started
; from. A silent run shows no box, so this and the exit code are all a script sees of a failure.
Function TellStandardError
  Exch $R9
  Push $R8
  Push $R7
  System::Call 'kernel32::GetStdHandle(i -12) p .R8'
  ${If} $R8 P<> 0
  ${AndIf} $R8 P<> -1
    System::Call 'kernel32::GetFileType(p R8) i .R7'
  ${Else}
    StrCpy $R7 0
  ${EndIf}
  ${If} $R7 == 0
    System::Call 'kernel32::AttachConsole(i -1) i .R7'
    ${If} $R7 != 0
      System::Call 'kernel32::CreateFileW(w "CONOUT$$", i 0x40000000, i 3, p 0, i 3, i 0, p 0) p .R8'
    ${Else}
      StrCpy $R8 -1
    ${EndIf}
  ${EndIf}
  ${If} $R8 P<> 0
  ${AndIf} $R8 P<> -1
    StrCpy $R9 "$R9$\r$\n"
    StrLen $R7 $R9
    System::Call 'kernel32::WriteFile(p R8, m R9, i R7, *i .R7, p 0)'
  ${EndIf}
  Pop $R7
  Pop $R8
  Pop $R9
FunctionEnd

!macro TellStandardError TEXT
  Push "${TEXT}"
  Call TellStandardError
!macroend

; Sets $R0 to the file's name when a program holds it loaded: a loaded DLL cannot be opened for
; writing.
!macro NameIfInUse FILE
  ${If} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $R1 "${FILE}" a
    ${If} ${Errors}
      ${GetFileName} "${FILE}" $R0
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
!macroend

; Stops, changing nothing, while an Office program holds a DLL of the installed version; the user
; may close it and try again. WHAT says what is stopped ("Trevlin was not installed").
!macro WaitUntilNotInUse WHAT
  retry_in_use:
  StrCpy $R0 ""
  !insertmacro NameIfInUse "$INSTDIR\Trevlin32.dll"
  !insertmacro NameIfInUse "$INSTDIR\Trevlin64.dll"
  ${If} $R0 != ""
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Trevlin is in use: $R0 is loaded by a program that is open, most likely an Office program (Excel, Word, Access, PowerPoint, Outlook).$\r$\n$\r$\nClose every Office program, then choose Retry." /SD IDCANCEL IDRETRY retry_in_use
    SetErrorLevel ${EXIT_IN_USE}
    !insertmacro TellStandardError "${WHAT}: $R0 is in use by an open program (close every Office program and run it again). Nothing was changed."
    Abort "${WHAT}: $R0 is in use by an open program. Nothing was changed."
  ${EndIf}
!macroend

; Removes the registration of the DLLs in the install folder, 64-bit first; $Failure names the
; first that failed. The DLLs remove whole keys, shared ones too, so each width is removed.
Function UnregisterInstalled
  ${If} ${RunningX64}
  ${AndIf} ${FileExists} "$INSTDIR\Trevlin64.dll"
    !insertmacro Regsvr32 /u 64 "$INSTDIR\Trevlin64.dll"
    ${If} $0 != 0
      StrCpy $Failure "Trevlin64.dll did not remove its registration (regsvr32: $0)."
    ${EndIf}
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\Trevlin32.dll"
    !insertmacro Regsvr32 /u 32 "$INSTDIR\Trevlin32.dll"
    ${If} $0 != 0
    ${AndIf} $Failure == ""
      StrCpy $Failure "Trevlin32.dll did not remove its registration (regsvr32: $0)."
    ${EndIf}
  ${EndIf}
FunctionEnd
