/*
 * Computes the main window's control rectangles from its client size by adding the extra width and
 * height to the designed positions.
 */
#include "guess/view/window_layout.h"

namespace quillet {
namespace {

constexpr int kStatusLineHeight = 20;
constexpr int kToolsHeight = 28;

}  // namespace

MainWindowPlaces PlaceMainWindow(int client_width, int client_height) {
  const int wider = client_width - kDesignedClientWidth;
  // At the designed height of 394 this gives 394 - 28 - 20 - 26 = 320, the designed result box
  // height.
  const int result_height = client_height - kToolsHeight - kStatusLineHeight - 26;
  // At a height of 394 the tools row sits at y 368.
  const int tools = client_height - kToolsHeight + 2;
  return {
      .label = {3, 0, 56, 24},
      .source_box = {61, 0, 251 + wider, 24},
      .run_button = {320 + wider, 1, 64, 24},
      .result_box = {1, 25, 392 + wider, result_height},
      .status_line = {3, client_height - kToolsHeight - kStatusLineHeight, client_width - 6,
                      kStatusLineHeight},
      .key_label = {3, tools, 40, 24},
      .key_box = {43, tools, 110 + wider, 24},
      .open_button = {157 + wider, tools, 80, 24},
      .charset_box = {241 + wider, tools, 80, 24},
      .cancel_button = {328 + wider, tools, 56, 24},
  };
}

}  // namespace quillet
