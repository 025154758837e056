# targets: viewer_models (static library: graph_gml, ring_gml) and its tests
set(MODELS_DIR ${CMAKE_CURRENT_LIST_DIR})
include(${MODELS_DIR}/models_sources.cmake)
add_library(viewer_models STATIC ${VIEWER_MODELS_SOURCES})
target_include_directories(viewer_models PUBLIC ${MODELS_DIR}/include)

add_executable(viewer_models_tests
  ${MODELS_DIR}/tests/models/graph_gml_test.cpp
  ${MODELS_DIR}/tests/models/graph_gml_dump_test.cpp
  ${MODELS_DIR}/tests/models/ring_gml_test.cpp
  ${MODELS_DIR}/tests/models/word_reader_test.cpp)
target_link_libraries(viewer_models_tests PRIVATE viewer_models GTest::gtest_main)
target_include_directories(viewer_models_tests PRIVATE ${MODELS_DIR}/src)
target_compile_definitions(viewer_models_tests PRIVATE
  MODELS_FIXTURES="${MODELS_DIR}/tests/models/fixtures")
gtest_discover_tests(viewer_models_tests TEST_PREFIX vistaloom.models.)
