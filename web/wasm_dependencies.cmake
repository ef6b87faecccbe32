# The WebAssembly builds (make web): Debian's emscripten, with the libraries the desktop build
# finds installed taken from what Debian ships as source or as headers alone, each under the
# target name the rest of the build uses.

# No window, no benchmarks, no fuzzing, no zlib (Debian ships none
# for WebAssembly, and emscripten's ports need the network): what cannot come along is listed
# in the README with what the page does instead.
set(QUILLET_WINDOW OFF CACHE BOOL "" FORCE)
set(QUILLET_BENCH OFF CACHE BOOL "" FORCE)
set(QUILLET_FUZZ OFF CACHE BOOL "" FORCE)
set(QUILLET_ZLIB OFF CACHE BOOL "" FORCE)

# The code throws (CLI11's parse errors, nlohmann's, the page's out-of-memory): WebAssembly's own
# exceptions, on both the compile and the link, or the link misses the landing pads.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# emscripten's optimizer runs on Node and needs Debian's acorn, which a Node from elsewhere does
# not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# GoogleTest without threads, which WebAssembly has not; the rest as any cross build has it.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
include(${PROJECT_SOURCE_DIR}/cmake/cross_dependencies.cmake)
