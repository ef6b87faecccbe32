#pragma once

// The window's sizes at the screen's resolution: the design is in pixels at 96 dots per inch,
// and each monitor may have its own (the program is aware of it per monitor).

#include "win32/handles.h"

namespace quillet::win32 {

// The resolution the window is shown at; 96 before Windows 10, which cannot tell per window.
int DpiOf(WindowHandle window);

// A designed length at dpi.
int Scaled(int pixels, int dpi);

// The size a window of style and extended style needs around a client area, at dpi.
struct Frame {
  int width;
  int height;
};
Frame FrameAround(int client_width, int client_height, unsigned long style,
                  unsigned long extended_style, int dpi);

// The font the controls show Chinese in: Microsoft YaHei, or what the system has for GB2312
// when it lacks that face; pixel_height at 96 dots per inch.
FontHandle MakeFont(int pixel_height, int dpi);

}  // namespace quillet::win32
