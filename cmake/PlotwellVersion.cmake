# The about box and the type library state the version in texts of their own; configuring stops
# when they no longer say MAJOR.MINOR of the project, so the number cannot drift apart.
file(READ ${PROJECT_SOURCE_DIR}/dispatch/PlotwellIds.h plotwell_ids_text)
file(READ ${PROJECT_SOURCE_DIR}/ui/dialogs/AboutBox.cpp plotwell_about_text)
set(plotwell_short_version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
foreach(text plotwell_ids_text plotwell_about_text)
  string(FIND "${${text}}" "Control, Version ${plotwell_short_version}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the about text does not say version ${plotwell_short_version}")
  endif()
endforeach()
