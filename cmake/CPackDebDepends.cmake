# Read by cpack for each generator before it packages. Qt WebEngine draws pages
# in a helper program (QtWebEngineProcess, in libqt6webenginecore6-bin) that no
# library depends on and dpkg-shlibdeps cannot see; name it whenever the
# executable links WebEngine, and only then, since it is a large download.
if(CPACK_GENERATOR STREQUAL "DEB")
  execute_process(COMMAND readelf --dynamic "${CPACK_LUMENPAD_EXECUTABLE}"
                  OUTPUT_VARIABLE _dynamic RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "cannot read the dynamic section of ${CPACK_LUMENPAD_EXECUTABLE}")
  endif()
  if(_dynamic MATCHES "\\(NEEDED\\)[^\n]*libQt6WebEngineCore\\.so")
    list(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS libqt6webenginecore6-bin)
    list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
  endif()
endif()
