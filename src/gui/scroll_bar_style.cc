/*
 * Repaints a scroll bar's groove and thumb in fixed greys over what the wrapped style drew,
 * keeping the style's arrows.
 */
#include "gui/scroll_bar_style.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace quillet {
namespace {

const QColor kTrack(0xF0, 0xF0, 0xF0);
const QColor kThumb(0xC1, 0xC1, 0xC1);
const QColor kThumbFrame(0x9A, 0x9A, 0x9A);

}  // namespace

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // The arrows as the style draws them; the track and thumb over what it drew there.
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Other controls, and options that are not sliders, keep just what the base style drew.
  if (control != CC_ScrollBar || bar == nullptr) return;
  const QRect track = subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
  painter->save();
  painter->fillRect(track, kTrack);
  // With maximum equal to minimum nothing scrolls, so only the track is painted.
  if (bar->maximum > bar->minimum) {
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    painter->fillRect(thumb.adjusted(1, 0, -1, 0), kThumb);
    painter->setPen(kThumbFrame);
    // A one-pixel pen strokes one pixel past the rectangle's width and height, so this frame is
    // one pixel smaller on the right and bottom than the fill, and both stay inside the thumb.
    painter->drawRect(thumb.adjusted(1, 0, -2, -1));
  }
  painter->restore();
}

}  // namespace quillet
