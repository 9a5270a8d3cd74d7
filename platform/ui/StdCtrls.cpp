/*
 * Standard controls (labels, static texts, edits, memos, buttons, check boxes, radio buttons,
 * combo boxes, group boxes and radio groups) built over Qt widgets through Control. Widget signals
 * report the user's changes through FireUser to Click and OnChange; changes made by code raise a
 * codeChange_ flag or counter around the widget call so those signal handlers skip them, and code
 * setters then fire whatever events they owe themselves. Where a handler may free its control, a
 * LifeToken weak pointer is checked before touching members again. Edits convert between byte
 * strings and QString through the font's character set, and MemoLines, ComboItems and RadioItems
 * present the items as Strings.
 */
#include "StdCtrls.h"

#include "Exception.h"
#include "Form.h"
#include "StylePalette.h"
#include "Text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

namespace ui {

namespace {

// Sets a flag for the length of a scope, so a widget's own signal knows the change came from code.
class CodeChange {
public:
    // The old value comes back on exit, so a nested scope leaves an outer one's flag raised.
    explicit CodeChange(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~CodeChange() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};

// Text always sits at the top; left for taLeftJustify and any other value.
Qt::Alignment ToQtAlignment(Alignment alignment) {
    switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Refuses typing beyond the limit, as the platform's text limit does (counted in bytes of the edit's character
// set), and characters the character set has no bytes for; longer text set by code stays.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* widget, const Edit& edit, const int& maxLength)
        : QValidator(widget), edit_(edit), maxLength_(maxLength) {}
    // Example: limit 5 with 8 bytes set by code: deleting to 7 bytes is accepted (not beyond the
    // current 8), typing a ninth is refused. A limit of 0 or less means none.
    State validate(QString& input, int&) const override {
        const std::optional<std::string> bytes = edit_.BytesOf(input);
        if (!bytes) return Invalid;
        const auto length = static_cast<qsizetype>(bytes->size());
        if (maxLength_ > 0 && length > maxLength_ && length > length_) return Invalid;
        return Acceptable;
    }
    // The length of the text as it stands, before the change being validated.
    void Remember(const QString& text) {
        // Text the character set cannot write is counted in characters instead.
        const std::optional<std::string> bytes = edit_.BytesOf(text);
        length_ = bytes ? static_cast<qsizetype>(bytes->size()) : text.size();
    }

private:
    const Edit& edit_;
    // A reference to the edit's own limit, so a later change to it takes effect without touching
    // the validator.
    const int& maxLength_;
    qsizetype length_ = 0;
};

// The colours of edits and combo boxes reach the style in their options, so that they keep no palette of their
// own (StylePalette.h says why).
class LineEditWidget : public QLineEdit {
public:
    void SetBase(const QColor& color) {
        base_.Set(color);
        update();
    }

protected:
    void initStyleOption(QStyleOptionFrame* option) const override {
        QLineEdit::initStyleOption(option);
        // The colour goes into the option on every paint, leaving the widget's palette alone.
        base_.Apply(*option);
    }

private:
    detail::BaseColor base_;
};

class ComboWidget : public QComboBox {
public:
    void SetBase(const QColor& color) {
        base_.Set(color);
        // An existing line edit of ours takes the colour too.
        if (auto* edit = dynamic_cast<LineEditWidget*>(lineEdit())) edit->SetBase(color);
        update();
    }
    // Typing goes into a line edit that shows the colour too.
    void SetEditable(bool editable) {
        setEditable(editable);
        // Only a line edit that is not ours is replaced.
        if (!editable || dynamic_cast<LineEditWidget*>(lineEdit())) return;
        auto* edit = new LineEditWidget;
        edit->SetBase(base_.Color());
        setLineEdit(edit);
    }

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override {
        QComboBox::initStyleOption(option);
        base_.Apply(*option);
    }
    // The list dropped down shows the colour as well.
    void showPopup() override {
        // The palette is set on the popup's view only, each time it opens.
        view()->setPalette(base_.Over(palette()));
        QComboBox::showPopup();
    }

private:
    detail::BaseColor base_;
};

// A static text's label. It draws its border itself, in whole pixels of the widget: at a fractional device pixel
// ratio (a 120 dots per inch screen scaled by 1.25) QFrame's line on the right or bottom edge can fall beside the
// widget's last pixel and not show. The border keeps QFrame's room: a margin of its width, and the indent of half
// an "x" that a framed label gives its text.
class StaticTextWidget : public QLabel {
public:
    void SetBorder(StaticBorder border) {
        border_ = border;
        // A one pixel margin on each side, the line paintEvent draws.
        const int width = border == sbsNone ? 0 : 1;
        setContentsMargins(width, width, width, width);
        UpdateIndent();
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (border_ == sbsNone) return;
        QPainter painter(this);
        const QRect edge = rect();
        const bool sunken = border_ == sbsSunken;
        const QColor topLeft = sunken ? palette().color(QPalette::Dark) : palette().color(QPalette::WindowText);
        const QColor bottomRight = sunken ? palette().color(QPalette::Light) : topLeft;
        // Example for 65 by 17: top row x 0..63, left column y 1..15, bottom row y 16 whole, right
        // column x 64 y 0..15; so the bottom and right colour owns the top right and bottom left
        // corners. Sunken uses Dark over Light; single uses WindowText all round.
        painter.fillRect(QRect(edge.left(), edge.top(), edge.width() - 1, 1), topLeft);
        painter.fillRect(QRect(edge.left(), edge.top() + 1, 1, edge.height() - 2), topLeft);
        painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), bottomRight);
        painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height() - 1), bottomRight);
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) UpdateIndent();
    }

