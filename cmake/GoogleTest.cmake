# GoogleTest: the system package natively; for cross builds, built from the sources that
# Debian's googletest package ships, so every build runs the same test code.
if(CMAKE_CROSSCOMPILING)
  set(TREVLIN_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources for cross builds")
  if(NOT EXISTS "${TREVLIN_GTEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found at ${TREVLIN_GTEST_SOURCE}; "
                        "install Debian's googletest package")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory("${TREVLIN_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest 1.11 and later name their targets GTest::... themselves; older ones do not.
  foreach(lib gtest gtest_main gmock)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# trevlin_add_test(NAME SOURCES... LIBS ...): one test executable, its cases listed to ctest.
function(trevlin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  # A layer whose test folder is still empty has no test executable yet.
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                                        trevlin_warnings)
  # Listing tests at build time would need the emulator; asking at ctest time works for both.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "TREVLIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
