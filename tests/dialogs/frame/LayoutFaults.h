#pragma once
// The layout rule a dialog meets as it opens, as a list of faults (empty: none), each with the path of the
// control it names. A shown control must:
// - lie wholly inside its parent's client area (a scroll box's content excepted: it is reached by scrolling);
// - not be covered by an aligned sibling (the button panel, the splitter, the status bar, the list);
// and a shown label must not stand beside a hidden control: the control it is the buddy of, or else the control
// right of it on its line.
//
// TextFaults adds the rule for texts: the caption of a shown label, button, check box, radio button (a radio group's
// items included) and group box, the chosen item of a drop-down list, and the text of a static text or of an edit the
// user cannot change (read-only or disabled), is as wide as Qt draws it in the control's font, with the style's
// margins, and fits the control.
#include "Control.h"
#include "ScrollBox.h"
#include "StdCtrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace layouttest {

inline std::string Describe(const ui::Rect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

inline bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

inline bool IsCaptionLabel(const ui::Control& control) {
    return dynamic_cast<const ui::Label*>(&control) && !dynamic_cast<const ui::StaticText*>(&control) &&
           !static_cast<const ui::Label&>(control).Caption().empty();
}

// The control a caption label names: the one whose buddy it is, else the nearest sibling that starts right of
// the label's start on the label's line, when that one starts within 120 pixels of the label's end.
inline const ui::Control* LabelledBy(const ui::Control& parent, const ui::Control& label) {
    const ui::Rect l = label.BoundsRect();
    const int middle = (l.Top + l.Bottom) / 2;
    const ui::Control* nearest = nullptr;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const ui::Control* other = parent.Controls(i);
        if (other == &label) continue;
        if (other->Buddy() == &label) return other;
        const ui::Rect o = other->BoundsRect();
        if (o.Top > middle || o.Bottom < middle || o.Left <= l.Left || o.Left > l.Right + 120) continue;
        if (!nearest || o.Left < nearest->Left()) nearest = other;
    }
    return nearest;
}

inline std::string NameOf(const ui::Control& control, const std::string& path, int index) {
    return path + "/" + (control.Name().empty() ? typeid(control).name() : control.Name()) + "#" +
           std::to_string(index);
}

inline void CollectFaults(const ui::Control& parent, const std::string& path, std::vector<std::string>& faults) {
    const bool scrolls = dynamic_cast<const ui::ScrollBox*>(&parent) != nullptr;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const ui::Control& control = *parent.Controls(i);
        if (!control.Visible()) continue;
        const std::string name = NameOf(control, path, i);
        const ui::Rect r = control.BoundsRect();
        if (!scrolls && (r.Left < 0 || r.Top < 0 || r.Right > parent.ClientWidth() || r.Bottom > parent.ClientHeight()))
            faults.push_back(name + " outside " + std::to_string(parent.ClientWidth()) + "x" +
                             std::to_string(parent.ClientHeight()) + ": " + Describe(r));
        if (control.Align() == ui::alNone) {
            for (int j = 0; j < parent.ControlCount(); ++j) {
                const ui::Control& other = *parent.Controls(j);
                if (other.Visible() && other.Align() != ui::alNone && Overlap(r, other.BoundsRect()))
                    faults.push_back(name + " covered by " + NameOf(other, path, j) + ": " + Describe(r) + " under " +
                                     Describe(other.BoundsRect()));
            }
        }
        if (IsCaptionLabel(control)) {
            const ui::Control* labelled = LabelledBy(parent, control);
            if (labelled && !labelled->Visible())
                faults.push_back(name + " \"" + static_cast<const ui::Label&>(control).Caption() +
                                 "\" shown beside its hidden control " + labelled->Name());
        }
        CollectFaults(control, name, faults);
    }
}

inline std::vector<std::string> LayoutFaults(const ui::Control& form) {
    std::vector<std::string> faults;
    CollectFaults(form, "", faults);
    return faults;
}

// A text a widget shows, the width it needs there and the width the widget gives it.
struct TextRoom {
    QString Text;
    int Needed = 0;
    int Room = 0;
};