private:
    // -1 is QLabel's automatic indent, which gives none here since the label has no frame of its
    // own.
    void UpdateIndent() { setIndent(border_ == sbsNone ? -1 : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2); }

    StaticBorder border_ = sbsNone;
};

}  // namespace

// ---- Label ----

Label::Label(Component* owner) : Label(owner, new QLabel) {}

Label::Label(Component* owner, QLabel* widget) : Control(owner, widget) {
    LetWidgetGoWithParent();
    LabelWidget()->setTextFormat(Qt::PlainText);
    LabelWidget()->setAlignment(ToQtAlignment(alignment_));
    SetBounds(0, 0, 65, 13);
    AdjustSize();
}

QLabel* Label::LabelWidget() const { return static_cast<QLabel*>(Widget()); }

void Label::SetCaption(const std::string& caption) {
    // An empty caption is always applied again, and so always measured again.
    if (caption == caption_ && !caption.empty()) return;  // a counter set on every list change stays cheap
    caption_ = caption;
    LabelWidget()->setText(ToQString(caption));
    AdjustSize();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void Label::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    LabelWidget()->setAlignment(ToQtAlignment(alignment));
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    LabelWidget()->setWordWrap(wordWrap);
    AdjustSize();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    // This only ever turns background filling off, never on.
    Widget()->setAutoFillBackground(!transparent && Widget()->autoFillBackground());
}

void Label::AdjustSize() {
    // Word wrap keeps the width and fits the height; otherwise both are fitted to the caption.
    if (!autoSize_) return;
    const QFontMetrics metrics(Widget()->font());
    // An empty caption still measures one blank, as the platform's text measurement does.
    const QString text = caption_.empty() ? QStringLiteral(" ") : ToQString(caption_);
    if (wordWrap_) {
        // A 100000 pixel tall box leaves the height free; the width is at least 1.
        const QRect box = metrics.boundingRect(QRect(0, 0, std::max(1, Width()), 100000), Qt::TextWordWrap, text);
        SetBounds(Left(), Top(), Width(), box.height());
    } else {
        const QRect box = metrics.boundingRect(QRect(), Qt::TextExpandTabs, text);
        SetBounds(Left(), Top(), box.width(), std::max(box.height(), metrics.height()));
    }
}

bool Label::WidgetEvent(QEvent* event) {
    // A font change measures the caption again.
    if (event->type() == QEvent::FontChange) FireUser([this] { AdjustSize(); });
    return Control::WidgetEvent(event);
}

