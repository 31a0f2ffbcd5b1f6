/*
 * Shows one NumberCheck in a read-only modal dialog. The constructor builds the fixed controls,
 * styles them, wires the close button and centres the dialog, then fills the texts once through
 * fill(). Nothing is edited or written afterwards. Every control is placed in twips from the
 * design constants, and its look comes from the style rules matched by object name.
 */
#include "exposure/NumberCheckDialog.h"

#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/WindowHelpers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <tuple>

namespace tally {

namespace {

// Design size and places, in twips.
constexpr double kWidth = 7800;
constexpr double kHeight = 6700;
constexpr double kMargin = 120;
constexpr double kGap = 120;
// Three boxes share the width between the margins with two gaps between them: (7800 - 240 - 240) /
// 3 = 2440 twips each.
constexpr double kBoxWidth = (kWidth - 2 * kMargin - 2 * kGap) / 3;
// The captions run from 780 to 1200, which is 420 twips tall. The values sit beneath them, from
// 1200 to 1800, leaving 200 twips before the related caption at 2000.
constexpr double kCaptionTop = 780;
constexpr double kValueTop = 1200;
constexpr double kRelatedTop = 2000;

// Each %1 becomes the Thai face name. The rules reach the labels only through the object names
// that buildControls sets.
QString dialogStyle()
{
    return QStringLiteral(R"(
QLabel { color: @text; }
#headingLabel { font: bold 14pt "%1"; background: @band; }
#stakeCaption, #lossCaption, #riskCaption { font: bold 11pt "%1"; background: @band; }
#stakeLabel, #lossLabel, #riskLabel { font: bold 16pt "%1"; }
#stakeLabel, #lossLabel, #relatedCaption { background: @sand; }
#riskLabel { background: @rose; }
#relatedCaption { font: bold 11pt "%1"; }
#relatedBox { font: 12pt "%1"; color: @text; }
#straightLegend, #todLegend { font: bold 10pt "%1"; border: 1px solid @border; }
#closeButton { font: bold 11pt "%1"; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

// Label defaults to QLabel, and FigureLabel is made the same way. Every label made here is
// centred, which the style rules do not change.
template <class Label = QLabel> Label* makeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

NumberCheckDialog::NumberCheckDialog(const NumberCheck& check, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("numberCheckDialog"));
    setModal(true);
    useWindowFont(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    buildControls();
    setStyleSheet(skinned(dialogStyle()));
    connect(closeButton, &QPushButton::clicked, this, &NumberCheckDialog::close);
    placeOnScreen(this);
    // fill runs only after buildControls, because it writes into the labels that buildControls
    // creates. It also sets the window title from the check's caption.
    fill(check);
}

void NumberCheckDialog::buildControls()
{
    headingLabel = makeLabel(QString(), "headingLabel", this);
    placeTwips(headingLabel, kMargin, kMargin, kWidth - 2 * kMargin, 540);
    // Three captioned boxes side by side: stake, loss if the number wins, risk.
    auto captioned = [this](const QString& caption, const char* captionName, const char* valueName,
                            int slot) {
        // Slots 0, 1 and 2 start at 120, 2680 and 5240. The last box ends at 7680, leaving the
        // 120-twip right margin.
        const double left = kMargin + slot * (kBoxWidth + kGap);
        QLabel* top = makeLabel(caption, captionName, this);
        placeTwips(top, left, kCaptionTop, kBoxWidth, kValueTop - kCaptionTop);
        auto* value = makeLabel<FigureLabel>(QString(), valueName, this);
        placeTwips(value, left, kValueTop, kBoxWidth, 600);
        return std::pair{top, value};
    };
    std::tie(stakeCaption, stakeLabel) = captioned(kNumberCheckStakeCaption, "stakeCaption", "stakeLabel", 0);
    std::tie(lossCaption, lossLabel) = captioned(kNumberCheckLossCaption, "lossCaption", "lossLabel", 1);
    std::tie(riskCaption, riskLabel) = captioned(kNumberCheckRiskCaption, "riskCaption", "riskLabel", 2);
    relatedCaption = makeLabel(kNumberCheckRelatedCaption, "relatedCaption", this);
    placeTwips(relatedCaption, kMargin, kRelatedTop, kWidth - 2 * kMargin, 420);
    relatedBox = new QPlainTextEdit(this);
    relatedBox->setObjectName(QStringLiteral("relatedBox"));
    relatedBox->setReadOnly(true);
    // With no wrapping, each related group stays on a single line, as relatedText lists them one
    // per line.
    relatedBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    nameAfter(relatedBox, relatedCaption);
    placeTwips(relatedBox, kMargin, kRelatedTop + 420, kWidth - 2 * kMargin, 2900);
    // The legends start at 2000 + 420 + 2900 + 100 = 5420 and end at 5820. That is 140 twips above
    // the close button, which starts at 6700 - 120 - 620 = 5960.
    const double legendTop = kRelatedTop + 420 + 2900 + 100;
    straightLegend = makeLabel(kNumberCheckStraightLegend, "straightLegend", this);
    placeTwips(straightLegend, kMargin, legendTop, 1800, 400);
    todLegend = makeLabel(kNumberCheckTodLegend, "todLegend", this);
    placeTwips(todLegend, kMargin + 1800 + kGap, legendTop, 1800, 400);
    closeButton = new QPushButton(kNumberCheckCloseButton, this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    placeTwips(closeButton, kMargin, kHeight - kMargin - 620, kWidth - 2 * kMargin, 620);
}

void NumberCheckDialog::fill(const NumberCheck& check)
{
    setWindowTitle(check.caption);
    headingLabel->setText(check.heading);
    stakeLabel->setText(check.stakeText);
    // When no payout rate applies, lossText is empty and the middle box shows blank.
    lossLabel->setText(check.lossText);
    riskLabel->setText(check.riskText);
    relatedBox->setPlainText(check.relatedText);
}

} // namespace tally
