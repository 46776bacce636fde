# Installing: the three shared libraries, the headers they are used through (under
# include/plotwell, with the same "control/PlotwellCtrl.h" paths as in the tree), a CMake package
# (find_package(Plotwell) gives Plotwell::Plotwell, Plotwell::Geodra, Plotwell::Splinox) and a
# pkg-config file. `uninstall` removes what the last install wrote (install_manifest.txt).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PLOTWELL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/plotwell)
set(PLOTWELL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Plotwell)

set_target_properties(plotwell PROPERTIES EXPORT_NAME Plotwell)
set_target_properties(geodra PROPERTIES EXPORT_NAME Geodra)
set_target_properties(splinox PROPERTIES EXPORT_NAME Splinox)
foreach(lib plotwell geodra splinox)
  target_include_directories(${lib} INTERFACE $<INSTALL_INTERFACE:${PLOTWELL_INSTALL_INCLUDEDIR}>)
  # libplotwell finds its two siblings wherever the prefix is moved.
  set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
endforeach()

install(TARGETS plotwell geodra splinox EXPORT PlotwellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(dir control dispatch engine platform geodra splinox)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/${dir}
    FILES_MATCHING PATTERN "*.h")
endforeach()

install(EXPORT PlotwellTargets NAMESPACE Plotwell:: DESTINATION ${PLOTWELL_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PlotwellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/PlotwellConfig.cmake INSTALL_DESTINATION ${PLOTWELL_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PlotwellConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PlotwellConfig.cmake
  ${PROJECT_BINARY_DIR}/PlotwellConfigVersion.cmake DESTINATION ${PLOTWELL_INSTALL_CMAKEDIR})

# The .pc file finds its prefix from its own place, so an install moved elsewhere still works.
configure_file(${PROJECT_SOURCE_DIR}/cmake/plotwell.pc.in ${PROJECT_BINARY_DIR}/plotwell.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/plotwell.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files of the last install")
