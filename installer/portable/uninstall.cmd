@echo off
rem Removes Trevlin's registration for the current user; the files in this folder stay. Exit code 0
rem when nothing of Trevlin stays registered, 1 when a DLL could not remove its registration.
rem Running it again is harmless.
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
set "failed="
if defined regsvr32_64 (
  "%regsvr32_64%" /s /u /n /i:user "%~dp0Trevlin64.dll"
  if errorlevel 1 set "failed= Trevlin64.dll"
)
"%regsvr32_32%" /s /u /n /i:user "%~dp0Trevlin32.dll"
if errorlevel 1 set "failed=%failed% Trevlin32.dll"
if defined failed (
  echo Could not remove the registration of%failed%.
  exit /b 1
)
echo Trevlin is no longer registered for %USERNAME%. This folder can be deleted.
exit /b 0
