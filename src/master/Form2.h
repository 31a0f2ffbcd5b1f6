#pragma once

#include "app/Page.h"
#include "master/Customers.h"

#include <QList>

#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class SpreadGrid;

// The customer list: customers with their contact numbers and discounts.
class Form2 : public Page {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    void Loaddata(bool search);
    void SetupSpread();
    void Form_Resize() override;

    void fpSpread1_Click(int col, int row);
    void lvButtons_H0_Click(); // add
    void lvButtons_H1_Click(); // edit the contact number
    void lvButtons_H3_Click(); // edit the discount
    void lvButtons_H5_Click(); // search
    void lvButtons_H4_Click(); // reload
    void cDel_Click();         // delete

    QGroupBox* Frame1;
    QLabel* labels[3];
    QLineEdit* Tname;
    QLineEdit* Tber;
    QLineEdit* Tpercen;
    SpreadGrid* fpSpread1;
    QPushButton* lvButtons_H0;
    QPushButton* lvButtons_H1;
    QPushButton* lvButtons_H3;
    QGroupBox* Frame2;
    QLineEdit* text1;
    QPushButton* lvButtons_H5;
    QPushButton* lvButtons_H4;
    QPushButton* cDel;

protected:
    void keyPressEvent(QKeyEvent* event) override; // Form_KeyDown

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
