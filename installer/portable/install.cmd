@echo off
rem Registers Trevlin for the current user from this folder, without administrator rights: the
rem 32-bit DLL for 32-bit Office and, on 64-bit Windows, the 64-bit DLL for 64-bit Office. A
rem registration that fails is undone. Exit code 0 when Trevlin is registered, 1 when not.
rem Started by a double-click it waits for a key at the end, so that its words can be read before
rem the window closes; from a command prompt or a script it does not.
setlocal
call :double_clicked "%~f0"

rem A 32-bit command prompt on 64-bit Windows sees the 32-bit System32 and reaches the 64-bit one
rem through Sysnative; a 64-bit one finds the 32-bit regsvr32 in SysWOW64.
set "regsvr32_32=%SystemRoot%\System32\regsvr32.exe"
set "regsvr32_64="
if defined PROCESSOR_ARCHITEW6432 (
  set "regsvr32_64=%SystemRoot%\Sysnative\regsvr32.exe"
) else if /i not "%PROCESSOR_ARCHITECTURE%"=="x86" (
  set "regsvr32_32=%SystemRoot%\SysWOW64\regsvr32.exe"
  set "regsvr32_64=%SystemRoot%\System32\regsvr32.exe"
)

rem "if errorlevel", not "||": Wine 8's cmd runs what follows "||" after a program that worked too.
"%regsvr32_32%" /s /n /i:user "%~dp0Trevlin32.dll"
if errorlevel 1 goto failed32
if defined regsvr32_64 (
  "%regsvr32_64%" /s /n /i:user "%~dp0Trevlin64.dll"
  if errorlevel 1 goto failed64
)
echo Trevlin is registered for %USERNAME% from %~dp0
echo.
echo First run: start an Office program and open its VBA editor (Alt+F11). The tool window
echo "Qel Trevlin" comes up once a project is open; the Add-Ins menu's item "Qel Trevlin" shows it
echo again. Nothing there? Add-Ins, Add-In Manager lists the add-in as TrevlinOffice: tick
echo Loaded/Unloaded, and Load on Startup to have it every time.
set "status=0"
goto end

:failed64
echo Trevlin64.dll could not be registered; nothing of Trevlin stays registered.
"%regsvr32_64%" /s /u /n /i:user "%~dp0Trevlin64.dll"
goto undo32
:failed32
echo Trevlin32.dll could not be registered; nothing of Trevlin stays registered.
:undo32
"%regsvr32_32%" /s /u /n /i:user "%~dp0Trevlin32.dll"
set "status=1"

:end
if defined double_clicked pause
exit /b %status%

rem Sets double_clicked when Explorer started the script: it runs cmd /c ""PATH" ", and that
rem doubled quote before the script's full path is what a prompt or a script calling it does not
rem write. Delayed expansion only here, where no path with a "!" is expanded by it. Wine's cmd
rem leaves cmdcmdline empty, and so never waits.
:double_clicked
setlocal enabledelayedexpansion
set "found="
set "started_as=!cmdcmdline!"
set "script=%~1"
if defined started_as if not "!started_as:/c ""%script%"=!"=="!started_as!" set "found=1"
endlocal & set "double_clicked=%found%"
exit /b 0
