# The sources of the drawing and ring models with their readers, shared by the viewer's build
# (models.cmake) and the fuzz targets (fuzz/viewer/targets.cmake).
set(VIEWER_MODELS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/src/regular_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/word_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/node_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/edge_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/graph_gml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/graph_gml_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ring_gml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ring_gml_reader.cpp)
