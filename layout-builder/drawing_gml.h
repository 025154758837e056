// The drawing GML file: the laid-out graph as the viewer reads it.
#ifndef STRATOPLOT_DRAWING_GML_H
#define STRATOPLOT_DRAWING_GML_H

#include <ogdf/basic/GraphAttributes.h>

#include <string>

// Writes the drawing of GA under name; stops the program when the file
// cannot be created or written. Rectangles are men, every other shape a woman.
void write_drawing_gml(const ogdf::GraphAttributes& GA, const std::string& name);

#endif
