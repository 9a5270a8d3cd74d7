#pragma once
// NxSNMPRequest2Edits: the request most dialogs use. It ties the variables of its request to the dialog's controls:
// at most one report-style list view showing a table row per line, and any number of labels, static texts, edits,
// combo boxes, radio groups and check boxes, each bound to a whole variable or to a part of one (a byte or two of
// an octet string, the bits of a port mask, the four parts of an address). After a read the values go into the
// controls; before a write they come back; selecting a list-view row copies that row into the variables and from
// there into the controls.
//
// Binding a combo box, radio group or check box hooks its change (or click) event; the handler it had is kept and
// still runs. Unbind, and the destructor for every control still alive, give the controls their handlers back
// (and the list view its selection handler, the edits their own change and exit handlers), so a control that
// outlives the binding never calls into it.
#include "NxEditConstraintControls.h"
#include "NxSNMPRequest2Controls.h"
#include "NxValueCheckControls.h"

#include "Component.h"
#include "ListViewEvents.h"
#include "PackedTexts.h"
#include "UserSteps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NxCheckBoxList;
class NxOptionList;
namespace ui {
class CheckBox;
class ComboBox;
class Control;
class Edit;
class Form;
class RadioGroup;
class StaticText;
}  // namespace ui

// One binding call: a variable (or a part of its raw octets) and the controls that show it.
struct NxControlBinding {
    int32_t VarIndex = 0;
    int32_t Offset = 0;               // byte offset of the part in the raw octets; 0 for a whole variable
    int32_t Syntax = 0;               // the variable's syntax, or the part's
    NxOptionList* Options = nullptr;  // given to the binding call; null: the variable's own for a whole binding
    int32_t Count = 0;                // number of controls
    std::vector<int32_t> Bits;        // check-box bit numbers (bit 0: the top bit of the first octet); else empty
    std::vector<ui::Control*> Controls;
    NxCheckBoxList* BoxList = nullptr;  // the bits' check boxes when bound as a list built on demand; else null
    std::weak_ptr<void> BoxListLife;
    std::function<void(size_t)> SavedListClick;  // the list's OnClick before the binding hooked it
    std::vector<ui::NotifyEvent> SavedEvents;  // the hooked event each control had; empty for edits and labels
    std::vector<std::weak_ptr<void>> ControlLives;
    // Per check box: the user ticked or cleared it since the value was last shown. Only the user's own toggle marks a
    // box; a change made by code (clearing the editors, say) takes the mark back.
    std::vector<bool> UserChanged;
    // Per control: its state (an edit's text, a choice's item) as it last showed the value, or, until a value was
    // shown, as the form set it up for its first read. A list row's cell the agent never answered is given by the
    // user only where a control left that state.
    std::vector<std::string> Starting;
    bool StartingSettled = false;  // a read was asked for since the binding was made
    // Per control: its count of value changes (ui::Control::Changes) when it last showed the value, or when bound.
    std::vector<uint64_t> ShownAt;
    // The steps the binding was made in, and the loops around it: the form's set-up.
    std::vector<ui::StepId> SetUpSteps;

    bool HasBits() const { return !Bits.empty(); }
    // Control k was changed since its value was last shown in a step the user began after the form's set-up: by
    // the user's input (even back to where it was), or by the dialog in the user's step (a value filled in for a
    // write). Only such a change gives a value of the user's where the agent never answered one.
    bool GivenSinceShown(size_t k) const;
    bool BoxChanged() const { return std::find(UserChanged.begin(), UserChanged.end(), true) != UserChanged.end(); }
    void MarkBox(size_t box, bool byUser);
    bool IsPart(int32_t variableSyntax) const { return Offset != 0 || Syntax != variableSyntax; }
};

class NxSNMPRequest2Edits : public NxSNMPRequest2Controls {
public:
    explicit NxSNMPRequest2Edits(ui::Form* owner);
    ~NxSNMPRequest2Edits() override;

    // Run at the end of BeforeGet, BeforeSet, AfterGet and AfterSet when set.
    std::function<void()> OnBeforeGet;
    std::function<void()> OnBeforeSet;
    std::function<void()> OnAfterGet;
    std::function<void()> OnAfterSet;

    ui::LVSelectItemEvent SavedSelectItem;  // the list view's handler before BindListView
    ui::ListView* ListView = nullptr;
    std::vector<std::unique_ptr<NxControlBinding>> Bindings;
    std::unique_ptr<NxEditConstraint> EditConstraint;  // the input rules of the bound edits
    uint8_t Modified = 0;               // a hooked control changed since the last read or row selection
    uint8_t EditsFollowSelection = 1;   // bound controls are disabled after a read of an MVT_FMV list view
    uint8_t Destroying = 0;

