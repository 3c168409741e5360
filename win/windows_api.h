// The Windows headers, included once for all of win/: host::System's members DeleteFile, MoveFile,
// RemoveDirectory, GetOpenFileName and GetSaveFileName are also the A/W macros of these headers,
// so they are undefined here and win/ calls the W functions by their own names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

// windows.h first: the others need its types.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <ocidl.h>
#include <ole2.h>
#include <oleauto.h>
#include <olectl.h>

#undef DeleteFile
#undef MoveFile
#undef RemoveDirectory
#undef GetOpenFileName
#undef GetSaveFileName
