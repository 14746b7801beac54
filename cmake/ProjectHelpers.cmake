# ps_add_library(<name> SOURCES ... LINKS ... [PCH])
# A subsystem library with the project's include root and Qt precompiled headers.
function(ps_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;RESOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES} ${ARG_RESOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE <QtCore/QString> <QtCore/QVariant> <QtCore/QList>
                                            <QtCore/QHash> <QtCore/QDateTime>)
endfunction()

# ps_add_test(<name> SOURCES ... LINKS ...)
# One Qt Test executable registered with CTest, run on the offscreen platform.
function(ps_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LINKS})
  # Expected files beside the tests are found from the source tree, whatever
  # path the compiler (or a compiler cache) wrote into __FILE__.
  target_compile_definitions(${name} PRIVATE PS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;LC_ALL=C.UTF-8;PS_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    TIMEOUT 600)
endfunction()
