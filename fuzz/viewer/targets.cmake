# The viewer's drawing GML reader and its three ring vis readers.
set(VIEWER_DIR ${SUITE_DIR}/viewer)
include(${VIEWER_DIR}/models_sources.cmake)
add_library(fuzz_viewer_models STATIC ${VIEWER_MODELS_SOURCES})
target_include_directories(fuzz_viewer_models PUBLIC ${VIEWER_DIR}/include ${VIEWER_DIR}/src)

add_fuzz_target(vistaloom_read_gml DICT drawing_gml
  SOURCES viewer/read_gml_fuzz.cpp
  LIBRARIES fuzz_viewer_models)

foreach(chains 1 2 3)
  set(reader read_A${chains}C${chains})
  add_fuzz_target(vistaloom_${reader} DICT ring_vis
    SOURCES viewer/read_rings_fuzz.cpp
    LIBRARIES fuzz_viewer_models
    DEFINITIONS RING_READER=${reader} RING_CHAINS=${chains}
                RINGS_DRAWING="${CMAKE_CURRENT_SOURCE_DIR}/corpus/vistaloom_read_gml/family.gml")
endforeach()
