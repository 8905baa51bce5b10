# Interface languages. Each translations/lumenpad_<lang>.ts is compiled to a
# .qm file at build time and embedded in lumen_resources under :/i18n, where
# app/interface_language.cpp looks for it; a new language needs only its .ts
# file listed here.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(LUMENPAD_LANGUAGES de fr es pt_BR it)
set(LUMENPAD_TS_FILES "")
foreach(_lang IN LISTS LUMENPAD_LANGUAGES)
  list(APPEND LUMENPAD_TS_FILES ${PROJECT_SOURCE_DIR}/translations/lumenpad_${_lang}.ts)
endforeach()

qt_add_lrelease(lumen_resources TS_FILES ${LUMENPAD_TS_FILES} QM_FILES_OUTPUT_VARIABLE _qm_files)
qt_add_resources(lumen_resources lumen_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${_qm_files})

# `make translations` (or `cmake --build build --target update_translations`):
# adds the texts the code has gained to every .ts file as unfinished entries
# and drops the ones it has lost. No source lines are written, so the files
# change only where a text did.
add_custom_target(update_translations
  COMMAND Qt6::lupdate -locations none -no-obsolete -extensions cpp,h
          ${PROJECT_SOURCE_DIR}/src -ts ${LUMENPAD_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing the translation catalogues from the sources"
  VERBATIM)
