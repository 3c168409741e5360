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

# trevlin_add_test(NAME SOURCES... LIBS ...): one test executable. Natively each case is its own
# ctest test; under Wine the executable is one ctest test and writes NAME.gtest.xml, GoogleTest's
# report of its cases, beside itself.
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
  if(CMAKE_CROSSCOMPILING)
    # One Wine process per executable, not per case: each process costs a Wine start-up, and the
    # 32-bit loader of Wine 8 now and then dies of SIGSEGV at exit after its tests passed (seen a
    # few times in a thousand runs whose output goes to a pipe, as under ctest).
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 --gtest_output=xml:${name}.gtest.xml)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "TREVLIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  else()
    # Listed at ctest time, so a new case needs no re-run of CMake.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "TREVLIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
