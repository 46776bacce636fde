# Installing: the three shared libraries, the plotwell program, the public headers (under
# include/plotwell: <plotwell/...> for the plotwell namespace, and "control/PlotwellCtrl.h" paths
# as in the tree), a CMake package (find_package(Plotwell) gives Plotwell::Plotwell,
# Plotwell::Geodra, Plotwell::Splinox), a pkg-config file and the Python module. `uninstall`
# removes what the last install wrote (install_manifest.txt).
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
target_include_directories(plotwell INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
foreach(lib geodra splinox)
  set_target_properties(${lib} PROPERTIES VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endforeach()
# The program links the static parts and finds the two shared siblings in the prefix's lib.
file(RELATIVE_PATH plotwell_bin_to_lib ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
set_target_properties(plotwell_cli PROPERTIES INSTALL_RPATH "$ORIGIN/${plotwell_bin_to_lib}")

install(TARGETS plotwell geodra splinox EXPORT PlotwellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS plotwell_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The public headers only: what a host includes and what those include, nothing of the engine.
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/include/plotwell)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/plotwell/ DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h")
endif()
install(FILES control/PlotwellCtrl.h control/plotwell.h
  DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/control)
install(FILES dispatch/Dispatch.h dispatch/PlotwellIds.h
  DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/dispatch)
install(FILES platform/export.h DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/platform)
install(FILES platform/net/DownloadLimits.h DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/platform/net)
install(DIRECTORY geodra/ DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/geodra
  FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
install(FILES splinox/splinox.h DESTINATION ${PLOTWELL_INSTALL_INCLUDEDIR}/splinox)

# The Python module (a ctypes wrapper over the C interface), where python3 finds it with
# PYTHONPATH=PREFIX/lib/python3/dist-packages; it loads libplotwell.so.N from the prefix's lib.
set(PLOTWELL_INSTALL_PYTHONDIR lib/python3/dist-packages)
file(RELATIVE_PATH PLOTWELL_PY_TO_LIB ${CMAKE_INSTALL_PREFIX}/${PLOTWELL_INSTALL_PYTHONDIR}/plotwell
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
set(PLOTWELL_LIBRARY_NAME libplotwell.so.${PROJECT_VERSION_MAJOR})
configure_file(${PROJECT_SOURCE_DIR}/python/plotwell/_location.py.in
  ${PROJECT_BINARY_DIR}/python/plotwell/_location.py @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/python/plotwell/__init__.py
  ${PROJECT_BINARY_DIR}/python/plotwell/_location.py
  DESTINATION ${PLOTWELL_INSTALL_PYTHONDIR}/plotwell)

install(EXPORT PlotwellTargets NAMESPACE Plotwell:: DESTINATION ${PLOTWELL_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PlotwellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/PlotwellConfig.cmake INSTALL_DESTINATION ${PLOTWELL_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PlotwellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PlotwellConfig.cmake
  ${PROJECT_BINARY_DIR}/PlotwellConfigVersion.cmake DESTINATION ${PLOTWELL_INSTALL_CMAKEDIR})

# The .pc file finds its prefix from its own place, so an install moved elsewhere still works.
configure_file(${PROJECT_SOURCE_DIR}/cmake/plotwell.pc.in ${PROJECT_BINARY_DIR}/plotwell.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/plotwell.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files of the last install")
