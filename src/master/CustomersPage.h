#pragma once

#include "master/Customers.h"
#include "widgets/Page.h"

#include <QList>

#include <optional>

class QGroupBox;
class QKeyEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class SpreadGrid;

// The customer list: customers with their contact numbers and discounts.
class CustomersPage : public Page {
    Q_OBJECT
public:
    explicit CustomersPage(QWidget* parent = nullptr);

    void reloadList(bool search);
    void setupGrid();
    void layoutPage() override;

    void onGridClicked(int col, int row);
    void onAddClicked();         // add
    void onEditContactClicked(); // edit the contact number
    void onEditPercentClicked(); // edit the discount
    void onSearchClicked();      // search
    void onReloadClicked();      // reload
    void onDeleteClicked();      // delete

    QGroupBox* entryFrame;
    QLabel* boxLabels[3];
    QLineEdit* nameBox;
    QLineEdit* contactBox;
    QLineEdit* percentBox;
    SpreadGrid* customerGrid;
    QPushButton* addButton;
    QPushButton* editContactButton;
    QPushButton* editPercentButton;
    QGroupBox* searchFrame;
    QLineEdit* searchBox;
    QPushButton* searchButton;
    QPushButton* reloadButton;
    QPushButton* deleteButton;

protected:
    void keyPressEvent(QKeyEvent* event) override; // F5 reloads, Delete deletes
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildBoxes();
    void buildButtons();
    void connectHandlers();
    void fillGrid();
    CustomerBoxes boxes() const;
    void clearBoxes();
    void focusBox(std::optional<CustomerBox> box);
    void editCustomerField(CustomerEdit edit);
    void chooseCustomer(qint64 key);

    QList<Customer> customers_;      // the rows of the grid, in order
    std::optional<Customer> chosen_; // the row clicked since the list was loaded
};

} // namespace tally
