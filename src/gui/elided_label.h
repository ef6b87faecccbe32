#pragma once

#include <QLabel>
#include <QString>

#include <functional>

class QMouseEvent;
class QResizeEvent;

namespace quillet {

// A one-line label for a text of any length: it shows as much of the text as its width holds,
// with "…" where it is cut, and the whole text in its tooltip. Its width never follows the
// text, so a long text cannot widen the window. Clicked when given something to do on a click.
class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void SetWholeText(const QString& text);
  const QString& WholeText() const { return whole_; }
  // A click runs this; the label then shows a hand over it.
  void SetOnClick(std::function<void()> on_click);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Elide();

  QString whole_;
  std::function<void()> on_click_;
};

}  // namespace quillet
