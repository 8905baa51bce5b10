# Installation layout (`cmake --install`) and the Debian package (`cpack -G DEB`).
include(GNUInstallDirs)

# One reverse-DNS id names the desktop entry, the AppStream component and the
# icon. main.cpp sets the same id as the desktop file name, which Wayland
# compositors use as the window's app id.
set(LUMENPAD_APP_ID app.lumenpad.Lumenpad)

# The maker is named once, in maker.h; read it instead of repeating it here.
set(_maker_header ${PROJECT_SOURCE_DIR}/src/app/about/maker.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_maker_header})
file(READ ${_maker_header} _maker)
if(NOT _maker MATCHES "kName\\[\\] = \"([^\"]+)\"")
  message(FATAL_ERROR "Install.cmake: no kName in ${_maker_header}")
endif()
set(LUMENPAD_MAKER_NAME "${CMAKE_MATCH_1}")
if(NOT _maker MATCHES "kWebsite\\[\\] = \"([^\"]+)\"")
  message(FATAL_ERROR "Install.cmake: no kWebsite in ${_maker_header}")
endif()
set(LUMENPAD_MAKER_WEBSITE "${CMAKE_MATCH_1}")

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${_packaging}/${LUMENPAD_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${LUMENPAD_APP_ID}.metainfo.xml @ONLY)

# The Debian copyright file (machine-readable format) carries the licence texts
# themselves; they are read from LICENSE and the fonts' OFL.txt so the three
# can never disagree.
function(lumen_dep5_text file out_var)
  file(STRINGS ${file} _lines)
  set(_text "")
  foreach(_line IN LISTS _lines)
    if(_line STREQUAL "")
      set(_line ".")
    endif()
    string(APPEND _text " ${_line}\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" _text "${_text}")
  set(${out_var} "${_text}" PARENT_SCOPE)
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt)
lumen_dep5_text(${PROJECT_SOURCE_DIR}/LICENSE LUMENPAD_MIT_TEXT)
lumen_dep5_text(${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt LUMENPAD_OFL_TEXT)
file(GLOB _font_files RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/resources/fonts/*.ttf)
list(SORT _font_files)
list(TRANSFORM _font_files PREPEND " ")
string(JOIN "\n" LUMENPAD_FONT_FILES ${_font_files})
configure_file(${_packaging}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)

install(TARGETS lumenpad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The PDF renderer's module, where the program looks for it: relative to its
# own bin folder, so the same tree works under any prefix.
get_property(_pdf_module_dir GLOBAL PROPERTY LUMENPAD_PDF_MODULE_INSTALL_DIR)
install(TARGETS lumenpad-pdf LIBRARY DESTINATION ${_pdf_module_dir})

# The manual page is made from the program's own --help and --version, plus the
# sections they cannot carry (files, environment), so options cannot drift.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(_man_include ${_packaging}/man/lumenpad.h2m)
set(_man_page ${PROJECT_BINARY_DIR}/packaging/lumenpad.1)
add_custom_command(
  OUTPUT ${_man_page} ${_man_page}.gz
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr --include=${_man_include}
          --output=${_man_page} $<TARGET_FILE:lumenpad>
  COMMAND ${GZIP} -9 -n -f -k ${_man_page}
  DEPENDS lumenpad ${_man_include}
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(lumenpad_manpage ALL DEPENDS ${_man_page}.gz)
install(FILES ${_man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_packaging}/${LUMENPAD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${LUMENPAD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_packaging}/icons/${LUMENPAD_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The Geist fonts are compiled into the executable, so they need no place on
# disk; their licence asks to travel with them all the same.
install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumenpad/fonts)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumenpad)

# --- Debian package -------------------------------------------------------
# Debian wants "Name <email>"; maker.h has no address, so a packager can give one.
set(LUMENPAD_PACKAGE_MAINTAINER "${LUMENPAD_MAKER_NAME}" CACHE STRING
    "Maintainer field of the Debian package, ideally \"Name <email>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenpad)
set(CPACK_PACKAGE_VENDOR "${LUMENPAD_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${LUMENPAD_MAKER_WEBSITE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Markdown editor with a live preview")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Lumenpad shows the rendered document next to the Markdown text as you\n"
    "type. It edits several files in tabs, exports HTML and PDF, and offers\n"
    "light and dark appearances and an optional Vim-style modal mode.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMENPAD_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# dpkg-shlibdeps derives the library packages from what the executable really
# links (libqt6svg6 among them, which also carries the SVG icon plugin), so the
# list follows the code. What it cannot see is added by the script below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (message box buttons, file panels, key names) in the
# interface's language; no library links them, so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
get_target_property(_bin_dir lumenpad RUNTIME_OUTPUT_DIRECTORY)
if(NOT _bin_dir)
  set(_bin_dir ${CMAKE_CURRENT_BINARY_DIR})
endif()
set(CPACK_LUMENPAD_EXECUTABLE ${_bin_dir}/lumenpad)
get_property(_pdf_module_file GLOBAL PROPERTY LUMENPAD_PDF_MODULE_FILE)
set(CPACK_LUMENPAD_PDF_MODULE ${_bin_dir}/${_pdf_module_file})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackDebDepends.cmake)
# Without qt6-wayland the window still opens, through XWayland.
# Spelling needs a dictionary; Enchant opens whichever Hunspell ones are there.
# Word, OpenDocument and EPUB export and Paste as Markdown go through pandoc.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-wayland, hunspell-en-us | hunspell-dictionary, pandoc")

# `make package_source` exists once CPack is included; keep build trees out of it.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
