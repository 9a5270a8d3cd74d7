// Cell text widths: estimates decide only what the shaped widths would: a text elided at the right from a prefix
// of it is the whole text's elision, the widest of a column's texts is the widest shaped.
#include "TextWidths.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

QString PortList(int units) {
    QString text;
    for (int unit = 1; unit <= units; ++unit) {
        if (!text.isEmpty()) text += ',';
        text += QString("%1/1-%1/24").arg(unit);
    }
    return text;
}

TEST(TextWidthsTest, ElidedAsTheWholeTextInEveryModeWidthAndFont) {
    const std::vector<QString> texts = {
        "",
        "1",
        "1/1-1/24",
        PortList(12),                                                                 // a long port list
        PortList(12).repeated(3),                                                     // longer than any column
        QString("Q-").repeated(60),                                                   // pairs kerned wider
        QString("AVAVAV To Wo Ty ").repeated(10),                                     // pairs kerned narrower
        QString("i").repeated(150) + QString("W").repeated(150),                      // narrow letters, then wide ones
        QString("office ffi fl ").repeated(12),                                       // ligatures
        QString::fromUtf8("\xc3\x85ngstr\xc3\xb6m \xc3\xa9t\xc3\xa9 ").repeated(10),  // Latin-1 letters
        QString::fromUtf8("e\xcc\x81 \xe6\xa0\x88\xe7\xae\xa1 ").repeated(20),        // combining marks, CJK
        QString("tab\there ").repeated(20),                                           // a control character
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    QFont italic = QApplication::font();
    italic.setItalic(true);
    for (const QFont& font : {QApplication::font(), bold, italic}) {
        ui::TextWidths widths(font);
        const QFontMetrics metrics(font);
        for (const Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideNone})
            for (const QString& text : texts)
                for (const int width : {0, 1, 5, 12, 20, 37, 50, 100, 137, 200, 300, 1000, 4000})
                    EXPECT_EQ(widths.Elided(text, metrics, mode, width), metrics.elidedText(text, mode, width))
                        << text.toStdString() << " in " << width << " px, mode " << mode << ", "
                        << font.toString().toStdString();
    }
}

// A text surely wider than its cell is told so without shaping it; the answer is the exact one either way.
TEST(TextWidthsTest, FitsAsTheShapedWidthSays) {
    const QFontMetrics metrics(QApplication::font());
    ui::TextWidths widths(QApplication::font());
    for (const QString& text : {QString("1/1-1/24"), PortList(12), QString("AVAVAV To Wo Ty").repeated(4),
                                QString::fromUtf8("\xe6\xa0\x88\xe7\xae\xa1 ").repeated(8), QString("tab\there")})
        for (int width = 0; width <= metrics.horizontalAdvance(text) + 5; width += 3)
            EXPECT_EQ(widths.Fits(text, width), metrics.horizontalAdvance(text) <= width)
                << text.toStdString() << " in " << width << " px";
}

// The widest shaped width of a column's texts; where that is past enough, any width past enough.
TEST(TextWidthsTest, WidestIsTheWidestShapedUpToEnough) {
    const std::vector<std::vector<QString>> columns = {
        {"1", "1/1-1/24", PortList(12), PortList(2)},
        {QString("Q-").repeated(20), QString("l").repeated(40), "AVAVAV To Wo Ty"},
        {QString::fromUtf8("\xe6\xa0\x88\xe7\xae\xa1").repeated(30), "x"},
        {"", "1"},
    };
    const QFontMetrics metrics(QApplication::font());
    ui::TextWidths widths(QApplication::font());
    for (const auto& texts : columns) {
        int shaped = 0;
        for (const QString& text : texts) shaped = std::max(shaped, metrics.horizontalAdvance(text));
        for (const int enough : {0, 10, 60, 100, 300, 1000, std::numeric_limits<int>::max() / 2}) {
            const int widest = widths.Widest(texts, enough);
            if (shaped <= enough)
                EXPECT_EQ(widest, shaped) << texts.front().toStdString() << " up to " << enough;
            else
                EXPECT_GT(widest, enough) << texts.front().toStdString() << " up to " << enough;
        }
    }
}

}  // namespace
