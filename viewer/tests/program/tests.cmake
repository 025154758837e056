# vistaloom tests: display-free logic, drawing against a GL recorder, and the window under Xvfb.
set(PROGRAM_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(vistaloom_test_fixtures STATIC ${PROGRAM_TESTS_DIR}/fixtures.cpp)
target_link_libraries(vistaloom_test_fixtures PUBLIC vistaloom_core GTest::gtest)
# Some tests run the real ring finder, so that the viewer's copies of its messages cannot drift,
# and the real layout builder, so that the files read are those the suite writes.
target_compile_definitions(vistaloom_test_fixtures PRIVATE CYCLOR_PROGRAM="$<TARGET_FILE:cyclor>"
                           STRATOPLOT_PROGRAM="$<TARGET_FILE:stratoplot>"
                           RING_FINDER_RUNS="${PROGRAM_TESTS_DIR}/ring-finder-runs"
                           EXAMPLES_DIR="${PROGRAM_TESTS_DIR}/../../../examples")
add_dependencies(vistaloom_test_fixtures cyclor stratoplot)

add_executable(vistaloom_core_tests
  ${PROGRAM_TESTS_DIR}/names_kinds_test.cpp
  ${PROGRAM_TESTS_DIR}/ring_lines_test.cpp
  ${PROGRAM_TESTS_DIR}/load_files_test.cpp
  ${PROGRAM_TESTS_DIR}/ring_file_cuts_test.cpp
  ${PROGRAM_TESTS_DIR}/launcher_test.cpp
  ${PROGRAM_TESTS_DIR}/ring_finder_output_test.cpp
  ${PROGRAM_TESTS_DIR}/status_texts_test.cpp
  ${PROGRAM_TESTS_DIR}/visible_nodes_test.cpp)
target_link_libraries(vistaloom_core_tests PRIVATE vistaloom_test_fixtures GTest::gtest_main)
gtest_discover_tests(vistaloom_core_tests TEST_PREFIX vistaloom.)

# The callbacks linked against the recorder instead of GL and GLUT.
add_executable(vistaloom_callback_tests
  ${PROGRAM_TESTS_DIR}/gl_recorder.cpp
  ${PROGRAM_TESTS_DIR}/render_test.cpp
  ${PROGRAM_TESTS_DIR}/navigation_test.cpp
  ${PROGRAM_TESTS_DIR}/drawing_routines_test.cpp
  ${PROGRAM_TESTS_DIR}/panel_fixture.cpp
  ${PROGRAM_TESTS_DIR}/panel_commands_test.cpp
  ${PROGRAM_TESTS_DIR}/memory_limit_test.cpp
  $<TARGET_OBJECTS:vistaloom_callbacks>)
target_link_libraries(vistaloom_callback_tests PRIVATE vistaloom_test_fixtures glui_core GTest::gtest_main)
target_compile_definitions(vistaloom_callback_tests PRIVATE GL_GLEXT_PROTOTYPES)
gtest_discover_tests(vistaloom_callback_tests TEST_PREFIX vistaloom.)

# Memory running out at each allocation in turn, through an operator new of its own.
add_executable(vistaloom_allocation_tests
  ${PROGRAM_TESTS_DIR}/allocation_failure_test.cpp
  ${PROGRAM_TESTS_DIR}/panel_fixture.cpp
  ${PROGRAM_TESTS_DIR}/gl_recorder.cpp
  $<TARGET_OBJECTS:vistaloom_callbacks>)
target_link_libraries(vistaloom_allocation_tests PRIVATE vistaloom_test_fixtures glui_core GTest::gtest_main)
gtest_discover_tests(vistaloom_allocation_tests TEST_PREFIX vistaloom.)

# The real window under a private Xvfb. Mesa and X libraries keep memory until exit,
# so leak detection is off for the tests that open a window.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME vistaloom.window.smoke
         COMMAND Python3::Interpreter ${PROGRAM_TESTS_DIR}/window_smoke_test.py $<TARGET_FILE:vistaloom>)
set_tests_properties(vistaloom.window.smoke PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
