#pragma once

#include "data/BetCategory.h"
#include "widgets/ListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QObject>
#include <QString>
#include <QtTest>

namespace tally::test {

// A window's control found by its object name, as a test reaches it: there must be exactly one
// control of the type by that name, or the test stops there.
template <class T> T* control(const QObject& window, const QString& name)
{
    const QList<T*> found = window.findChildren<T*>(name);
    if (found.size() != 1) {
        QTest::qFail(qPrintable(QStringLiteral("%1 controls named %2").arg(found.size()).arg(name)), __FILE__,
                     __LINE__);
        qFatal("a test reached for a control its window does not have");
    }
    return found.first();
}

template <class T> T* control(const QObject& window, const char* name)
{
    return control<T>(window, QString::fromLatin1(name));
}

// A numbered control, "name1" the first: the eight lists, the digit boxes.
template <class T> T* control(const QObject& window, const char* name, int number)
{
    return control<T>(window, QString::fromLatin1(name) + QString::number(number));
}

// A numbered series of controls, "name1" to "name<count>", in order.
template <class T> QList<T*> controls(const QObject& window, const char* name, int count)
{
    QList<T*> found;
    for (int number = 1; number <= count; ++number)
        found << control<T>(window, name, number);
    return found;
}

// The list of a category on a page that shows one per category, numbered in the categories' order.
inline ListView* categoryList(const QObject& page, const char* name, BetCategory category)
{
    return control<ListView>(page, name, categoryIndex(category) + 1);
}

// The model of a window's list view, by the view's name.
template <class M> M& modelOf(const QObject& window, const char* viewName)
{
    auto* model = dynamic_cast<M*>(control<QAbstractItemView>(window, viewName)->model());
    if (!model) {
        QTest::qFail("the list shows another model", __FILE__, __LINE__);
        qFatal("a test reached for a model its window does not show");
    }
    return *model;
}

// How the combo box's list opens, once the items it holds have been measured: the list's width,
// and whether every item shows whole in it (none cut short).
struct OpenedList {
    int width = 0;
    bool everyItemWhole = true;
};
inline OpenedList openList(QComboBox& combo)
{
    QCoreApplication::processEvents();
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    OpenedList opened{list->window()->width(), true};
    for (int row = 0; row < combo.count(); ++row) {
        const QModelIndex item = combo.model()->index(row, combo.modelColumn());
        opened.everyItemWhole =
            opened.everyItemWhole && list->viewport()->width() >= list->sizeHintForIndex(item).width();
    }
    combo.hidePopup();
    return opened;
}

} // namespace tally::test
