# Precompiled headers for the targets that compile the most: the Qt headers for the Qt targets,
# the standard library for the engine's. Only a clean build gains (make run on a new machine);
# PLOTWELL_PCH=OFF builds without. Measured with GCC only, so other compilers build without.
option(PLOTWELL_PCH "Precompile the Qt and standard headers of the large targets" ON)

set(PLOTWELL_PCH_STD <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <utility> <vector>)
set(PLOTWELL_PCH_QT ${PLOTWELL_PCH_STD} <QApplication> <QDialog> <QEvent> <QImage> <QLabel>
  <QLineEdit> <QPainter> <QPushButton> <QString> <QWidget>)

# plotwell_pch(TARGET STD|QT)
function(plotwell_pch target kind)
  if(NOT PLOTWELL_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${PLOTWELL_PCH_${kind}})
  # ccache serves a compile that uses a precompiled header only with these settings (and with
  # GCC's -fpch-preprocess); without them every such compile would miss.
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(launcher MATCHES "ccache")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${launcher}")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
