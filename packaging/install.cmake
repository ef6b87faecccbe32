if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_install.cmake)
  return()
endif()

# Where cmake --install puts the programs and what a desktop needs to show them, and the Debian
# packages that make package builds from the same: quillet-report (the command-line program and
# the guess's data, no Qt), quillet (the window, which depends on it) and, given the page that
# make web lays out, quillet-web (the page, for any web server; the same on every architecture).
include(GNUInstallDirs)

set(QUILLET_WEB_SITE "" CACHE PATH "build-web/site of make web, to install as the page")
if(QUILLET_WEB_SITE)
  install(DIRECTORY ${QUILLET_WEB_SITE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet/web
          COMPONENT web)
  # The single file beside the site, which a person saves and opens from disk.
  install(FILES ${QUILLET_WEB_SITE}/../quillet.html DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet/web
          COMPONENT web)
endif()

install(TARGETS quillet-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT report)
install(FILES ${CMAKE_BINARY_DIR}/language.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet
        COMPONENT report)
if(QUILLET_WINDOW)
  install(TARGETS quillet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT window)
  set(quillet_app_id org.marrowby.Quillet)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${quillet_app_id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT window)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${quillet_app_id}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT window)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${quillet_app_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
endif()

# The man pages, compressed as Debian keeps them: English in man/man1, each translation in
# man/LANGUAGE/man1 (packaging/LANGUAGE/).
set(quillet_man_pages)
foreach(language IN ITEMS en ${QUILLET_LANGUAGES})
  if(language STREQUAL "en")
    set(pages ${CMAKE_CURRENT_LIST_DIR})
    set(man_folder ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(pages ${CMAKE_CURRENT_LIST_DIR}/${language})
    set(man_folder ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  set(compressed_folder ${CMAKE_CURRENT_BINARY_DIR}/man/${language})
  foreach(page quillet.1 quillet-report.1)
    add_custom_command(OUTPUT ${compressed_folder}/${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_folder}
      COMMAND gzip -9nc ${pages}/${page} > ${compressed_folder}/${page}.gz
      DEPENDS ${pages}/${page}
      VERBATIM)
    list(APPEND quillet_man_pages ${compressed_folder}/${page}.gz)
  endforeach()
  install(FILES ${compressed_folder}/quillet-report.1.gz DESTINATION ${man_folder}
          COMPONENT report)
  if(QUILLET_WINDOW)
    install(FILES ${compressed_folder}/quillet.1.gz DESTINATION ${man_folder} COMPONENT window)
  endif()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${quillet_man_pages})

# The messages' translations (po/), each program's with its package.
foreach(language IN LISTS QUILLET_LANGUAGES)
  install(FILES ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/quillet-report.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES COMPONENT report)
  if(QUILLET_WINDOW)
    install(FILES ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/quillet.mo
            DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES COMPONENT window)
  endif()
endforeach()

# quillet-report's completion of its options in bash, found by name when it is first completed.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quillet-report.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quillet-report COMPONENT report)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL report)
if(QUILLET_WINDOW)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
if(QUILLET_WEB_SITE)
  list(APPEND CPACK_COMPONENTS_ALL web)
endif()
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Marrowby)
set(CPACK_PACKAGE_CONTACT "Marrowby <quillet@marrowby.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Marrowby <quillet@marrowby.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see a text under 27 encodings and ciphers at once")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillet is a small tool for people who meet encoded or enciphered text on
web pages. Paste a text and see at once what it looks like under 27
transforms: RC4, URL encoding over GBK and UTF-8, Base64, simplified and
traditional Chinese, BIG5, GBK, UTF-8 and UTF-16 conversions, numeric
character references and a script engine's escape and unescape. It also
guesses what the text was before it was encoded, peeling up to four layers.
quillet-report prints the same in a terminal, as text or JSON.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://marrowby.org/quillet/")
set(CPACK_DEBIAN_REPORT_PACKAGE_NAME quillet-report)
# Debian's synopsis is the summary above, for both packages.
set(CPACK_DEBIAN_REPORT_DESCRIPTION
  "quillet-report, Quillet's command-line program, prints the report of a text
under 27 transforms (RC4, URL encoding over GBK and UTF-8, Base64, simplified
and traditional Chinese, BIG5, GBK, UTF-8 and UTF-16 conversions, numeric
character references and a script engine's escape and unescape) as text or
JSON, for a text or for each line of its input, and guesses what a text was
before it was encoded. It needs no window system.")
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME quillet)
set(CPACK_DEBIAN_WINDOW_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_WEB_PACKAGE_NAME quillet-web)
set(CPACK_DEBIAN_WEB_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_WEB_PACKAGE_SECTION web)
set(CPACK_DEBIAN_WEB_DESCRIPTION
  "quillet-web is Quillet as a static web page, in /usr/share/quillet/web: the
same report of a text under 27 transforms and the same guess of what it was
before it was encoded, computed in the browser by the same core built as
WebAssembly. Any web server can serve the folder; nothing the user types
leaves the browser. quillet.html beside it holds everything in one file that
works when opened from disk.")
# The libraries from the programs themselves (shlibdeps); the window also needs the font it
# shows Chinese with, and the command-line package, whose data file its guess reads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_WINDOW_DEPENDS report)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
