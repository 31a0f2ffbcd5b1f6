#pragma once

#include <QLineEdit>

namespace tally {

// A read-only box that shows its figure whole: a text wider than the box is drawn in a smaller
// size of the box's font instead of scrolling out of sight.
class FigureBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FigureBox(const QString& text = QString(), QWidget* parent = nullptr);

    // The width the text has, in pixels, and the font it is drawn in.
    int textRoom() const;
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};

} // namespace tally