// ---- StaticText ----

StaticText::StaticText(Component* owner) : Label(owner, new StaticTextWidget) {
    SetBounds(Left(), Top(), 65, 17);
    AdjustSize();
}

void StaticText::SetBorderStyle(StaticBorder border) {
    border_ = border;
    static_cast<StaticTextWidget*>(LabelWidget())->SetBorder(border);
    AdjustSize();
}

// Measured in the application's QLabel font, not a control's own font. Example: 'x' advancing 7
// with a border gives 2 + 3 pixels beside the text's box.
int StaticText::WidthFor(const std::string& text, StaticBorder border) {
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const int frame = border == sbsNone ? 0 : 1;  // the line width SetBorderStyle gives
    // A framed label indents its text by half an "x" (QLabel's default indent).
    const int indent = frame > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // The text's box as QLabel lays it out, which can exceed its advance by the last glyph's overhang.
    return metrics.boundingRect(QRect(), Qt::TextExpandTabs, ToQString(text)).width() + 2 * frame + indent;
}

void StaticText::AdjustSize() {
    if (!autoSize_) return;
    const QFontMetrics metrics(Widget()->font());
    const QString text = caption_.empty() ? QStringLiteral(" ") : ToQString(caption_);
    const QRect box = metrics.boundingRect(QRect(), Qt::TextExpandTabs, text);
    // One pixel of border on each side.
    const int frame = border_ == sbsNone ? 0 : 2;  // the border's line on each side
    SetBounds(Left(), Top(), box.width() + frame, std::max(box.height(), metrics.height()) + frame);
}

// ---- Edit ----

Edit::Edit(Component* owner) : Control(owner, new LineEditWidget) {
    QLineEdit* edit = LineEdit();
    // Qt's own limit is lifted so only LengthLimit applies, counting bytes.
    edit->setMaxLength(std::numeric_limits<int>::max());
    auto* limit = new LengthLimit(edit, *this, maxLength_);
    edit->setValidator(limit);
    edit->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    QObject::connect(edit, &QLineEdit::textChanged, SignalContext(), [this, limit](const QString& text) {
        // Remembered before the code-change test, so the validator knows the length after code
        // sets text too.
        limit->Remember(text);
        if (codeChange_) return;
        NoteValueChange();
        FireUser([this] {
            if (OnChange) OnChange(this);
        });
    });
}

QLineEdit* Edit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }

void Edit::SetColor(ui::Color color) {
    SetColorQuietly(color);
    static_cast<LineEditWidget*>(Widget())->SetBase(ToQColor(color));
}

std::string Edit::Text() const {
    // The default character set converts directly; any other throws where bytes are missing.
    if (FontCharset() == DefaultCharset) return FromQString(LineEdit()->text());
    std::optional<std::string> bytes = BytesOf(LineEdit()->text());
    // Typing refuses such characters, so only code can have put them there; never hand on substitute bytes.
    if (!bytes) throw Exception("The text holds characters that the edit's character set cannot write!");
    return std::move(*bytes);
}

std::optional<std::string> Edit::BytesOf(const QString& text) const {
    // Text shown in the byte view is read back in DefaultCharset rather than the font's.
    return FromQString(text, byteView_ ? DefaultCharset : FontCharset());
}

void Edit::SetText(const std::string& text) {
    bool byteView = true;
    const QString value = ToQString(text, FontCharset(), &byteView);
    // The same characters in the same view mean nothing changes and nothing fires.
    if (value == LineEdit()->text() && byteView == byteView_) return;
    // In a character set the same characters may stand for other bytes in the other view: compare bytes.
    const bool changed = FontCharset() == DefaultCharset || BytesOf(LineEdit()->text()) != text;
    {
        CodeChange change(codeChange_);
        byteView_ = byteView;
        LineEdit()->setText(value);
    }
    if (!changed) return;
    NoteValueChange();
    if (!OnChange) return;
    // OnChange runs at once, with changedByCode_ raised; the old value is put back only if the
    // handler left the edit alive.
    auto life = LifeToken();
    const bool outer = changedByCode_;
    changedByCode_ = true;
    OnChange(this);
    if (!life.expired()) changedByCode_ = outer;
}

