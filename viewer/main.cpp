// vistaloom: the kinship network viewer.
#include "window_gml.h"

int main(int /*argc*/, char** /*argv*/)
{
    window_gml window;
    window.draw_graph_gml();
    return 0;
}
