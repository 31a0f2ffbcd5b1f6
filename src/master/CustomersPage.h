#pragma once

#include "master/Customers.h"
#include "widgets/Page.h"

#include <QList>

#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class CustomerListModel;
class ListView;

// The customer list: customers with their contact numbers and discounts.
class CustomersPage : public Page {
    Q_OBJECT
public:
    explicit CustomersPage(QWidget* parent = nullptr);

    void layoutPage() override;

protected:
    void keyPressEvent(QKeyEvent* event) override; // F5 reloads, Delete deletes

private:
    void reloadList(bool search);
    void onRowClicked(int row);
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
    CustomerListModel* customerModel;
    ListView* customerView;
    QPushButton* addButton;
    QPushButton* editContactButton;
    QPushButton* editPercentButton;
    QGroupBox* searchFrame;
    QLineEdit* searchBox;
    QPushButton* searchButton;
    QPushButton* reloadButton;
    QPushButton* deleteButton;

    void buildList();
    void buildBoxes();
    void buildButtons();
    void connectHandlers();
    // The customers of the full list or of the search in the search box; nullopt when the read
    // failed (the user was told).
    std::optional<QList<Customer>> readCustomers(bool search);
    std::optional<Customer> chosen() const;
    CustomerBoxes boxes() const;
    void clearBoxes();
    void focusBox(std::optional<CustomerBox> box);
    void editCustomerField(CustomerEdit edit);
    void chooseCustomer(qint64 key);

    int chosenRow_ = -1; // the row of the model clicked since the list was loaded; -1 for none
};

} // namespace tally
