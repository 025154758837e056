# The benchmark programs of bench/bench_viewer.sh, built with the rest so that they keep building.

# The file part of a Load, without a window.
add_executable(viewer_load_bench
  ${VISTALOOM_DIR}/bench/load_bench.cpp
  $<TARGET_OBJECTS:vistaloom_callbacks>)
target_link_libraries(viewer_load_bench PRIVATE vistaloom_core glui)

# Frames of the real display, timed under Xvfb.
add_executable(vistaloom_frame_bench
  ${VISTALOOM_DIR}/bench/frame_bench.cpp
  ${VISTALOOM_DIR}/src/window_gml.cpp
  $<TARGET_OBJECTS:vistaloom_callbacks>)
target_link_libraries(vistaloom_frame_bench PRIVATE vistaloom_core glui)