void Edit::SetFontCharset(int charset) {
    // The bytes are read under the old character set and shown again under the new one, so the
    // value stays the same bytes though the characters shown may differ.
    const std::string bytes = Text();
    Control::SetFontCharset(charset);
    ShowBytes(bytes);
}

// The same bytes shown again; the value has not changed, so no change event.
void Edit::ShowBytes(const std::string& bytes) {
    CodeChange change(codeChange_);
    bool byteView = true;
    const QString value = ToQString(bytes, FontCharset(), &byteView);
    byteView_ = byteView;
    LineEdit()->setText(value);
}

bool Edit::ReadOnly() const { return LineEdit()->isReadOnly(); }

void Edit::SetReadOnly(bool readOnly) { LineEdit()->setReadOnly(readOnly); }

void Edit::SetPasswordChar(char passwordChar) {
    passwordChar_ = passwordChar;
    // Any non-zero character turns on password echo; the widget then shows its own mask character.
    LineEdit()->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
}

void Edit::SelectAll() { LineEdit()->selectAll(); }

// The start is the cursor position.
int Edit::SelStart() const { return LineEdit()->cursorPosition(); }

void Edit::SetSelStart(int start) { LineEdit()->setCursorPosition(start); }

// ---- Memo ----

namespace {
// Each operation splits the whole text into lines and writes it back through SetText, so a change
// costs the whole text and fires OnChange once. Get throws for an index out of range; Insert
// clamps it; Delete ignores it.
class MemoLines : public Strings {
public:
    explicit MemoLines(Memo& memo) : memo_(memo) {}
    int Count() const override { return static_cast<int>(SplitLines(memo_.Text()).size()); }
    std::string Get(int index) const override { return SplitLines(memo_.Text()).at(static_cast<size_t>(index)); }
    void Insert(int index, const std::string& text) override {
        auto lines = SplitLines(memo_.Text());
        const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(lines.size())));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), text);
        Store(lines);
    }
    void Delete(int index) override {
        auto lines = SplitLines(memo_.Text());
        if (index < 0 || index >= static_cast<int>(lines.size())) return;
        lines.erase(lines.begin() + index);
        Store(lines);
    }
    void Clear() override { memo_.SetText(""); }

private:
    void Store(const std::vector<std::string>& lines) {
        std::string text;
        // Lines are joined with line feeds, with none after the last.
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
        memo_.SetText(text);
    }
    Memo& memo_;
};
}  // namespace

Memo::Memo(Component* owner) : Control(owner, new QPlainTextEdit), lines_(std::make_unique<MemoLines>(*this)) {
    TextEdit()->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetColor(clWindow);
    SetScrollBars(ssNone);
    SetBounds(0, 0, 185, 89);
    // Only the user's edits reach OnChange here; code changes fire it themselves.
    QObject::connect(TextEdit(), &QPlainTextEdit::textChanged, SignalContext(), [this] {
        if (codeChange_) return;
        FireUser([this] {
            if (OnChange) OnChange(this);
        });
    });
}

Memo::~Memo() = default;

QPlainTextEdit* Memo::TextEdit() const { return static_cast<QPlainTextEdit*>(Widget()); }

std::string Memo::Text() const {
    // The raw text keeps non-breaking spaces; paragraph marks become line feeds.
    QString text = (unshown_ ? unshown_.get() : TextEdit()->document())->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return FromQString(text);
}

void Memo::SetText(const std::string& text) {
    if (text == Text()) return;
    // The gathered lines are replaced along with the rest.
    unshown_.reset();
    {
        CodeChange change(codeChange_);
        TextEdit()->setPlainText(ToQString(text));
    }
    if (OnChange) OnChange(this);
}

