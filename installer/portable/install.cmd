@echo off
rem Registers Trevlin for the current user from this folder, without administrator rights: the
rem 32-bit DLL for 32-bit Office and, on 64-bit Windows, the 64-bit DLL for 64-bit Office. A
rem registration that fails is undone. Exit code 0 when Trevlin is registered, 1 when not.
setlocal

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
echo In the VBA editor, Add-Ins, Add-In Manager lists it as TrevlinOffice: tick Loaded/Unloaded.
exit /b 0

:failed64
echo Trevlin64.dll could not be registered; nothing of Trevlin stays registered.
"%regsvr32_64%" /s /u /n /i:user "%~dp0Trevlin64.dll"
goto undo32
:failed32
echo Trevlin32.dll could not be registered; nothing of Trevlin stays registered.
:undo32
"%regsvr32_32%" /s /u /n /i:user "%~dp0Trevlin32.dll"
exit /b 1
