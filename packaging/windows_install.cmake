# Windows (make windows): both programs, the guess's data and the messages' catalogs in one
# folder, where the programs find them beside themselves; packed as a zip and as an NSIS
# installer (64-bit, Unicode) that installs into Program Files, adds a Start menu entry and an
# uninstaller, and installs and uninstalls silently with /S. Statically linked: nothing else to
# install.
install(TARGETS quillet quillet-report RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/language.dat DESTINATION .)
foreach(language IN LISTS QUILLET_LANGUAGES)
  foreach(domain quillet quillet-report)
    install(FILES ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/${domain}.mo
            DESTINATION locale/${language}/LC_MESSAGES)
  endforeach()
endforeach()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Marrowby)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see a text under 27 encodings and ciphers at once")
set(CPACK_SYSTEM_NAME win64)  # quillet-VERSION-win64.zip and .exe
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillet)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quillet)
set(CPACK_STRIP_FILES ON)
# The zip holds the folder itself.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

set(CPACK_NSIS_PACKAGE_NAME Quillet)
set(CPACK_NSIS_DISPLAY_NAME Quillet)
# A 64-bit installer: NSIS's default 32-bit one needs Windows' 32-bit layer, which a 64-bit
# Wine without wine32 lacks (it then installs nothing, and says nothing).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${QUILLET_ICON})
set(CPACK_NSIS_MUI_UNIICON ${QUILLET_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME quillet.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT "https://marrowby.org/quillet/")
set(CPACK_NSIS_CONTACT "Marrowby <quillet@marrowby.org>")
# The Start menu entry: quillet.exe as "Quillet".
set(CPACK_PACKAGE_EXECUTABLES quillet Quillet)
include(CPack)
