#pragma once

#include <QProxyStyle>

namespace quillet {

// Draws a scroll bar as the designed window has it: a light track and a darker, framed thumb.
// Qt's Fusion style draws the thumb lighter than the track, so a result box scrolled to its end
// reads as scrolled to its top: the grey track above the thumb looks like the thumb.
class ScrollBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace quillet
