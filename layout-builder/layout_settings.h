// The settings of the layered layout; each one shows in every drawing.
#ifndef STRATOPLOT_LAYOUT_SETTINGS_H
#define STRATOPLOT_LAYOUT_SETTINGS_H

// Fixed seed of the library's generator, so that a society always gets the same drawing.
constexpr int layout_seed = 1;
// Least horizontal gap between the boxes of neighbouring nodes on one layer.
constexpr double node_distance = 15.0;
// Least vertical gap between the boxes of neighbouring layers (not fixed: the
// library may widen it between two layers); with node_size it makes the least
// step from one layer's y to the next, 50.
constexpr double layer_distance = 20.0;
// Crossing minimisation starts this often from another order and keeps the best.
constexpr int crossing_runs = 15;
// Passes in a row without fewer crossings after which one run ends.
constexpr int crossing_fails = 4;
// Gap between the connected components that the packing places side by side,
// and before the first one.
constexpr double component_distance = 20.0;
// Width to height that the packing of the components aims at: a square page.
constexpr double page_ratio = 1.0;
// One thread: with more, repeated runs gave different drawings.
constexpr unsigned layout_threads = 1;

#endif
