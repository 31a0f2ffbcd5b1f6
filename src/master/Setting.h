#pragma once

#include "master/PayRates.h"
#include "master/PopularNumbers.h"

#include <QDialog>
#include <QList>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class SpreadGrid;

// The settings window: payout rates, popular numbers, and closing the draw.
class Setting : public QDialog {
    Q_OBJECT
public:
    explicit Setting(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Unload();
    void LoadMoney();
    void SetupSpread();
    void LoadNumberFix();

    void lvButtons_H0_Click(); // close the draw
    void lvButtons_H1_Click(); // clear all data
    void lvButtons_H2_Click(); // save the rates
    void lvButtons_H3_Click(); // add a popular number
    void lvButtons_H4_Click(); // delete the chosen popular number
    void lvButtons_H5_Click(); // delete every popular number

    // The box of a category's rate (text2 is the 2up box, text3 the 3tod box).
    QLineEdit* rateBox(BetCategory category) const;

    QWidget* Toolbar1;
    QPushButton* lvButtons_H0;
    QPushButton* lvButtons_H1;
    QPushButton* lvButtons_H2;
    QPushButton* lvButtons_H3;
    QPushButton* lvButtons_H4;
    QPushButton* lvButtons_H5;
    QLineEdit* text1;
    QLineEdit* text2;
    QLineEdit* text3;
    QLineEdit* text4;
    QLineEdit* text5;
    QLineEdit* text6;
    QLineEdit* text7;
    QLineEdit* text8;
    QLineEdit* text9;
    SpreadGrid* fpSpread1;

    void done(int result) override; // closing runs Form_Unload

private:
    void buildToolbar();
    void buildRateBoxes();
    void buildPopularRow();
    void connectHandlers();

    std::array<QLineEdit*, 8> rateBoxes_{}; // in BetCategory order
};

} // namespace tally