    // Bindings of variable n. Errors raise Exception with the library's codes and add no binding: -520 a combo box
    // or radio group without an option list, -522 too few controls (for a prefix list: after filling the combo
    // box), -521 a control of a class that cannot show a value.
    void BindControl(int n, ui::Control* control);
    void BindStaticText(int n, ui::StaticText* staticText);
    void BindComboBox(int n, ui::ComboBox* comboBox);
    void BindRadioGroup(int n, ui::RadioGroup* radioGroup, int unused = 0);
    // Each "%" of format followed by s, h, i, u, f or n takes the next edit; the edits get the format's input
    // rules (one "%" segment each) with the optional checker.
    void BindEdit(int n, const std::string& format, ui::Edit* edit, NxTextChecker checker = nullptr);
    void BindEdit(int n, const std::string& format, const std::vector<ui::Edit*>& edits,
                  NxTextChecker checker = nullptr);
    // Check box i shows bit i of the bit-number list ("0,1,2,3"); a bit beyond a shorter value (an empty one
    // included) shows clear. BindCheckBoxes takes at most eight.
    void BindCheckBoxes(int n, const std::string& bitNumbers, const std::vector<ui::CheckBox*>& checkBoxes);
    // A port list: reading back writes every listed bit's octet.
    void BindCheckBoxList(int n, const std::string& bitNumbers, const std::vector<ui::CheckBox*>& checkBoxes);
    // The same over a list whose boxes are built on demand: an entry without its box keeps the bit in the list.
    void BindCheckBoxList(int n, const std::string& bitNumbers, NxCheckBoxList& checkBoxes);
    void BindPartControl(int n, int32_t offset, int32_t partSyntax, NxOptionList* options, ui::ComboBox* comboBox);
    void BindPartEdit(int n, int32_t offset, int32_t partSyntax, NxOptionList* options, const std::string& format,
                      ui::Edit* edit, NxTextChecker checker = nullptr);
    void BindPartEdit(int n, int32_t offset, int32_t partSyntax, NxOptionList* options, const std::string& format,
                      const std::vector<ui::Edit*>& edits, NxTextChecker checker = nullptr);
    void BindListView(ui::ListView* listView, bool editsFollowSelection = true);

    // Removes every binding of variable n and gives its controls their handlers back.
    void Unbind(int n);
    // The window that parents the input rules' message boxes and takes their focus moves.
    void SetConstraintOwner(ui::Form* owner);
    void SetControlsEnabled(bool enabled);

    // Columns for the variables (hidden ones first, width 0), unless the list view has enough already.
    void BuildColumns();
    // Appends a list-view row of the current values (and keeps where the row was read with it: IndexRest,
    // ReadInstance, ReadKeys).
    void AddListItem();
    // Copies the selected list-view row back into the variables, where it was read included; with no row selected
    // that is emptied, so that a new row's instance is made of its keys alone.
    void ListItemToData();
    // Shows variable n (every variable for -1) in its bound controls. A value the agent did not answer ("(NOTDONE)":
    // a column that ended, or a cell the walk skipped in a row; an object a read of scalars found missing) shows as
    // empty controls and clear boxes.
    void DataToControls(int n);
    // Reads the controls bound to variable n (every settable variable for -1) back into the value texts. An edit
    // typed into since its input rule last checked it is checked first (NxEditConstraint::RefusalBeforeWrite): a
    // refusal raises NxErrInputRefused with the refusal's message, already shown in its box. A text that is not of
    // its syntax or outside its range raises -518 naming the variable's caption. Part bindings (an offset, a part
    // syntax, check-box bits) and port-list edits are laid over the value last read; a control bound to the whole
    // value gives the value itself. A value the row lacks whose controls were left empty stays without value, and so
    // does a value the agent did not answer (never answered since the list was made included), cell or scalar, unless
    // the user gave one: it is left out of the write. An object read as scalars is given where a control of it was
    // changed by the user's input or by the dialog in a step the user began (GivenSinceShown), where the user ticked
    // a box of its port list or bits, or where the user ticked its row to write (TickedRows); the form's set-up and a
    // value shown give nothing. A list row's cell is given where a control left the state it was shown in. A
    // drop-down list or radio group without a choice whose value is to be written raises NxErrNoChoice naming the
    // caption.
    void ControlsToData(int n);
    // Whether variable n's controls hold a value a write from them would carry: one the agent answered, or one the
    // user gave where it did not (ControlsToData's rule).
    bool GivesValue(int n) const;
    // Whether the user ticked or cleared a box bound to variable n since its value was last shown (even back) and
    // no code changed that box since.
    bool BoxesChanged(int n) const;

    // The rows the user ticked to write (apply boxes, Set Checked), for the writes while it lives: each variable's
    // controls give the value they show, also one the agent never answered.
    class TickedRows {
    public:
        TickedRows(NxSNMPRequest2Edits& request, std::vector<int> variables);
        ~TickedRows();
        TickedRows(const TickedRows&) = delete;
        TickedRows& operator=(const TickedRows&) = delete;

