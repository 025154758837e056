# The ring finder's readers, on every source of the program but its main
# one; end_program is replaced by a version that hands the stop back.
set(RING_FINDER_DIR ${SUITE_DIR}/ring-finder)
file(GLOB ring_finder_sources CONFIGURE_DEPENDS ${RING_FINDER_DIR}/*.cpp ${RING_FINDER_DIR}/further/*.cpp)
list(REMOVE_ITEM ring_finder_sources ${RING_FINDER_DIR}/cyclor.cpp ${RING_FINDER_DIR}/end_program.cpp)
add_library(fuzz_ring_finder STATIC ${ring_finder_sources} ring-finder/end_program_throws.cpp)
target_include_directories(fuzz_ring_finder PUBLIC ${RING_FINDER_DIR} ${RING_FINDER_DIR}/further)
target_link_libraries(fuzz_ring_finder PUBLIC fuzz_harness)

# name, file format (dictionary), most parents of one vertex, most vertices
set(graph_readers
  read_graph_with_cla society 2 0
  read_graph arc_list 0 1024
  read_graph_ society_without_class 2 0
  read_graph_with_cla_multi_parents society_with_parent_pairs 0 0)
while(graph_readers)
  list(POP_FRONT graph_readers reader format max_parents max_vertices)
  add_fuzz_target(cyclor_${reader} DICT ${format}
    SOURCES ring-finder/graph_reader_fuzz.cpp
    LIBRARIES fuzz_ring_finder
    DEFINITIONS GRAPH_READER=${reader} GRAPH_MAX_PARENTS=${max_parents} GRAPH_MAX_VERTICES=${max_vertices})
endwhile()

add_fuzz_target(cyclor_read_weddings DICT marriages
  SOURCES ring-finder/read_weddings_fuzz.cpp
  LIBRARIES fuzz_ring_finder)
