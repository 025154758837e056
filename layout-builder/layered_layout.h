// Reading the first GML file back through OGDF and the layered layout of it.
#ifndef STRATOPLOT_LAYERED_LAYOUT_H
#define STRATOPLOT_LAYERED_LAYOUT_H

#include <ogdf/basic/Graph.h>
#include <ogdf/basic/GraphAttributes.h>

#include <string>
#include <vector>

// Attributes held per node and edge: geometry, bends, label, template, styles.
extern const long drawing_attributes;

// Keeps the library from printing anything.
void silence_library_output();

// Reads the first GML file into G and GA; false when it cannot be opened or
// parsed, or holds another number of node blocks than templates has texts.
// The reader takes a double backslash in a string for one, so each node gets
// back the template text of its block, templates[k] for the k-th block.
// Node blocks sharing an id end up as one node at the first block's place.
bool read_first_gml(ogdf::GraphAttributes& GA, ogdf::Graph& G, const std::string& name,
                    const std::vector<std::string>& templates);

// Sets every node centre and edge bend list with the layered layout.
void lay_out(ogdf::GraphAttributes& GA);

#endif
