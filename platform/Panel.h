#pragma once
// TPanel: a plain panel with an outer and an inner bevel and an optional
// centred caption. A panel with a caption may serve as a toggle button: it
// takes the focus (Tab), raises Click on a click, Space or Return, and shows
// its on state through its outer bevel.

#include <QWidget>

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TBevelCut BevelOuter() const { return outer_; }
  void SetBevelOuter(TBevelCut cut);
  TBevelCut BevelInner() const { return inner_; }
  void SetBevelInner(TBevelCut cut);

 signals:
  // A left-button click: pressed and released over the panel.
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString caption_;
  TBevelCut outer_ = TBevelCut::bvRaised;
  TBevelCut inner_ = TBevelCut::bvNone;
  bool pressed_ = false;
};
