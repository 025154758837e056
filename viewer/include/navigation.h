// Callbacks of the main window: pan by dragging, zoom and quit keys, reshape.
#ifndef VISTALOOM_NAVIGATION_H
#define VISTALOOM_NAVIGATION_H

void my_mouse(int button, int state, int x, int y);
void my_motion(int x2, int y2);
void my_keyboard(unsigned char key, int x, int y);
void my_reshape(int x, int y);

// Closes the window, releases the drawing and the rings and ends the process with status 0.
[[noreturn]] void quit_viewer();

#endif