    private:
        NxSNMPRequest2Edits& request_;
        std::vector<int> before_;
    };

    // A blocking walk lets the window live between rows (and a Stop button clear Active): at its first row, every
    // 16 rows after it, and at any row that comes 50 ms or more after the event loop last ran here, so that a slow
    // agent's walk stays as live as at every row. An event loop run with nothing to do costs more than taking a row
    // in. Under counted pacing (Pacing.h) every 16 rows only. rowsBefore: the rows the walk took before this one.
    static void LetTheWindowLive(int rowsBefore);

protected:
    void BeforeGet() override;
    void BeforeSet() override;
    void RowReceived() override;
    void ControlsToRequest() override;
    void AfterGet() override;
    void AfterSet() override;
    // The bound list view's selection handler.
    virtual void ListViewSelectItem(ui::Component* sender, ui::ListItem* item, bool selected);
    // The handler of every hooked control: runs the control's own handler and marks the data modified.
    void ControlChanged(ui::Component* sender);
    // The same for a bound check-box list: runs the list's own OnClick and marks the data modified.
    void BoxListChanged(NxCheckBoxList* list, size_t box);

private:
    friend struct NxBindingHook;
    friend struct NxSelectHook;
    friend struct NxBoxListHook;
    NxControlBinding& AddBinding(int n, int32_t offset, int32_t syntax, NxOptionList* options, ui::Control* control);
    void AddEditBinding(int n, int32_t offset, int32_t syntax, NxOptionList* options, const std::string& format,
                        const std::vector<ui::Edit*>& edits, NxTextChecker checker);
    void AddBitBinding(int n, const std::string& bitNumbers, const std::vector<ui::CheckBox*>& checkBoxes,
                       size_t maxBits);
    std::unique_ptr<NxControlBinding> NewBitBinding(int n, std::vector<int32_t> bits) const;
    // The binding that hooked a check-box list, or null.
    NxControlBinding* FirstBindingOf(const NxCheckBoxList* list) const;
    void ReleaseBoxList(NxControlBinding& binding);
    void Hook(NxControlBinding& binding, ui::Control* control);
    void Release(NxControlBinding& binding);
    void ReleaseListView();
    void CheckVariable(int n) const;
    const std::vector<int>& ColumnOrder();
    std::vector<int> columnOrder_;            // the variable of each list-view column, as the columns were built
    // Where each list-view row the binding added was read, by row: IndexRest, ReadInstance, then ReadKeys, packed
    // in one block of rowPlaceStore_. A deque grows without moving the rows already read: a long walk touches its
    // memory once.
    std::deque<PackedTextsView> rowPlaces_;
    PackedTextStore rowPlaceStore_;
    struct RowScratch {
        std::vector<std::string_view> texts;
        std::string portLists;  // the row's port-list texts one after another
        struct PortListCell {
            size_t cell, end;  // the cell's place in texts; the end of its text in portLists
        };
        std::vector<PortListCell> portListCells;
        struct RecentPortList {
            std::string hex, text;
        };
        std::array<RecentPortList, 4> recentPortLists;
        size_t recentCount = 0;
        size_t nextRecent = 0;
        void AppendPortList(const std::string& hex);
    };
    RowScratch rowScratch_;  // AddListItem's working lists
    void ShowBinding(NxControlBinding& binding);
    // Takes the state of the binding's controls as their starting state.
    static void TakeStarting(NxControlBinding& binding);
    // Takes the controls' change counts as those of their value shown.
    static void TakeShown(NxControlBinding& binding);
    void ShowValue(const NxControlBinding& binding);
    void ReadVariable(int i, NxSNMPVarItem& variable);
    bool ControlsLeftEmpty(int i, bool notAnswered) const;
    // Whether control k of binding gives the user's value for a variable the agent never answered.
    bool UserGave(const NxControlBinding& binding, size_t k) const;
    bool RowTicked(int i) const;
    std::vector<int> tickedRows_;
    // A value the agent did not answer: a cell listed "(NOTDONE)", or, without a list view, an object the last read
    // found missing (noSuchObject, noSuchInstance, another type, an SNMPv1 noSuchName refusal) or one no read has
    // answered since a read of it was asked for, whether that read started or not (ReadAsked).
    bool NotAnswered(int i, const std::string& value) const;
    bool showingValues_ = false;  // boxes changed while values are shown are not the user's change
    std::string ReadBinding(const NxControlBinding& binding, const NxSNMPVarItem& variable,
                            const std::string& current, const std::string& currentOctets);
    std::vector<std::string> lastRead_;  // the values before a write from the controls emptied them (no list view)
};
