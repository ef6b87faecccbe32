# What a cross build (WebAssembly, Windows) takes from Debian as sources or headers alone, where
# the desktop build finds libraries installed for the host: each under the target name the rest
# of the build uses. gtest_disable_pthreads, set before, leaves GoogleTest without threads.

# Header-only libraries: a folder that holds them alone, so that no other host header (the host's
# C library's) reaches the compiler in place of the target's own.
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

# GoogleTest from Debian's sources.
if(QUILLET_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
