/*
 * Scales designed pixel sizes to a window's DPI. It prefers per-window and per-DPI user32
 * functions found at run time, and falls back to the screen's DPI and the plain frame calculation
 * when they are absent or fail.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "win32/dpi.h"

namespace quillet::win32 {
namespace {

// Windows 10's functions, looked up by name so that the program also starts on an older Windows.
template <typename Function>
Function User32Function(const char* name) {
  // GetModuleHandleW finds user32 without loading it again, since the program already uses it; a
  // missing module or name yields nullptr.
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 == nullptr
             ? nullptr
             : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

int DpiOf(WindowHandle window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  // Being static, the lookup runs once, on the first call.
  static const auto get_dpi = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  // Zero stands for "not known", whether the function or the window is missing, and sends the call
  // to the screen's DPI.
  const int dpi = get_dpi != nullptr && window != nullptr ? static_cast<int>(get_dpi(window)) : 0;
  if (dpi > 0) return dpi;
  const HDC screen = GetDC(nullptr);
  const int screen_dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // If GetDeviceCaps gives no DPI, the result falls back to 96.
  return screen_dpi > 0 ? screen_dpi : USER_DEFAULT_SCREEN_DPI;
}

// MulDiv rounds to the nearest value: 8 at 144 DPI gives 12, and 26 at 120 DPI gives 32.5, which
// rounds to 33.
int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI); }

Frame FrameAround(int client_width, int client_height, unsigned long style,
                  unsigned long extended_style, int dpi) {
  using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32Function<AdjustFunction>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, client_width, client_height};
  // The fallback also runs when the per-DPI call fails, and sizes the frame with the system's
  // metrics.
  if (adjust == nullptr || !adjust(&rect, style, FALSE, extended_style, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&rect, style, FALSE, extended_style);
  }
  // The rect starts at 0,0, so the adjustment pushes left and top negative by the border size, and
  // the width and height include the frame.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

FontHandle MakeFont(int pixel_height, int dpi) {
  // A negative height asks for that character height rather than cell height, scaled from 96 DPI.
  return CreateFontW(-Scaled(pixel_height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Microsoft YaHei");
}

}  // namespace quillet::win32
