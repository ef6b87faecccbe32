# The WebAssembly builds (make web): Debian's emscripten, with the libraries the desktop build
# finds installed taken from what Debian ships as source or as headers alone, each under the
# target name the rest of the build uses.

# No window, no benchmarks, no fuzzing, no libmagic or zlib (Debian ships neither of them
# for WebAssembly, and emscripten's ports need the network): what cannot come along is listed
# in the README with what the page does instead.
set(QUILLET_WINDOW OFF CACHE BOOL "" FORCE)
set(QUILLET_BENCH OFF CACHE BOOL "" FORCE)
set(QUILLET_FUZZ OFF CACHE BOOL "" FORCE)
set(QUILLET_LIBMAGIC OFF CACHE BOOL "" FORCE)
set(QUILLET_ZLIB OFF CACHE BOOL "" FORCE)

# The code throws (CLI11's parse errors, nlohmann's, the page's out-of-memory): WebAssembly's own
# exceptions, on both the compile and the link, or the link misses the landing pads.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# emscripten's optimizer runs on Node and needs Debian's acorn, which a Node from elsewhere does
# not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Header-only libraries: a folder that holds them alone, so that no other host header reaches
# the compiler in place of emscripten's own.
set(quillet_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${quillet_host_headers})
foreach(folder nlohmann CLI)
  file(CREATE_LINK /usr/include/${folder} ${quillet_host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json CLI11::CLI11
  PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${quillet_host_headers})

# Duktape from the source Debian ships: only the tests use it, to hold rows 15 and 16 to it, so
# it is built when they are.
enable_language(C)
add_library(quillet_duktape STATIC EXCLUDE_FROM_ALL /usr/share/duktape/duktape.c)
target_include_directories(quillet_duktape SYSTEM PUBLIC /usr/share/duktape)
target_compile_options(quillet_duktape PRIVATE -w)
add_library(PkgConfig::DUKTAPE INTERFACE IMPORTED)
set_target_properties(PkgConfig::DUKTAPE PROPERTIES INTERFACE_LINK_LIBRARIES quillet_duktape)

# GoogleTest from Debian's sources, without threads.
if(QUILLET_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
