// The first GML file: the descent digraph as GML text for the library's reader.
#ifndef STRATOPLOT_FIRST_GML_H
#define STRATOPLOT_FIRST_GML_H

#include "ed_with_cla.h"

#include <string>
#include <vector>

// Writes g under name; stops the program when the file cannot be created or written.
int parse_and_file(const digraph* g, const std::string& name);

// The template text: class code, subclass code, birth and death values,
// separated by single blanks.
std::string node_template(const std::string& cla, const std::string& subcla, int nasc, int morte);
// The template text of vertex i.
std::string node_template(const digraph* g, int i);
// The template texts of all vertices, in vertex order (the order of the node blocks).
std::vector<std::string> node_templates(const digraph* g);

#endif
