# Installs the libraries, the headers under include/moxlyr/<folder>, and a
# package config so that downstream projects can find_package(Moxlyr).
include(CMakePackageConfigHelpers)

install(TARGETS ${MOXLYR_EXPORTED_TARGETS} EXPORT MoxlyrTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

if(NOT MOXLYR_INSTALL_TESTING)
  set(headers_left_out PATTERN testing EXCLUDE)
endif()
foreach(dir vcl sibling db design)
  install(DIRECTORY ${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/moxlyr/${dir}
    FILES_MATCHING PATTERN "*.h" ${headers_left_out})
endforeach()

install(EXPORT MoxlyrTargets NAMESPACE Moxlyr::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Moxlyr)
configure_package_config_file(cmake/MoxlyrConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/MoxlyrConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Moxlyr)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/MoxlyrConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/MoxlyrConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/MoxlyrConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Moxlyr)
