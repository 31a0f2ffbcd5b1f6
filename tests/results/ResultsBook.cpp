/*
 * Joins the six numbers' digits in box order and gives each of the kDigitBoxCount boxes one
 * character; boxes past the end get empty text.
 */
#include "ResultsBook.h"

namespace tally::test {

DigitBoxes boxesOf(const QString& top, const QStringList& bottom3, const QString& bottom2)
{
    const QString digits = top + bottom3.join(QString()) + bottom2;
    DigitBoxes boxes;
    for (int box = 0; box < kDigitBoxCount; ++box)
        boxes[static_cast<size_t>(box)] = digits.mid(box, 1);
    return boxes;
}

} // namespace tally::test
