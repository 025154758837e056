# targets: vistaloom and its tests

set(VISTALOOM_DIR ${CMAKE_CURRENT_LIST_DIR})

# Logic of the viewer that needs no display: shared state, ring texts and list lines,
# file names, ring kinds, the program launcher with its output relay, the file part of a Load
# and the texts of the status line.
add_library(vistaloom_core STATIC
  ${VISTALOOM_DIR}/src/viewer_state.cpp
  ${VISTALOOM_DIR}/src/network_arrays.cpp
  ${VISTALOOM_DIR}/src/visible_nodes.cpp
  ${VISTALOOM_DIR}/src/ring_texts.cpp
  ${VISTALOOM_DIR}/src/ring_list.cpp
  ${VISTALOOM_DIR}/src/load_names.cpp
  ${VISTALOOM_DIR}/src/ring_kind.cpp
  ${VISTALOOM_DIR}/src/ring_finder_output.cpp
  ${VISTALOOM_DIR}/src/output_relay.cpp
  ${VISTALOOM_DIR}/src/launcher.cpp
  ${VISTALOOM_DIR}/src/load_files.cpp
  ${VISTALOOM_DIR}/src/status_texts.cpp
  ${VISTALOOM_DIR}/src/frame_allocation.cpp)
target_include_directories(vistaloom_core PUBLIC ${VISTALOOM_DIR}/include)
target_link_libraries(vistaloom_core PUBLIC viewer_models)

# The window's callbacks and drawing routines. They call GL and GLUT but are linked without
# them here, so that tests can link them against a recorder of those calls.
add_library(vistaloom_callbacks OBJECT
  ${VISTALOOM_DIR}/src/render.cpp
  ${VISTALOOM_DIR}/src/navigation.cpp
  ${VISTALOOM_DIR}/src/drawing_routines.cpp
  ${VISTALOOM_DIR}/src/load_command.cpp
  ${VISTALOOM_DIR}/src/panel_commands.cpp)
target_link_libraries(vistaloom_callbacks PUBLIC vistaloom_core glui_core)
# glMultiDrawArrays draws the women's discs.
target_compile_definitions(vistaloom_callbacks PUBLIC GL_GLEXT_PROTOTYPES)

add_executable(vistaloom
  ${VISTALOOM_DIR}/main.cpp
  ${VISTALOOM_DIR}/src/window_gml.cpp
  $<TARGET_OBJECTS:vistaloom_callbacks>)
target_link_libraries(vistaloom PRIVATE vistaloom_core glui)

include(${VISTALOOM_DIR}/tests/program/tests.cmake)
include(${VISTALOOM_DIR}/tests/e2e/tests.cmake)
include(${VISTALOOM_DIR}/bench/bench.cmake)
