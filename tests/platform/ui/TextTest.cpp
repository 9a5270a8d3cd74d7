// Text crosses the widget boundary as bytes and shows as plain text.
#include "ExtCtrls.h"
#include "Form.h"
#include "StdCtrls.h"
#include "Text.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Collects every byte value from 1 to 255 except LF and CR, 253 bytes in all: the memo check below
// splits its text into lines at the newline, so no line break may sit inside the bytes themselves.
std::string AllBytesExceptLineBreaks() {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r') bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Gives each test a fresh form, on which Make puts every control the test creates.
class TextTest : public testing::Test {
protected:
    template <class T>
    T* Make() {
        // The control is constructed with the form and then also given the form as parent; the
        // test keeps only the raw pointer.
        auto* control = new T(form.get());
        control->SetParent(form.get());
        return control;
    }
    // Held by a unique_ptr, so the form is destroyed when each test's fixture is.
    std::unique_ptr<ui::Form> form = std::make_unique<ui::Form>(nullptr);
};

// Each text property is set to the same 253 bytes and must read back byte for byte, none dropped
// or changed on the way through the widgets.
TEST_F(TextTest, BytesSurviveEveryTextProperty) {
    const std::string bytes = AllBytesExceptLineBreaks();
    auto* edit = Make<ui::Edit>();
    edit->SetText(bytes);
    EXPECT_EQ(edit->Text(), bytes);

    auto* combo = Make<ui::ComboBox>();
    combo->SetStyle(ui::csDropDownList);
    // The item is added and then picked with SetItemIndex(0), so Text() is checked against the
    // picked item of the drop-down list.
    combo->Items().Add(bytes);
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), bytes);
    EXPECT_EQ(combo->Items()[0], bytes);

    auto* label = Make<ui::Label>();
    label->SetCaption(bytes);
    EXPECT_EQ(label->Caption(), bytes);

    auto* memo = Make<ui::Memo>();
    memo->SetText(bytes + "\n" + bytes);
    EXPECT_EQ(memo->Lines()[1], bytes);

    form->SetCaption(bytes);
    EXPECT_EQ(form->Caption(), bytes);
    label->SetHint(bytes);
    EXPECT_EQ(label->Hint(), bytes);
}

TEST_F(TextTest, DeviceMarkupShowsLiterally) {
    const std::string markup = "<b>x</b> & <i>y</i>";
    auto* label = Make<ui::Label>();
    label->SetCaption(markup);
    // The cast takes a Label's widget to be a QLabel, as the text-format check needs.
    auto* qlabel = static_cast<QLabel*>(label->Widget());
    EXPECT_EQ(qlabel->textFormat(), Qt::PlainText);
    // The markup is plain ASCII, so reading it as Latin-1 gives the same characters back.
    EXPECT_EQ(qlabel->text(), QString::fromLatin1(markup.c_str()));

    auto* text = Make<ui::StaticText>();
    text->SetCaption(markup);
    EXPECT_EQ(static_cast<QLabel*>(text->Widget())->textFormat(), Qt::PlainText);

    // A hint becomes a tool tip that shows the markup as text.
    label->SetHint(markup);
    label->SetShowHint(true);
    const QString tip = label->Widget()->toolTip();
    // The tip must hold the escaped entities, so it shows the angle brackets as characters;
    // turning ShowHint off must leave no tip at all.
    EXPECT_TRUE(tip.contains("&lt;b&gt;x&lt;/b&gt;")) << tip.toStdString();
    label->SetShowHint(false);
    EXPECT_TRUE(label->Widget()->toolTip().isEmpty());
}

TEST_F(TextTest, LabelSizesItselfToItsText) {
    auto* label = Make<ui::Label>();
    label->SetCaption("Samples");
    const int shortWidth = label->Width();
    label->SetCaption("Samples and more");
    EXPECT_GT(label->Width(), shortWidth);
    // With AutoSize off the bounds set next are kept: a longer caption leaves the width at 10.
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 10, 10);
    label->SetCaption("a much longer caption that does not fit");
    EXPECT_EQ(label->Width(), 10);
}

TEST_F(TextTest, StaticTextBorderAddsToAutoSize) {
    auto* plain = Make<ui::StaticText>();
    plain->SetCaption("0");
    auto* sunken = Make<ui::StaticText>();
    sunken->SetBorderStyle(ui::sbsSunken);
    sunken->SetCaption("0");
    // Both texts hold the same caption "0", so any extra width and height can come only from the
    // sunken border.
    EXPECT_GT(sunken->Width(), plain->Width());
    EXPECT_GT(sunken->Height(), plain->Height());
}

// A bordered static text's four edges show wherever it stands: its left, top, right and bottom pixel of the shown
// form carry the border's colour, at the middle of each edge. Also run at a device pixel ratio of 1.25 (ctest
// StaticTextBordersAtAFractionalScale), where a line can fall beside a widget's last pixel.
TEST_F(TextTest, AStaticTextsBorderShowsOnEveryEdgeWhereverItStands) {
    struct Edge {
        const char* Name;
        QPointF At;  // in the text's own pixels, from its top-left corner: (x, y) of the middle of the edge
        bool BottomRight;
    };
    form->SetBounds(0, 0, 420, 160);
    std::vector<ui::StaticText*> texts;
    for (const ui::StaticBorder border : {ui::sbsSunken, ui::sbsSingle}) {
        for (int left = 298; left < 302; ++left) {
            auto* text = Make<ui::StaticText>();
            text->SetAutoSize(false);
            text->SetBorderStyle(border);
            text->SetBounds(left - 240 * (border == ui::sbsSingle), 10 + 30 * (left - 298), 50, 21);
            text->SetCaption("2");
            texts.push_back(text);
        }
    }
    form->Show();
    const QImage shown = form->Widget()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (ui::StaticText* text : texts) {
        const bool sunken = text->BorderStyle() == ui::sbsSunken;
        const QPalette& palette = text->Widget()->palette();
        const QColor topLeft = sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::WindowText);
        const QColor bottomRight = sunken ? palette.color(QPalette::Light) : topLeft;
        const int w = text->Width();
        const int h = text->Height();
        for (const Edge& edge : {Edge{"left", {0.5, h / 2.0}, false}, Edge{"top", {w / 2.0, 0.5}, false},
                                 Edge{"right", {w - 0.5, h / 2.0}, true},
                                 Edge{"bottom", {w / 2.0, h - 0.5}, true}}) {
            const QPointF logical = QPointF(text->Left(), text->Top()) + edge.At;
            const QPointF scaled = logical * ratio;
            const QPoint device(static_cast<int>(std::floor(scaled.x())), static_cast<int>(std::floor(scaled.y())));
            const QColor expected = edge.BottomRight ? bottomRight : topLeft;
            EXPECT_EQ(shown.pixelColor(device).rgb(), expected.rgb())
                << (sunken ? "sunken" : "single") << " text at " << text->Left() << ": " << edge.Name << " edge";
        }
    }
}

}  // namespace
