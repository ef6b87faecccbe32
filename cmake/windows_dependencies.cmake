# The Windows build (make windows): Debian's mingw-w64 (cmake/mingw-w64-x86_64.cmake), zlib from
# Debian's mingw package, the rest as any cross build has it. Debian builds no Qt for mingw: the
# window is the plain Win32 one (src/win32/). No benchmarks or fuzzing: those are the desktop's.
set(QUILLET_WINDOW OFF CACHE BOOL "" FORCE)
set(QUILLET_BENCH OFF CACHE BOOL "" FORCE)
set(QUILLET_FUZZ OFF CACHE BOOL "" FORCE)

# make windows builds the programs and packs them; the tests are built when they run.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Static libraries only: project() puts .dll.a first, and -lz would then need zlib1.dll.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
find_package(PkgConfig REQUIRED)

# GoogleTest with threads: its death tests start the program again, under Wine too.
include(${PROJECT_SOURCE_DIR}/cmake/cross_dependencies.cmake)
