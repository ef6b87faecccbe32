#pragma once

// Where the main window's controls go, at any size, and the other measures both windows share;
// in pixels at 96 dots per inch, as designed.

namespace quillet {

// The designed client area holds the result box (1, 25, 392 × 320) with a pixel to spare; the
// status line goes under it, and under that the row of tools: the RC4 key, opening a file in a
// charset, cancelling a run. A window starts at that size, and cannot be made smaller.
inline constexpr int kDesignedClientWidth = 394;
inline constexpr int kDesignedClientHeight = 346 + 20 + 28;

struct Place {
  int x;
  int y;
  int width;
  int height;
};

struct MainWindowPlaces {
  Place label;
  Place source_box;
  Place run_button;
  Place result_box;
  Place status_line;
  // The row of tools.
  Place key_label;
  Place key_box;
  Place open_button;
  Place charset_box;
  Place cancel_button;
};

// The designed places at the designed size; what the window gains goes to the source box's
// width and the result box's width and height, the button keeps to the right edge, the row of
// tools to the bottom and the status line above it; the key box takes the tools' spare width.
MainWindowPlaces PlaceMainWindow(int client_width, int client_height);

// How long the typing in the source box pauses before an open guess window follows it.
inline constexpr int kFollowMilliseconds = 400;

// The ground of a marked result, 0xRRGGBB: a light yellow, as the page has it too.
inline constexpr unsigned kMarkColor = 0xFFF09E;
// The header and the label lines in a result box, 0xRRGGBB and bold: a dark blue, told apart
// from the results (black) and the marks at a glance.
inline constexpr unsigned kLabelColor = 0x2F5D9E;

}  // namespace quillet
