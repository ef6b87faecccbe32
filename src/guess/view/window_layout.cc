#include "guess/view/window_layout.h"

namespace quillet {
namespace {

constexpr int kStatusLineHeight = 20;

}  // namespace

MainWindowPlaces PlaceMainWindow(int client_width, int client_height) {
  const int wider = client_width - kDesignedClientWidth;
  const int result_height = client_height - kStatusLineHeight - 26;
  return {
      .label = {3, 0, 56, 24},
      .source_box = {61, 0, 251 + wider, 24},
      .run_button = {320 + wider, 1, 64, 24},
      .result_box = {1, 25, 392 + wider, result_height},
      .status_line = {3, client_height - kStatusLineHeight, client_width - 6, kStatusLineHeight},
  };
}

}  // namespace quillet
