# Cross-compilation for 64-bit Windows with Debian's MinGW-w64 compilers:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The -posix compilers use the POSIX thread model: the default win32 one has no std::mutex,
# which GoogleTest needs. Everything is linked statically, so that morvalis.exe needs no DLL of
# the compiler. CTest runs the programs under Wine; winedbg is turned off, or a test that
# crashes could end with status 0.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MORVALIS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MORVALIS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MORVALIS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MORVALIS_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MORVALIS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEDLLOVERRIDES=winedbg.exe=d wine)
