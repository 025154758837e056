// Sizes of the panel's controls, in pixels.
#ifndef GLUI_LAYOUT_H
#define GLUI_LAYOUT_H

namespace glui_detail {

constexpr int window_margin = 4;  // around the top-level column
constexpr int stack_gap = 3;      // between controls stacked in a column
constexpr int panel_pad = 6;      // inside a panel's frame, left, right and bottom
constexpr int panel_top = 8;      // above the first child of an untitled panel
constexpr int title_indent = 8;   // title text from the panel's left edge
constexpr int label_gap = 4;      // between a label and its box
constexpr int field_h = 20;       // edit box and listbox
constexpr int field_inset = 3;    // text inside a field's border
constexpr int field_baseline = 14;
constexpr int default_field_w = 100;
constexpr int button_h = 23;
constexpr int button_min_w = 100;

}  // namespace glui_detail

#endif
