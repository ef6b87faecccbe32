# Windows x64 from Debian: mingw-w64's GCC with the posix thread model (g++-mingw-w64-x86-64-posix;
# the win32 model has no std::thread or std::mutex), its libraries under /usr/x86_64-w64-mingw32,
# and Wine to run what the build and the tests run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(quillet_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quillet_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quillet_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quillet_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${quillet_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads mingw's zlib.pc, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${quillet_mingw}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Nothing to ship beside the programs: the C and C++ runtimes and winpthreads linked in, so that
# they import Windows' own DLLs alone.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# ctest and gtest_discover_tests run the programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
