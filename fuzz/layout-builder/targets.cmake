# The layout builder's readers, on its digraph sources and those of further/
# (not those of the layout, which need OGDF); end_program is replaced by a
# version that hands the stop back.
set(LAYOUT_BUILDER_DIR ${SUITE_DIR}/layout-builder)
add_library(fuzz_layout_builder STATIC
  ${LAYOUT_BUILDER_DIR}/program_stops.cpp
  ${LAYOUT_BUILDER_DIR}/ed_with_cla.cpp
  ${LAYOUT_BUILDER_DIR}/digraph_reading.cpp
  ${LAYOUT_BUILDER_DIR}/first_gml.cpp
  ${LAYOUT_BUILDER_DIR}/gml_string.cpp
  ${LAYOUT_BUILDER_DIR}/output_file.cpp
  ${LAYOUT_BUILDER_DIR}/further/digraph_operations.cpp
  ${LAYOUT_BUILDER_DIR}/further/four_field_reader.cpp
  ${LAYOUT_BUILDER_DIR}/further/multi_parents_reader.cpp
  ${LAYOUT_BUILDER_DIR}/further/adjacency_matrix_reader.cpp
  layout-builder/end_program_throws.cpp)
target_include_directories(fuzz_layout_builder PUBLIC ${LAYOUT_BUILDER_DIR} ${LAYOUT_BUILDER_DIR}/further)
target_link_libraries(fuzz_layout_builder PUBLIC fuzz_harness)

# name, file format (dictionary)
set(society_readers
  DIGRAPHcreate_with_cla society
  DIGRAPHcreate society_without_class
  DIGRAPHcreate_with_cla_multi_parents society_with_parent_pairs)
while(society_readers)
  list(POP_FRONT society_readers reader format)
  add_fuzz_target(stratoplot_${reader} DICT ${format}
    SOURCES layout-builder/digraph_reader_fuzz.cpp
    LIBRARIES fuzz_layout_builder
    DEFINITIONS "DIGRAPH_READ=${reader}(name)")
endwhile()

add_fuzz_target(stratoplot_DIGRAPHcosangcreate DICT adjacency_matrix
  SOURCES layout-builder/digraph_reader_fuzz.cpp
  LIBRARIES fuzz_layout_builder
  DEFINITIONS "DIGRAPH_READ=DIGRAPHcosangcreate()" FIXED_INPUT_NAME="grafo_adjacencia.in")
