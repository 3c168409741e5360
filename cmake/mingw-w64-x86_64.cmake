# Cross build for 64-bit Windows with Debian's mingw-w64 posix-thread compilers; tests run under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# GCC 12 at -O2 and above (this build is Release) reports maybe-uninitialized falsely through
# std::optional's storage: shown, not fatal.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-error=maybe-uninitialized")
find_program(TREVLIN_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(TREVLIN_WINE64 NAMES wine64)
if(TREVLIN_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TREVLIN_WINE64}")
endif()
