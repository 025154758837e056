# The Load benchmark's program (bench/bench_viewer.sh), built only when asked for.
add_executable(viewer_load_bench EXCLUDE_FROM_ALL
  ${VISTALOOM_DIR}/bench/load_bench.cpp
  $<TARGET_OBJECTS:vistaloom_callbacks>)
target_link_libraries(viewer_load_bench PRIVATE vistaloom_core glui)
