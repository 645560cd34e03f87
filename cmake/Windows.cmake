# ---- Windows build ----------------------------------------------------------------------------
# The build for 64-bit Windows, cross-compiled with cmake/mingw-w64-x86_64.cmake and tested under
# Wine by scripts/test-windows: the engine, the program, its window module on the system's own
# windows (src/ui/win32) and their tests.
#
# Left out: the Qt front end, Qt 6 for Windows being none of Debian's MinGW packages (the Windows
# windows stand in for it), and the benchmarks and fuzzers, which are tools of the Linux build.
message(STATUS "Windows build: the Qt front end, the benchmarks and the fuzzers are left out")
set(CMAKE_DISABLE_FIND_PACKAGE_Qt6 TRUE)
set(MORVALIS_BENCHMARKS OFF)
set(MORVALIS_FUZZ OFF)
if(MORVALIS_SANITIZE)
  message(FATAL_ERROR "MORVALIS_SANITIZE: MinGW has no AddressSanitizer")
endif()

if(MORVALIS_TESTS)
  # Debian's libgtest-dev is built for Linux; its sources, in the googletest package, build for
  # Windows too. Added before the project's warning options, which are not GoogleTest's.
  set(MORVALIS_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH
      "GoogleTest sources, built for the Windows test suite")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # It names its targets GTest::gtest and GTest::gtest_main, as the installed package does.
  add_subdirectory(${MORVALIS_GOOGLETEST_SOURCES} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # The tests are listed when CTest runs them, under Wine, rather than while building.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
