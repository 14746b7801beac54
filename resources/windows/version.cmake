# ps_add_version_resource(<executable>)
# On Windows, gives the executable a version resource with the project's
# four-part version, the one DosyaSurumu reads back, and links the version
# library DosyaSurumu needs for other files. Does nothing elsewhere.
#
#   include(${PROJECT_SOURCE_DIR}/resources/windows/version.cmake)
#   ps_add_version_resource(parcasiparis)
function(ps_add_version_resource target)
  if(NOT WIN32)
    return()
  endif()
  get_target_property(PS_VERSION_FILENAME ${target} OUTPUT_NAME)
  if(NOT PS_VERSION_FILENAME)
    set(PS_VERSION_FILENAME ${target})
  endif()
  set(PS_VERSION_FILENAME "${PS_VERSION_FILENAME}.exe")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  target_link_libraries(${target} PRIVATE version)
endfunction()
