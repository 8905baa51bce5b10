# Read by cpack for each generator before it packages. Qt WebEngine draws pages
# in a helper program (QtWebEngineProcess, in libqt6webenginecore6-bin) that no
# library depends on and dpkg-shlibdeps cannot see; name it whenever the
# executable or the PDF renderer's module links WebEngine, and only then,
# since it is a large download.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(_dynamic "")
  foreach(_elf IN ITEMS "${CPACK_LUMENPAD_EXECUTABLE}" "${CPACK_LUMENPAD_PDF_MODULE}")
    execute_process(COMMAND readelf --dynamic "${_elf}" OUTPUT_VARIABLE _section RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
      message(FATAL_ERROR "cannot read the dynamic section of ${_elf}")
    endif()
    string(APPEND _dynamic "${_section}")
  endforeach()
  if(_dynamic MATCHES "\\(NEEDED\\)[^\n]*libQt6WebEngineCore\\.so")
    list(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS libqt6webenginecore6-bin)
    list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
  endif()
endif()