// What the style adds around contents of kind in widget (its margins, frame and indicator), measured on contents
// too wide for any minimum the style sets.
inline int StyleMargins(const QWidget& widget, QStyle::ContentsType kind, const QStyleOption& option) {
    constexpr int wide = 1000;
    const QSize contents(wide, widget.fontMetrics().height());
    return widget.style()->sizeFromContents(kind, &option, contents, &widget).width() - wide;
}

inline std::optional<TextRoom> ButtonRoom(const QAbstractButton& button) {
    if (button.text().isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::ContentsType kind = QStyle::CT_PushButton;
    if (qobject_cast<const QCheckBox*>(&button)) kind = QStyle::CT_CheckBox;
    if (qobject_cast<const QRadioButton*>(&button)) kind = QStyle::CT_RadioButton;
    if (auto* push = qobject_cast<const QPushButton*>(&button); push && (push->autoDefault() || push->isDefault()))
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const int text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    return TextRoom{button.text(), text + StyleMargins(button, kind, option), button.width()};
}

// A label's text against its contents, less its margin and the indent a framed label gives its text.
inline std::optional<TextRoom> LabelRoom(const QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap()) return std::nullopt;
    const QFontMetrics metrics = label.fontMetrics();
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? (metrics.horizontalAdvance(QLatin1Char('x')) - label.margin() * 2) / 2 : 0;
    const int text = metrics.boundingRect(QRect(), Qt::TextExpandTabs, label.text()).width();
    return TextRoom{label.text(), text, label.contentsRect().width() - 2 * label.margin() - std::max(indent, 0)};
}

// An edit's text against the room QLineEdit leaves it: the style's contents rectangle, less the text margins and
// the edit's own two pixels on each side.
inline std::optional<TextRoom> EditRoom(const QLineEdit& edit) {
    if (edit.text().isEmpty() || edit.echoMode() != QLineEdit::Normal) return std::nullopt;
    if (!edit.isReadOnly() && edit.isEnabled()) return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit.isReadOnly()) option.state |= QStyle::State_ReadOnly;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    constexpr int editMargin = 2;  // QLineEdit's own, each side
    const QMargins margins = edit.textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * editMargin;
    return TextRoom{edit.text(), edit.fontMetrics().horizontalAdvance(edit.text()), room};
}

// A drop-down list's chosen item against its edit field (the style draws the text a pixel in on each side).
inline std::optional<TextRoom> ComboRoom(const QComboBox& combo) {
    if (combo.currentText().isEmpty() || combo.isEditable()) return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    return TextRoom{combo.currentText(), combo.fontMetrics().horizontalAdvance(combo.currentText()), field.width() - 2};
}

inline std::optional<TextRoom> TextRoomOf(const QWidget& widget) {
    if (auto* combo = qobject_cast<const QComboBox*>(&widget)) return ComboRoom(*combo);
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return ButtonRoom(*button);
    if (auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title().isEmpty()
                   ? std::nullopt
                   : std::optional<TextRoom>{{box->title(), box->minimumSizeHint().width(), box->width()}};
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return LabelRoom(*label);
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return EditRoom(*edit);
    return std::nullopt;
}

inline void AddTextFault(const QWidget& widget, const std::string& name, std::vector<std::string>& faults) {
    const std::optional<TextRoom> room = TextRoomOf(widget);
    if (room && room->Needed > room->Room)
        faults.push_back(name + " \"" + room->Text.toStdString() + "\" needs " + std::to_string(room->Needed) +
                         " pixels, has " + std::to_string(room->Room));
}

inline void CollectTextFaults(const ui::Control& parent, const std::string& path, std::vector<std::string>& faults) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const ui::Control& control = *parent.Controls(i);
        if (!control.Visible()) continue;
        const std::string name = NameOf(control, path, i);
        AddTextFault(*control.Widget(), name, faults);
        // A radio group's items are buttons of its own, no controls.
        if (dynamic_cast<const ui::RadioGroup*>(&control))
            for (const QRadioButton* item : control.Widget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (item->isVisibleTo(control.Widget()))
                    AddTextFault(*item, name + "/" + item->text().toStdString(), faults);
        CollectTextFaults(control, name, faults);
    }
}

inline std::vector<std::string> TextFaults(const ui::Control& form) {
    std::vector<std::string> faults;
    CollectTextFaults(form, "", faults);
    return faults;
}

}  // namespace layouttest
