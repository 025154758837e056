# vistaloom driven in a real window under a private Xvfb, with the real stratoplot and cyclor.
# Leak detection is off: Mesa and X libraries keep memory until exit.
find_package(GLUT REQUIRED)
find_package(OpenGL REQUIRED)

# Shows the tests how the panel's font draws a text, to find the status line on the screen.
add_executable(vistaloom_text_probe ${CMAKE_CURRENT_LIST_DIR}/text_probe.cpp)
target_link_libraries(vistaloom_text_probe PRIVATE GLUT::GLUT OpenGL::GL)

add_test(NAME vistaloom.e2e.window
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/viewer_e2e_test.py
                 $<TARGET_FILE:vistaloom> $<TARGET_FILE:stratoplot> $<TARGET_FILE:cyclor>
                 $<TARGET_FILE:vistaloom_text_probe>)
set_tests_properties(vistaloom.e2e.window PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
