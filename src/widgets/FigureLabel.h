#pragma once

#include <QLabel>

namespace tally {

// A label that shows its figure whole: a text wider than the label is drawn in a smaller size of
// the label's font, never cut at an edge.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit FigureLabel(const QString& text, QWidget* parent = nullptr);

    // The width the text has, in pixels, and the font it is drawn in.
    int textRoom() const;
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tally
