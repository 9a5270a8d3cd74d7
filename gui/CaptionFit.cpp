#include "CaptionFit.h"

#include "StdCtrls.h"
#include "Text.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// What the style adds around contents of kind, measured on contents too wide for any minimum it sets.
int StyleMargins(QStyle::ContentsType kind, const QStyleOption& option, const QWidget* widget) {
    constexpr int wide = 1000;
    const QSize contents(wide, option.fontMetrics.height());
    return QApplication::style()->sizeFromContents(kind, &option, contents, widget).width() - wide;
}

}  // namespace

int ButtonWidthFor(const ui::Button& button, int atLeast) {
    const auto* push = static_cast<const QPushButton*>(button.Widget());
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    if (push->autoDefault() || push->isDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    const int text = push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width();
    return std::max(atLeast, text + StyleMargins(QStyle::CT_PushButton, option, push));
}

int EditWidthFor(const std::string& value, int atLeast) {
    QStyleOptionFrame option;
    option.fontMetrics = QFontMetrics(QApplication::font("QLineEdit"));
    option.lineWidth = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
    option.state |= QStyle::State_Sunken;
    // The frame: what the style's contents rectangle leaves of a wide edit.
    constexpr int wide = 1000;
    option.rect = QRect(0, 0, wide, 21);
    const int frame = wide - QApplication::style()->subElementRect(QStyle::SE_LineEditContents, &option).width();
    constexpr int editMargin = 2;  // QLineEdit's own, each side
    const int text = option.fontMetrics.horizontalAdvance(ui::ToQString(value));
    return std::max(atLeast, text + 2 * editMargin + frame);
}

int ComboWidthFor(const std::string& item, int atLeast) {
    QStyleOptionComboBox option;
    option.fontMetrics = QFontMetrics(QApplication::font("QComboBox"));
    option.frame = true;
    // The arrow and the frame: what the style's edit field leaves of a wide box, and a pixel each side of the text.
    constexpr int wide = 1000;
    option.rect = QRect(0, 0, wide, 21);
    const QRect field =
        QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField);
    const int text = option.fontMetrics.horizontalAdvance(ui::ToQString(item));
    return std::max(atLeast, text + 2 + wide - field.width());
}

int PlaceButtonRow(std::initializer_list<ui::Button*> buttons, int left, int top, int minWidth, int gap) {
    int right = left;
    for (ui::Button* button : buttons) {
        button->SetBounds(left, top, ButtonWidthFor(*button, minWidth), button->Height());
        right = left + button->Width();
        left = right + gap;
    }
    return right;
}