// Example: text "a\nb\nc", keepLines 3, AddLine("d"): "c" is not empty, so "d" gets a new block; 4
// lines exceed 3, so "a" goes: "b\nc\nd". keepLines 0 or less keeps every line.
void Memo::AddLine(const std::string& line, int keepLines) {
    QTextDocument* document = &LineDocument();
    // Like setPlainText, the edit leaves no undo history behind.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    {
        CodeChange change(codeChange_);
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        // An empty last block (an empty text, or one ending in a line feed) takes the line; else a new one does.
        if (!cursor.block().text().isEmpty()) cursor.insertBlock();
        cursor.insertText(ToQString(line).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        auto lineCount = [document] {
            // An empty last block is not counted as a line.
            return document->blockCount() - (document->lastBlock().text().isEmpty() ? 1 : 0);
        };
        while (keepLines > 0 && lineCount() > keepLines) {
            cursor.movePosition(QTextCursor::Start);
            // The selection from the start to the next block removes the first line with its
            // separator.
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
    if (OnChange) OnChange(this);
}

// A hidden edit still lays out every line added to its document (and queues a scroll-range update per line).
QTextDocument& Memo::LineDocument() {
    // A visible edit takes the gathered lines first, so the new line goes after them.
    if (TextEdit()->isVisible()) {
        ShowUnshownLines();
        return *TextEdit()->document();
    }
    // Hidden: the document is cloned once, and later lines gather in the clone until the edit
    // shows.
    if (!unshown_) unshown_.reset(TextEdit()->document()->clone());
    return *unshown_;
}

void Memo::ShowUnshownLines() {
    if (!unshown_) return;
    // Moved out first, so Text and LineDocument see no gathered lines while the edit is being
    // filled.
    const std::unique_ptr<QTextDocument> lines = std::move(unshown_);
    CodeChange change(codeChange_);
    // Paragraph marks part the blocks of the raw text, as line feeds do.
    TextEdit()->setPlainText(lines->toRawText());
}

bool Memo::WidgetEvent(QEvent* event) {
    // Showing the edit puts the gathered lines in.
    if (event->type() == QEvent::Show) ShowUnshownLines();
    return Control::WidgetEvent(event);
}

bool Memo::ReadOnly() const { return TextEdit()->isReadOnly(); }

void Memo::SetReadOnly(bool readOnly) { TextEdit()->setReadOnly(readOnly); }

bool Memo::WordWrap() const { return TextEdit()->lineWrapMode() != QPlainTextEdit::NoWrap; }

void Memo::SetWordWrap(bool wordWrap) {
    TextEdit()->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::SetScrollBars(ScrollStyle scrollBars) {
    scrollBars_ = scrollBars;
    const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
    const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
    // Bars are always on or always off, never shown as needed.
    TextEdit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    TextEdit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// ---- Button ----

Button::Button(Component* owner) : Button(owner, new QPushButton) {}

Button::Button(Component* owner, QPushButton* widget) : Control(owner, widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    // Focus does not make the button the default one.
    widget->setAutoDefault(false);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    QObject::connect(widget, &QPushButton::clicked, SignalContext(), [this] { FireUser([this] { Click(); }); });
}

QPushButton* Button::PushButton() const { return static_cast<QPushButton*>(Widget()); }

std::string Button::Caption() const { return FromQString(PushButton()->text()); }

void Button::SetCaption(const std::string& caption) { PushButton()->setText(ToQString(caption)); }

bool Button::Default() const { return PushButton()->isDefault(); }

void Button::SetDefault(bool isDefault) { PushButton()->setDefault(isDefault); }

void Button::Click() {
    // The form gets the modal result before the click handlers run.
    if (modalResult_ != mrNone)
        if (Form* form = ParentForm()) form->SetModalResult(modalResult_);
    Control::Click();
}

// ---- CheckBox ----

CheckBox::CheckBox(Component* owner) : Control(owner, new QCheckBox) { Init(); }

// The box's widget is made inside the parent's client widget.
CheckBox::CheckBox(Component* owner, Control* parent) : Control(owner, new QCheckBox(parent->ClientWidget()), parent) {
    Init();
}

void CheckBox::Init() {
    LetWidgetGoWithParent();
    Box()->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    QObject::connect(Box(), &QCheckBox::stateChanged, SignalContext(), [this] {
        // Noted for code changes too, before the code-change test.
        NoteValueChange();
        if (codeChange_) return;
        FireUser([this] {
            // The handler may free the box: the flag is put back only while it lives.
            struct UserChange {
                CheckBox& box;
                std::weak_ptr<void> life = box.LifeToken();
                explicit UserChange(CheckBox& b) : box(b) { box.userChange_ = true; }
                ~UserChange() {
                    if (!life.expired()) box.userChange_ = false;
                }
            } change{*this};
            Click();
        });
    });
}

QCheckBox* CheckBox::Box() const { return static_cast<QCheckBox*>(Widget()); }

std::string CheckBox::Caption() const { return FromQString(Box()->text()); }

void CheckBox::SetCaption(const std::string& caption) { Box()->setText(ToQString(caption)); }

bool CheckBox::Checked() const { return Box()->checkState() == Qt::Checked; }

void CheckBox::SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }

CheckBoxState CheckBox::State() const {
    switch (Box()->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

// An unchanged state does nothing; a change made by code still clicks.
void CheckBox::SetState(CheckBoxState state) {
    if (state == State()) return;
    {
        CodeChange change(codeChange_);
        Box()->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    Click();
}

bool CheckBox::AllowGrayed() const { return Box()->isTristate(); }

void CheckBox::SetAllowGrayed(bool allowGrayed) { Box()->setTristate(allowGrayed); }

// ---- RadioButton ----

namespace {
// An exclusive radio button refuses to be unchecked directly; lift the rule for that one change.
void UncheckRadio(QRadioButton* radio) {
    // The exclusive setting is put back after the uncheck.
    const bool exclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(exclusive);
}
}  // namespace

RadioButton::RadioButton(Component* owner) : Control(owner, new QRadioButton) {
    Radio()->setFocusPolicy(Qt::StrongFocus);
    SetTabStop(true);
    SetBounds(0, 0, 113, 17);
    QObject::connect(Radio(), &QRadioButton::toggled, SignalContext(), [this](bool on) {
        // Only turning on counts; a button unchecked by another's checking reports nothing.
        if (codeChange_ || !on) return;
        FireUser([this] { Click(); });
    });
}

QRadioButton* RadioButton::Radio() const { return static_cast<QRadioButton*>(Widget()); }

std::string RadioButton::Caption() const { return FromQString(Radio()->text()); }

void RadioButton::SetCaption(const std::string& caption) { Radio()->setText(ToQString(caption)); }

bool RadioButton::Checked() const { return Radio()->isChecked(); }

void RadioButton::SetChecked(bool checked) {
    if (checked == Checked()) return;
    {
        CodeChange change(codeChange_);
        if (checked)
            Radio()->setChecked(true);
        else
            UncheckRadio(Radio());
    }
    // Unchecking by code does not click.
    if (checked) Click();
}

// ---- ComboBox ----

class ComboItems : public Strings {
public:
    explicit ComboItems(ComboBox& owner) : owner_(owner) {}
    int Count() const override { return owner_.Combo()->count(); }
    std::string Get(int index) const override {
        if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
        return FromQString(owner_.Combo()->itemText(index));
    }
    void Insert(int index, const std::string& text) override {
        Quiet quiet(owner_);
        QComboBox* combo = owner_.Combo();
        const int selected = combo->currentIndex();
        const QString typed = combo->currentText();
        // The index is clamped into 0..Count.
        combo->insertItem(std::clamp(index, 0, Count()), ToQString(text));
        // Adding items never selects one.
        if (selected < 0) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable()) combo->setEditText(typed);
        }
    }
    void Delete(int index) override {
        if (index < 0 || index >= Count()) return;
        Quiet quiet(owner_);
        QComboBox* combo = owner_.Combo();
        const bool wasSelected = combo->currentIndex() == index;
        combo->removeItem(index);
        // Deleting the selected item leaves none selected rather than a neighbour.
        if (wasSelected) combo->setCurrentIndex(-1);
    }
    void Clear() override {
        Quiet quiet(owner_);
        owner_.Combo()->clear();
    }

private:
    struct Quiet {
        // A counter, so nested quiet scopes and other code changes add up.
        explicit Quiet(ComboBox& c) : combo(c) { ++combo.codeChange_; }
        ~Quiet() { --combo.codeChange_; }
        ComboBox& combo;
    };
    ComboBox& owner_;
};

ComboBox::ComboBox(Component* owner, ComboStyle style)
    : Control(owner, new ComboWidget), items_(std::make_unique<ComboItems>(*this)) {
    Combo()->setFocusPolicy(Qt::StrongFocus);
    Combo()->setInsertPolicy(QComboBox::NoInsert);
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    // A selection by the user is a click, then a change.
    QObject::connect(Combo(), &QComboBox::currentIndexChanged, SignalContext(), [this] {
        NoteValueChange();
        if (codeChange_ > 0) return;
        // Click's handler may free the box; OnChange then does not run.
        auto life = LifeToken();
        FireUser([this] { Click(); });
        if (life.expired()) return;
        FireUser([this] {
            if (OnChange) OnChange(this);
        });
    });
    SetStyle(style);
}

ComboBox::~ComboBox() = default;

QComboBox* ComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

void ComboBox::SetColor(ui::Color color) {
    SetColorQuietly(color);
    static_cast<ComboWidget*>(Widget())->SetBase(ToQColor(color));
}

void ComboBox::SetStyle(ComboStyle style) {
    style_ = style;
    const bool wasEditable = Combo()->isEditable();
    ++codeChange_;
    // The selection is kept across the switch to or from editable, all as a code change.
    const int selected = Combo()->currentIndex();
    static_cast<ComboWidget*>(Widget())->SetEditable(style == csDropDown);
    Combo()->setCurrentIndex(selected);
    --codeChange_;
    // Connected to the line edit the box gets each time it turns editable; textEdited fires only
    // for typing.
    if (style == csDropDown && !wasEditable && Combo()->lineEdit()) {
        QObject::connect(Combo()->lineEdit(), &QLineEdit::textEdited, SignalContext(), [this] {
            NoteValueChange();
            FireUser([this] {
                if (OnChange) OnChange(this);
            });
        });
    }
}

int ComboBox::ItemIndex() const { return Combo()->currentIndex(); }

void ComboBox::SetItemIndex(int index) {
    // An index out of range selects nothing.
    if (index < -1 || index >= Combo()->count()) index = -1;
    ++codeChange_;
    Combo()->setCurrentIndex(index);
    --codeChange_;
}

std::string ComboBox::Text() const {
    // A drop-down list gives the selected item's text, empty with none selected.
    if (style_ == csDropDownList) {
        const int index = Combo()->currentIndex();
        return index < 0 ? std::string() : FromQString(Combo()->itemText(index));
    }
    return FromQString(Combo()->currentText());
}

void ComboBox::SetText(const std::string& text) {
    if (style_ == csDropDownList) {
        SetItemIndex(items_->IndexOf(text));
        return;
    }
    const QString edited = ToQString(text);
    if (edited == Combo()->currentText()) return;
    ++codeChange_;
    Combo()->setEditText(edited);
    --codeChange_;
    // Edit text set by code notes the change but does not call OnChange.
    NoteValueChange();
}

// ---- GroupBox ----

GroupBox::GroupBox(Component* owner) : GroupBox(owner, new QGroupBox) {}

GroupBox::GroupBox(Component* owner, QGroupBox* widget) : Control(owner, widget) { SetBounds(0, 0, 185, 105); }

QGroupBox* GroupBox::Box() const { return static_cast<QGroupBox*>(Widget()); }

std::string GroupBox::Caption() const { return FromQString(Box()->title()); }

void GroupBox::SetCaption(const std::string& caption) { Box()->setTitle(ToQString(caption)); }

Rect GroupBox::AlignRect() const {
    // Below the caption line, inside the two-pixel border.
    const int textHeight = QFontMetrics(Widget()->font()).height();
    // Example: font height 13 gives a top of 15, two pixels in from the other sides.
    return {2, textHeight + 2, ClientWidth() - 2, ClientHeight() - 2};
}

// ---- RadioGroup ----

class RadioItems : public Strings {
public:
    explicit RadioItems(RadioGroup& owner) : owner_(owner) {}
    int Count() const override { return static_cast<int>(owner_.texts_.size()); }
    std::string Get(int index) const override { return owner_.texts_.at(static_cast<size_t>(index)); }
    void Insert(int index, const std::string& text) override {
        auto& texts = owner_.texts_;
        texts.insert(texts.begin() + std::clamp(index, 0, Count()), text);
        owner_.RebuildButtons();
    }
    void Delete(int index) override {
        if (index < 0 || index >= Count()) return;
        owner_.texts_.erase(owner_.texts_.begin() + index);
        owner_.RebuildButtons();
    }
    void Clear() override {
        owner_.texts_.clear();
        owner_.RebuildButtons();
    }

private:
    RadioGroup& owner_;
};

RadioGroup::RadioGroup(Component* owner) : GroupBox(owner, new QGroupBox), items_(std::make_unique<RadioItems>(*this)) {}

RadioGroup::~RadioGroup() = default;

// Every change to the items throws all buttons away and makes new ones; each toggle handler holds
// its own index.
void RadioGroup::RebuildButtons() {
    CodeChange change(codeChange_);
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    for (size_t i = 0; i < texts_.size(); ++i) {
        auto* button = new QRadioButton(ToQString(texts_[i]), Box());
        button->setFocusPolicy(Qt::StrongFocus);
        const int index = static_cast<int>(i);
        QObject::connect(button, &QRadioButton::toggled, SignalContext(), [this, index](bool on) {
            if (on && !codeChange_) UserPicked(index);
        });
        buttons_.push_back(button);
        button->show();
    }
    // The selection survives a change of items while it still points at one.
    if (itemIndex_ >= static_cast<int>(texts_.size())) itemIndex_ = static_cast<int>(texts_.size()) - 1;
    ShowItemIndex();
    ArrangeButtons();
}

void RadioGroup::ShowItemIndex() {
    CodeChange change(codeChange_);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (static_cast<int>(i) == itemIndex_)
            buttons_[i]->setChecked(true);
        else if (buttons_[i]->isChecked())
            UncheckRadio(buttons_[i]);
    }
}

void RadioGroup::ArrangeButtons() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    const int textHeight = QFontMetrics(Widget()->font()).height();
    // Example: 5 buttons, 2 columns, 185 by 105, font height 13: 3 per column, width 87, space 87,
    // height 29, top 14; button 3 goes to x 95, y 14.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int buttonWidth = (Width() - 10) / columns_;
    const int space = Height() - textHeight - 5;
    const int buttonHeight = space / perColumn;
    const int topMargin = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        buttons_[static_cast<size_t>(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                                      (i % perColumn) * buttonHeight + topMargin,
                                                      std::max(0, buttonWidth), std::max(0, buttonHeight));
    }
}

void RadioGroup::BoundsChanged() { ArrangeButtons(); }

void RadioGroup::UserPicked(int index) {
    FireUser([this, index] {
        // The index changes only when the deferred call runs.
        itemIndex_ = index;
        NoteValueChange();
        Click();
    });
}

void RadioGroup::SetItemIndex(int index) {
    const int count = static_cast<int>(texts_.size());
    // Clamped to -1 .. count - 1; a real change by code still clicks.
    index = std::clamp(index, -1, count - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    NoteValueChange();
    ShowItemIndex();
    Click();
}

void RadioGroup::SetColumns(int columns) {
    // Kept within 1..16, so ArrangeButtons never divides by zero.
    columns_ = std::clamp(columns, 1, 16);
    ArrangeButtons();
}

}  // namespace ui
