# Layers are enforced by the include path: a target never sees the source root, only a folder of
# its own under the build tree holding links to the source folders it may include. A header of a
# layer the target does not link is then simply not found, so an include against the layer order
# fails to compile.

# plotwell_expose_headers(TARGET SCOPE DIR...)
# Makes "DIR/file.h" includable for TARGET (and, with PUBLIC or INTERFACE, for what links it).
# DIR is a folder relative to the source root, e.g. engine/data.
function(plotwell_expose_headers target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(dir ${ARGN})
    set(link ${root}/${dir})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()

# plotwell_layering_probe(NAME LIBRARY HEADER SHOULD_COMPILE)
# A test that compiles one line, #include "HEADER", with LIBRARY's include path. A probe that
# must fail passes only when the compiler reports the header as not found.
function(plotwell_layering_probe name library header should_compile)
  set(src ${CMAKE_CURRENT_BINARY_DIR}/probes/${name}.cpp)
  file(WRITE ${src} "#include \"${header}\"\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${src})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${library})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  if(NOT should_compile)
    get_filename_component(leaf ${header} NAME)
    set_tests_properties(${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${leaf}: No such file or directory")
  endif()
  # Probes build through the same build tree: keep them apart from each other.
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK plotwell_build_tree)
endfunction()
