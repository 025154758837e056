# vistaloom driven in a real window under a private Xvfb, with the real stratoplot and cyclor.
# Leak detection is off: Mesa and X libraries keep memory until exit.
add_test(NAME vistaloom.e2e.window
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/viewer_e2e_test.py
                 $<TARGET_FILE:vistaloom> $<TARGET_FILE:stratoplot> $<TARGET_FILE:cyclor>)
set_tests_properties(vistaloom.e2e.window PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
