# korvane_add_module(NAME SOURCES...): a component module ("NAME.so") that exports
# only the documented C entry points, linked with its own copy of the framework.
# OUTPUT_DIR defaults to the runtime tree.
function(korvane_add_module name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE korvane_framework ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so")
  if(ARG_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIR})
  endif()
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.exports -Wl,--no-undefined)
endfunction()

# korvane_add_test(NAME SOURCES... LIBS...): a GoogleTest executable registered with CTest,
# linked with the test support library (temporary folders, golden files, test doubles).
# Test executables export their symbols so that modules they load reach the message recorder.
function(korvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE korvane_framework korvane_test_support GTest::gtest GTest::gtest_main
                        ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests ENABLE_EXPORTS ON)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  target_compile_definitions(${name} PRIVATE
    KORVANE_BIN_DIR="${KORVANE_BIN_DIR}"
    KORVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    KORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
