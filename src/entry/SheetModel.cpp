/*
 * SheetModel owns the bet entry page's BetSheet and, for each category, a SheetListModel that
 * reads its rows straight from that sheet. Every change goes through apply, removeLine or clear.
 * Each of these wraps the sheet's change in beginChange/endChange on the lists it affects, so
 * views reload in one model reset. showTotals and totalText share the totalsShown_ flag: until
 * showTotals runs, every list's total row shows kZeroTotal, and after it the formatted total. Each
 * list refers back to the SheetModel for its rows and its total text.
 */
#include "entry/SheetModel.h"

#include "data/Money.h"
#include "entry/EntryTexts.h"

#include <set>

namespace tally {

// Only SheetModel can construct a list (it is a friend). It creates each list as its own child, so
// the referenced SheetModel exists for as long as the list does.
SheetListModel::SheetListModel(const SheetModel& sheet, BetCategory category, QObject* parent)
    : ListModel(parent)
    , sheet_(sheet)
    , category_(category)
{
}

const QList<SheetRow>& SheetListModel::rows() const
{
    // The rows are read live on every call and are never copied, so the reset brackets in
    // SheetModel are the only thing that tells views the rows changed.
    return sheet_.sheet().rows(category_);
}

int SheetListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows().size());
}

int SheetListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SheetListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index, or one under a valid parent, gives an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const SheetRow& shown = row(index.row());
        // The Number column shows the stored text; any other column shows the amount formatted as
        // money.
        return index.column() == Number ? shown.number : formatMoney(shown.amount);
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(categoryListAlignment(index.column()));
    default:
        return {};
    }
}

HeaderCell SheetListModel::headerCell(int headerRow, int column) const
{
    // The total text comes from SheetModel::totalText, so it reads kZeroTotal until showTotals has
    // been called.
    return categoryListHeaderCell(category_, headerRow, column, sheet_.totalText(category_));
}

SheetModel::SheetModel(QObject* parent)
    : QObject(parent)
{
    // Each category in betCategories() gets its list at its categoryIndex slot; any slot not
    // filled here keeps its nullptr from lists_{}.
    for (const CategoryInfo& info : betCategories())
        lists_[static_cast<size_t>(categoryIndex(info.category))] =
            new SheetListModel(*this, info.category, this);
}

SheetListModel* SheetModel::list(BetCategory category) const
{
    return lists_[static_cast<size_t>(categoryIndex(category))];
}

void SheetModel::apply(const std::vector<BetLine>& lines)
{
    // The set holds each category once, so a category is reset once however many lines it gets.
    // For example, lines in Up2, Up2 and Tod3 cause two resets.
    std::set<BetCategory> touched;
    for (const BetLine& line : lines)
        touched.insert(line.category);
    // The reset begins before the sheet changes and ends after, as Qt's model reset requires.
    for (BetCategory category : touched)
        list(category)->beginChange();
    sheet_.apply(lines);
    for (BetCategory category : touched)
        list(category)->endChange();
}

bool SheetModel::removeLine(BetCategory category, int index)
{
    // The index is checked before any reset starts, so a bad index returns false and emits
    // nothing.
    if (index < 0 || index >= sheet_.rows(category).size())
        return false;
    list(category)->beginChange();
    sheet_.removeLine(category, index);
    list(category)->endChange();
    return true;
}

void SheetModel::clear()
{
    // Every list is reset, because clear empties every category.
    for (SheetListModel* shown : lists_)
        shown->beginChange();
    sheet_.clear();
    // The flag is cleared inside the reset, so each header reads kZeroTotal again when the reset
    // ends.
    totalsShown_ = false;
    for (SheetListModel* shown : lists_)
        shown->endChange();
}

void SheetModel::showTotals()
{
    if (totalsShown_)
        return; // they follow the rows already
    totalsShown_ = true;
    // Only the Amount header column is announced as changed, so views re-read just the total cell.
    for (SheetListModel* shown : lists_)
        shown->totalChanged();
}

QString SheetModel::totalText(BetCategory category) const
{
    return totalsShown_ ? formatMoney(sheet_.total(category)) : kZeroTotal;
}

} // namespace tally
