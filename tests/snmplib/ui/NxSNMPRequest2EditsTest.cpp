// Control bindings: values into every kind of control and back, part and bit bindings, the binding errors, the
// hooked handlers (kept, chained, given back), the list view filled by a walk and its row selection, and a Set of
// what the user changed, checked in the simulator's PDU log.
#include "NxSNMPRequest2Edits.h"

#include "BindingTestSupport.h"
#include "CheckGrid.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ListView.h"
#include "NxCheckBoxList.h"
#include "NxRawOctets.h"
#include "StdCtrls.h"
#include "UserSteps.h"
#include "TestHooks.h"
#include "TestTables.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using namespace bindtest;

// A list of one variable of the given syntax and access, with a value.
const NxSNMPVar kOneOctetString[] = {{"1.3.6.1.4.1.32473.99.3.1", "Bits", sxOctetStr, readwrite, nullptr}, {}};
// Each table holds one variable and ends with an empty entry. They differ only in syntax, and
// kOneState alone carries an option list (StateOptions), which the combo box, radio group and
// option check-box bindings below need.
const NxSNMPVar kOneBitList[] = {{"1.3.6.1.4.1.32473.99.3.2", "Ports", sxBitList, readwrite, nullptr}, {}};
const NxSNMPVar kOneAddress[] = {{"1.3.6.1.4.1.32473.99.3.3", "Address", sxIpAddress, readwrite, nullptr}, {}};
const NxSNMPVar kOneBoolean[] = {{"1.3.6.1.4.1.32473.99.3.4", "On", sxBoolean, readwrite, nullptr}, {}};
const NxSNMPVar kOneState[] = {{"1.3.6.1.4.1.32473.99.3.5", "State", sxInteger, readwrite, &StateOptions}, {}};
const NxSNMPVar kOneInteger[] = {{"1.3.6.1.4.1.32473.99.3.6", "Number", sxInteger, readwrite, nullptr}, {}};

// A single pair followed by End(). Built as a prefix-kind option list below, it fills a combo box
// with one item and BindPartControl then refuses it with NxErrTooFewControls.
constexpr NxOptionPair kPrefixPairs[] = {NxOptionPair::Str("ab", "XY"), NxOptionPair::End()};

// Each test gets a fresh NxSNMPRequest2Edits on the fixture's form. TearDown destroys that request
// before FormTest::TearDown runs, so the bindings are released while the form's controls still
// exist.
class EditsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        request = std::make_unique<NxSNMPRequest2Edits>(form);
    }
    void TearDown() override {
        request.reset();
        FormTest::TearDown();
    }
    // Replaces the whole variable list with one built from table and kind, with 0 as its third
    // argument, then sets variable 0's value. Bindings made before a call stay in
    // request->Bindings; only the list under them changes.
    void Use(const NxSNMPVar* table, const std::string& value, NxVarListKind kind = SVT_SV) {
        request->Request.Vars = NxSNMPVarList(table, kind, 0);
        Value(0) = value;
    }
    // Fetches the variable anew on each call, because Use and direct assignments to Request.Vars
    // rebuild the list. A reference kept across such a rebuild would point into the old list.
    std::string& Value(int i) { return request->Request.Vars.GetVar(i)->Value; }
    // Returns the HelpContext of an Exception that action throws, or 0 when it throws none.
    // Exceptions of other types pass through to the test.
    static int Code(const std::function<void()>& action) {
        try {
            action();
        } catch (const Exception& e) {
            return e.HelpContext;
        }
        return 0;
    }

    std::unique_ptr<NxSNMPRequest2Edits> request;
};

// ---------------------------------------------------------------------------------------------- values

TEST_F(EditsTest, PortListEditShowsNumbersAndReadsBackAgainstTheValue) {
    // F0800000 sets the top four bits of the first octet and the top bit of the second, so the
    // edit shows ports 1-4 and 9. Port 1 is the top bit of the first octet.
    Use(kOneBitList, "F0800000");
    auto* edit = Make<ui::Edit>();
    request->BindEdit(0, "%s", edit);
    request->DataToControls(-1);
    EXPECT_EQ(edit->Text(), "1-4,9");
    // Port 10 is the second bit of octet 2, so "1-4,10" turns the 80 in that octet into 40. The
    // other octets keep the value's four-octet length: F0400000.
    edit->SetText("1-4,10");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "F0400000");
    // "0" lies below port 1 and "33" beyond the 32 ports that four octets hold; the other two are
    // not numbers. Each raises NxErrBadPartValue and leaves the value as it was.
    for (const char* typed : {"1-x", "1x", "33", "0"}) {  // not a port list: refused, the value stays
        edit->SetText(typed);
        EXPECT_EQ(Code([&] { request->ControlsToData(-1); }), NxErrBadPartValue) << typed;
        EXPECT_EQ(Value(0), "F0400000");
    }
}

// Whole octets means: with no old value to keep a length from, the mask is just long enough for
// the highest port typed. For "1-3,12", ports 1-3 give E0 and port 12, the fourth bit of octet 2,
// gives 10, so the result is "E010".
TEST_F(EditsTest, PortListTypedWithoutAValueReachesTheHighestPortInWholeOctets) {
    Use(kOneBitList, "F0800000");
    auto* edit = Make<ui::Edit>();
    request->BindEdit(0, "%s", edit);
    edit->SetText("1-3,12");
    Value(0) = "";  // what a Set from the controls starts from when no row is selected (an Add)
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "E010");
    // "(NULL)" is treated like the empty value: port 9 needs two octets, 00 then 80.
    Value(0) = "(NULL)";
    edit->SetText("9");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "0080");
    // The stack's last port is the highest a new row's list reaches; a number beyond it is refused before a mask of
    // its size is built.
    Value(0) = "";
    // Port 768 is the lowest bit of octet 96. The mask is therefore 96 octets, 192 hex digits: 190
    // zeros and then "01".
    edit->SetText("768");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), std::string(190, '0') + "01");
    // Each case lies beyond 768: a single port, the end of a range, a number of nine digits, and a
    // zero-padded 1000 after a valid 5. None of them writes even a partial mask.
    for (const char* typed : {"769", "1-769", "999999999", "5,0000000000000000000001000"}) {
        Value(0) = "";
        edit->SetText(typed);
        EXPECT_EQ(Code([&] { request->ControlsToData(-1); }), NxErrBadPartValue) << typed;
        EXPECT_EQ(Value(0), "") << typed;
    }
}

// Boxes i map to bits i of the first octet. A0 (10100000) ticks boxes 0 and 2. Unticking box 0 and
// ticking box 7 gives 00100001, "21". Box 5 is disabled and unticked, so it stays disabled and
// adds no bit.
TEST_F(EditsTest, CheckBoxesShowAndSetBitsFromTheTopBitOfTheFirstOctet) {
    Use(kOneOctetString, "A0");
    std::vector<ui::CheckBox*> boxes;
    for (int i = 0; i < 8; ++i) boxes.push_back(Make<ui::CheckBox>(20 * i));
    boxes[5]->SetEnabled(false);
    request->BindCheckBoxes(0, "0,1,2,3,4,5,6,7", boxes);
    request->DataToControls(-1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(boxes[i]->Checked(), i == 0 || i == 2) << i;
    EXPECT_FALSE(boxes[5]->Enabled());
    boxes[0]->SetChecked(false);
    boxes[7]->SetChecked(true);
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "21");
}

// Bit 9 is the second bit of octet 2, worth 40 there, so every value here is shorter than that bit
// or ends in it.
TEST_F(EditsTest, BitsBeyondAShorterValueShowClearAndAreWrittenBack) {
    struct Case {
        const char* value;
        bool first;           // bit 0
        const char* written;  // bit 9 ticked
    } cases[] = {{"", false, "0040"}, {"(NULL)", false, "0040"}, {"A0", true, "A040"}, {"A0C0", true, "A0C0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Use(kOneOctetString, c.value);
        std::vector<ui::CheckBox*> boxes = {Make<ui::CheckBox>(), Make<ui::CheckBox>(20)};
        request->BindCheckBoxes(0, "0,9", boxes);
        // Box 1 is ticked before the data is shown so that DataToControls must actively clear it
        // when the value has no second octet. Only A0C0 (C0 sets bits 8 and 9) leaves it ticked.
        boxes[1]->SetChecked(true);
        request->DataToControls(0);
        EXPECT_EQ(boxes[0]->Checked(), c.first);
        EXPECT_EQ(boxes[1]->Checked(), std::string(c.value) == "A0C0");
        boxes[1]->SetChecked(true);
        // Writing bit 9 keeps the octets already read and pads the value with one octet where
        // needed. Empty and "(NULL)" give 0040, A0 gives A040, and A0C0 comes back unchanged.
        request->ControlsToData(0);
        EXPECT_EQ(Value(0), c.written);
        // Unbinding drops this case's two boxes. Otherwise the next case would have four box
        // bindings on variable 0, and the old boxes would take part in its reads and writes.
        request->Unbind(0);
    }
}

// The part edit reads a 16-bit number starting at octet 1: octets 02 03 give 0x0203 = 515. The
// combo box reads octet 0 (01) through StateOptions as "enabled".
TEST_F(EditsTest, PartBindingsShowAndRewriteTheirOctetsInPlace) {
    Use(kOneOctetString, "01020304");
    auto* word = Make<ui::Edit>();
    auto* first = Make<ui::ComboBox>(30);
    request->BindPartEdit(0, 1, sxUInt16, nullptr, "%u", word);
    request->BindPartControl(0, 0, sxUInt8, &StateOptions, first);
    request->DataToControls(-1);
    EXPECT_EQ(word->Text(), "515");
    EXPECT_EQ(first->Text(), "enabled");
    word->SetText("1");
    first->SetItemIndex(1);  // disabled, 2
    // Each part rewrites only its own octets. Word 1 becomes 0001 in octets 1-2, "disabled" puts
    // 02 in octet 0, and octet 3 keeps its 04, giving 02000104.
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "02000104");
}

// An edit bound to the whole value gives its text as the value: a shorter text is not laid over the old octets.
TEST_F(EditsTest, AnEditBoundToTheWholeValueGivesTheValueTyped) {
    Use(kOneOctetString, "88A8");
    auto* edit = Make<ui::Edit>();
    request->BindEdit(0, "%s", edit);
    request->DataToControls(-1);
    EXPECT_EQ(edit->Text(), "88A8");
    // With the whole value bound, "81" becomes the value itself, not "81A8".
    edit->SetText("81");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "81");
}

// A "%s%s%s%s" format over four edits makes one binding whose Count is 4. Each edit holds one
// number of the dotted address.
TEST_F(EditsTest, AddressInFourEditsLeavesNullAloneAndReadsWholeNumbersOnly) {
    Use(kOneAddress, "(NULL)");
    std::vector<ui::Edit*> edits;
    for (int i = 0; i < 4; ++i) edits.push_back(Make<ui::Edit>(25 * i));
    for (ui::Edit* e : edits) e->SetText("x");
    request->BindEdit(0, "%s%s%s%s", edits);
    ASSERT_EQ(request->Bindings.size(), 1u);
    EXPECT_EQ(request->Bindings[0]->Count, 4);
    // "(NULL)" leaves every edit's "x" in place instead of clearing it.
    request->DataToControls(-1);
    for (ui::Edit* e : edits) EXPECT_EQ(e->Text(), "x");
    Value(0) = "10.0.0.1";
    request->DataToControls(-1);
    EXPECT_EQ(edits[0]->Text(), "10");
    EXPECT_EQ(edits[3]->Text(), "1");
    // "010" reads as 10 and " 0" as 0, so a leading zero or a leading space is accepted. Only the
    // last number changes, giving 10.0.0.2.
    edits[0]->SetText("010");
    edits[1]->SetText("0");
    edits[2]->SetText(" 0");
    edits[3]->SetText("2");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "10.0.0.2");
    // The refused parts are an empty one, one above 255, one with trailing letters and a negative
    // one. Each refusal names its variable's caption in parentheses and keeps the stored address.
    for (const char* part : {"", "300", "1a", "-1"}) {
        edits[2]->SetText(part);
        try {
            request->ControlsToData(-1);
            ADD_FAILURE() << part << " must be refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, NxErrBadPartValue) << part;
            EXPECT_NE(e.Message.find("(Address)"), std::string::npos) << e.Message;  // names its row
        }
        EXPECT_EQ(Value(0), "10.0.0.2");
    }
}

// Four controls of different kinds on one option variable, all shown from and read back into the
// same value.
TEST_F(EditsTest, OptionControlsAndCheckBoxesShowTheValueAndGiveItBack) {
    Use(kOneState, "disabled");
    auto* combo = Make<ui::ComboBox>();
    auto* radio = Make<ui::RadioGroup>(30);
    auto* box = Make<ui::CheckBox>(140);
    auto* label = Make<ui::StaticText>(170);
    request->BindComboBox(0, combo);
    request->BindRadioGroup(0, radio, 1);
    request->BindControl(0, box);
    request->BindStaticText(0, label);
    // BindComboBox forces the drop-down list style and fills the items with the option names in
    // list order.
    EXPECT_EQ(combo->Style(), ui::csDropDownList);
    EXPECT_EQ(combo->Items().ToVector(), (std::vector<std::string>{"enabled", "disabled"}));
    request->DataToControls(0);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(radio->ItemIndex(), 1);
    EXPECT_TRUE(box->Checked());  // any option after the first
    EXPECT_EQ(label->Caption(), "disabled");
    // "1" is the wire value of "enabled", so both the option name and its number select index 0.
    // The check box then shows clear.
    Value(0) = "1";               // a wire value selects as well
    request->DataToControls(0);
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_FALSE(box->Checked());

    // Read back in binding order: the last control read (the static text) decides.
    label->SetCaption("enabled");
    request->ControlsToData(0);
    EXPECT_EQ(Value(0), "enabled");
}

// The list here has no 7, so the combo box shows the number as text. ControlsToData then gives
// back "7" instead of refusing.
TEST_F(EditsTest, AValueOutsideItsOptionListShowsAsItsNumberAndDoesNotBlockTheWrite) {
    request->Request.Vars = NxSNMPVarList(kOneState, SVT_SV, 0);
    Value(0) = "7";  // the agent answered a value the list lacks
    auto* combo = Make<ui::ComboBox>();
    request->BindComboBox(0, combo);
    request->DataToControls(-1);
    EXPECT_EQ(combo->Text(), "7");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "7");
    // A real pick replaces the unlisted number with the option's name, and a later listed name
    // selects its index again.
    combo->SetItemIndex(1);
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "disabled");
    Value(0) = "enabled";
    request->DataToControls(-1);
    EXPECT_EQ(combo->ItemIndex(), 0);
}

// A refused text goes back to the last one accepted or shown from the device, whichever came later (a row selected
// after a text was accepted is what a refusal keeps, never the text typed for another row).
TEST_F(EditsTest, ARefusedTextGoesBackToTheLastOneAcceptedOrShownFromTheDevice) {
    // The edit is checked when focus leaves it, so the form must be shown and active for focus to
    // move.
    ShowAndActivate();
    Use(kOneInteger, "7");
    auto* edit = Make<ui::Edit>();
    auto* other = Make<ui::Edit>(30);
    // Per the refusal message checked below, the braces in this format restrict the edit to
    // numbers from 1 to 10.
    request->BindEdit(0, "%i{n1x10}", edit);
    request->DataToControls(-1);
    ui::MessageBoxRecorder boxes;
    // Places the caret at the end, types the keys after the current text, then moves focus to the
    // other edit, which is when the text is checked.
    auto typeAndLeave = [&](const char* keys) {
        edit->SetFocus();
        edit->SetSelStart(static_cast<int>(edit->Text().size()));
        QTest::keyClicks(edit->Widget(), keys);
        other->SetFocus();
    };
    typeAndLeave("9");  // 79
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, " Please enter a number between 1 and 10!");
    EXPECT_EQ(edit->Text(), "7");
    // A later reading shows its value, which a refusal keeps too.
    Value(0) = "8";
    request->DataToControls(-1);
    // "88" is refused and the edit falls back to the 8 that DataToControls showed, not the 7 shown
    // before. This is the second message box.
    typeAndLeave("8");
    EXPECT_EQ(edit->Text(), "8");
    // Once a text was accepted, a refusal puts that one back.
    edit->SetFocus();
    // The backspace after the only digit empties the edit, so typing "5" then leaves "5", which is
    // accepted without a box.
    edit->SetSelStart(1);
    QTest::keyClick(edit->Widget(), Qt::Key_Backspace);
    typeAndLeave("5");
    EXPECT_EQ(edit->Text(), "5");
    EXPECT_EQ(boxes.Calls().size(), 2u);
    // "50" is refused, the third box, and the accepted "5" comes back.
    typeAndLeave("0");  // 50
    EXPECT_EQ(edit->Text(), "5");
    // A value shown from the device after that is the one a refusal keeps.
    Value(0) = "3";
    request->DataToControls(-1);
    // "39" is refused, the fourth box, and the edit returns to the 3 shown from the device after
    // the "5" was accepted.
    typeAndLeave("9");  // 39
    EXPECT_EQ(edit->Text(), "3");
    EXPECT_EQ(boxes.Calls().size(), 4u);
}

TEST_F(EditsTest, ANoneSelectedComboBoxRefusesToGiveAValue) {
    // "(NULL)" matches no option, so the combo box shows no selection. Reading it back throws
    // instead of writing an option.
    Use(kOneState, "(NULL)");
    auto* combo = Make<ui::ComboBox>();
    request->BindComboBox(0, combo);
    request->DataToControls(0);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_THROW(request->ControlsToData(0), Exception);
}

// A boolean maps checked to "true" and unchecked to "false".
TEST_F(EditsTest, CheckBoxesNeedABooleanOrAnOptionList) {
    Use(kOneBoolean, "true");
    auto* box = Make<ui::CheckBox>();
    request->BindControl(0, box);
    request->DataToControls(0);
    EXPECT_TRUE(box->Checked());
    box->SetChecked(false);
    request->ControlsToData(0);
    EXPECT_EQ(Value(0), "false");

    // Use rebuilds the list, but the first check box stays bound to variable 0 beside the new one.
    // Both now sit on an integer with no option list, and the error only comes when the data is
    // shown, not at binding time.
    Use(kOneInteger, "5");
    request->BindControl(0, Make<ui::CheckBox>(30));
    EXPECT_EQ(Code([&] { request->DataToControls(0); }), NxErrBadPartSyntax);
}

TEST_F(EditsTest, InvalidVariablesAreNotShownAndReadOnlyOnesNotRead) {
    Use(kOneInteger, "5");
    auto* edit = Make<ui::Edit>();
    request->BindEdit(0, "%s", edit);
    edit->SetText("old");
    // OR-ing in the invalid bit keeps the other access bits. DataToControls still skips the
    // variable and leaves the edit's "old".
    request->Request.Vars.GetVar(0)->Access |= invalid;
    request->DataToControls(-1);
    EXPECT_EQ(edit->Text(), "old");
    // A read-only variable is shown but never read back, so the typed 9 does not replace 5.
    request->Request.Vars.GetVar(0)->Access = readonly;
    edit->SetText("9");
    request->ControlsToData(-1);
    EXPECT_EQ(Value(0), "5");
}

// ---------------------------------------------------------------------------------------------- binding errors

TEST_F(EditsTest, BindingErrorsRaiseTheirCodesAndAddNoBinding) {
    // Every refusal here is checked after the fact by asserting that Bindings is empty and that
    // the edit's OnChange was never hooked.
    Use(kOneInteger, "5");
    auto* combo = Make<ui::ComboBox>();
    EXPECT_EQ(Code([&] { request->BindComboBox(0, combo); }), NxErrNoOptionList);
    auto* radio = Make<ui::RadioGroup>();
    EXPECT_EQ(Code([&] { request->BindRadioGroup(0, radio); }), NxErrNoOptionList);

    // The prefix-kind list fills the combo box with its one item before the binding is refused, as
    // the next check shows. A refused bind can therefore still change its control.
    NxOptionList prefixes(kPrefixPairs, NxOptionList::KindPrefix);
    EXPECT_EQ(Code([&] { request->BindPartControl(0, 0, sxUInt8, &prefixes, combo); }), NxErrTooFewControls);
    EXPECT_EQ(combo->Items().Count(), 1);  // filled before the refusal

    std::vector<ui::CheckBox*> boxes = {Make<ui::CheckBox>(), Make<ui::CheckBox>()};
    // Three bits with two boxes is too few. Nine bits with nine boxes is refused by BindCheckBoxes
    // too, with the same code.
    EXPECT_EQ(Code([&] { request->BindCheckBoxes(0, "0,1,2", boxes); }), NxErrTooFewControls);
    std::vector<ui::CheckBox*> nine;
    for (int i = 0; i < 9; ++i) nine.push_back(Make<ui::CheckBox>());
    EXPECT_EQ(Code([&] { request->BindCheckBoxes(0, "0,1,2,3,4,5,6,7,8", nine); }), NxErrTooFewControls);
    EXPECT_EQ(Code([&] { request->BindCheckBoxList(0, "0,1,2", boxes); }), NxErrTooFewControls);

    auto* edit = Make<ui::Edit>();
    // "%s%s" asks for two edits, "%x" is a format BindEdit does not take, and a button is a
    // control type BindControl does not handle.
    EXPECT_EQ(Code([&] { request->BindEdit(0, "%s%s", edit); }), NxErrTooFewControls);
    EXPECT_EQ(Code([&] { request->BindEdit(0, "%x", edit); }), NxErrBadEditFormat);
    EXPECT_EQ(Code([&] { request->BindControl(0, Make<ui::Button>()); }), NxErrBadControlType);
    EXPECT_TRUE(request->Bindings.empty());
    EXPECT_FALSE(edit->OnChange);

    // A format ending in a lone "%" asks for no edit, so the call succeeds quietly and adds no
    // binding.
    request->BindEdit(0, "%", edit);  // a final "%" takes no edit
    EXPECT_TRUE(request->Bindings.empty());
    // BindCheckBoxList accepts more boxes than bits; only the first two are bound, so Count is 2.
    request->BindCheckBoxList(0, "0,1", nine);
    ASSERT_EQ(request->Bindings.size(), 1u);
    EXPECT_EQ(request->Bindings[0]->Count, 2);
}

// ---------------------------------------------------------------------------------------------- hooked handlers

TEST_F(EditsTest, HookedControlsChainTheirOwnHandlersAndMarkTheDataModified) {
    // Both combo boxes get a handler from the binding. The plain one had none before, yet calling
    // its OnChange is valid afterwards.
    Use(kOneState, "enabled");
    auto* plain = Make<ui::ComboBox>();
    auto* handled = Make<ui::ComboBox>(30);
    int calls = 0;
    handled->OnChange = [&](ui::Component* sender) {
        EXPECT_EQ(sender, handled);
        ++calls;
    };
    request->BindComboBox(0, plain);
    request->BindComboBox(0, handled);
    // Calling the plain box's handler leaves Modified at 0. The handled box's call reaches its own
    // handler exactly once and raises Modified to 1.
    plain->OnChange(plain);  // what the user's pick fires
    EXPECT_EQ(request->Modified, 0);
    handled->OnChange(handled);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->Modified, 1);
}

// A check-box list drawn by a grid: the user's tick runs the list's own handler and marks the data modified, through
// every binding of the list; the last binding gone gives the handler back.
TEST_F(EditsTest, ABoundBoxListChainsItsOwnHandlerUntilItsLastBindingGoes) {
    // The list's callback places eight grid boxes, 20 pixels apart, and routes each grid click to
    // list.BoxClicked. Append(8) makes it run.
    Use(kOneBitList, "00");
    auto* grid = new ui::CheckGrid(form, form);
    NxCheckBoxList list([&](size_t) {
        for (int i = 0; i < 8; ++i)
            list.Place(static_cast<size_t>(i), grid->Add(std::to_string(i + 1), 20 * i, 0, 20, 17));
        grid->OnBoxClick = [&](ui::GridCheckBox* box) { list.BoxClicked(static_cast<size_t>(box->Index())); };
    });
    list.Append(8);
    std::vector<size_t> clicked;
    list.OnClick = [&](size_t box) { clicked.push_back(box); };
    request->BindCheckBoxList(0, "0,1,2,3", list);
    // Two bindings hook the same list, yet a click reaches the list's own handler only once.
    request->BindCheckBoxList(0, "4,5,6,7", list);  // the second binding of the list: one call per click all the same
    for (ui::GridCheckBox* box : list.Boxes()) box->Show();
    grid->Show();
    form->Show();
    // The boxes are 20 pixels wide from x = 0, so x = 50 lands in the one starting at 40, index 2.
    QTest::mouseClick(grid->Widget(), Qt::LeftButton, {}, QPoint(50, 8));  // the third box
    EXPECT_EQ(clicked, std::vector<size_t>{2});
    EXPECT_EQ(request->Modified, 1);

    // Unbind(0) removes both bindings, since both are on variable 0. The list keeps its own
    // OnClick, which SetTicked still calls, but Modified now stays 0.
    request->Unbind(0);
    ASSERT_TRUE(list.OnClick);
    request->Modified = 0;
    list.SetTicked(3, true);  // a code change fires the list's handler, now without the binding
    EXPECT_EQ(clicked, (std::vector<size_t>{2, 3}));
    EXPECT_EQ(request->Modified, 0);
}

// Variable 1 carries an edit pair and a combo box. Variables 0 and 2 have one edit each, and "{I}"
// gives the ip edit an input constraint.
TEST_F(EditsTest, UnbindGivesBackTheHandlersAndKeepsTheOtherBindingsInOrder) {
    request->Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
    auto* a = Make<ui::Edit>();
    auto* b = Make<ui::Edit>(30);
    auto* combo = Make<ui::ComboBox>(60);
    auto* name = Make<ui::Edit>(90);
    auto* ip = Make<ui::Edit>(120);
    int picks = 0;
    combo->OnChange = [&](ui::Component*) { ++picks; };
    request->BindEdit(0, "%s", name);
    request->BindEdit(1, "%u%u", {a, b});
    request->BindComboBox(1, combo);
    request->BindEdit(2, "%s{I}", ip);
    // Unbind(1) removes both bindings of variable 1 and keeps the two others in their first order.
    request->Unbind(1);
    ASSERT_EQ(request->Bindings.size(), 2u);
    EXPECT_EQ(request->Bindings[0]->VarIndex, 0);
    EXPECT_EQ(request->Bindings[1]->VarIndex, 2);
    // The pair's constraint is gone. Edit a had no handler of its own, so its OnChange is empty
    // again and it now accepts letters, which the "%u" binding would not.
    EXPECT_EQ(request->EditConstraint->FindConstraint(a), nullptr);
    EXPECT_FALSE(a->OnChange);
    a->SetText("letters stay");
    EXPECT_EQ(a->Text(), "letters stay");
    // The combo box's own counter runs again without the binding's wrapper, so Modified stays 0.
    // The ip edit's constraint survives because its binding stayed.
    combo->OnChange(combo);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(request->Modified, 0);
    EXPECT_NE(request->EditConstraint->FindConstraint(ip), nullptr);
}

// Each control had a handler of its own before binding. Destroying the request puts every one
// back.
TEST_F(EditsTest, ControlsThatOutliveTheBindingGetTheirHandlersBack) {
    Use(kOneState, "enabled");
    auto* combo = Make<ui::ComboBox>();
    auto* box = Make<ui::CheckBox>(30);
    auto* edit = Make<ui::Edit>(60);
    auto* list = Make<ui::ListView>(90);
    int picks = 0, clicks = 0, selections = 0;
    combo->OnChange = [&](ui::Component*) { ++picks; };
    box->OnClick = [&](ui::Component*) { ++clicks; };
    list->OnSelectItem = [&](ui::Component*, ui::ListItem*, bool) { ++selections; };
    request->BindComboBox(0, combo);
    request->BindControl(0, box);
    request->BindEdit(0, "%i", edit);
    request->BindListView(list, true);
    request.reset();

    combo->OnChange(combo);
    box->SetChecked(!box->Checked());
    // The "%i" binding's input rule goes with the request, so letters stay in the edit.
    edit->SetText("abc");  // no input rule left behind
    list->Items().Add()->SetCaption("row");
    list->SetItemIndex(0);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_EQ(selections, 1);
}

// The controls are deleted while still bound. Destroying the request afterwards must not give
// handlers back to them.
TEST_F(EditsTest, ABindingThatOutlivesItsControlsIsDestroyedSafely) {
    Use(kOneState, "enabled");
    auto* combo = Make<ui::ComboBox>();
    auto* edit = Make<ui::Edit>(30);
    request->BindComboBox(0, combo);
    request->BindEdit(0, "%s", edit);
    delete combo;
    delete edit;
    request.reset();  // nothing to give back to controls that are gone
}

// ---------------------------------------------------------------------------------------------- list view

TEST_F(EditsTest, ColumnsFollowTheAccessBitsUnlessTheListViewHasEnough) {
    // Five columns with different access bits. The fifth has none at all.
    const NxSNMPVar table[] = {{"1.1", "Key", sxInteger, notaccess, nullptr},
                               {"1.2", "Secret", sxOctetStr, writeonly, nullptr},
                               {"1.3", "Shown", sxInteger, readwrite, nullptr},
                               {"1.4", "Hidden", sxInteger, readonly | hidden, nullptr},
                               {"1.5", "None", sxInteger, 0, nullptr},
                               {}};
    request->Request.Vars = NxSNMPVarList(table, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    // The variable with no access bits gets no column. The write-only and hidden ones come first
    // with width 0, then Key and Shown with visible widths. The binding also makes the view
    // read-only, row-selecting, grid-lined, and keeps the selection visible when the view loses
    // focus.
    request->BindListView(list, true);
    std::vector<std::string> captions;
    std::vector<int> widths;
    for (int c = 0; c < list->Columns().Count(); ++c) {
        captions.push_back(list->Columns()[c]->Caption());
        widths.push_back(list->Columns()[c]->Width());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Secret", "Hidden", "Key", "Shown"}));
    EXPECT_EQ(widths[0], 0);
    EXPECT_EQ(widths[1], 0);
    EXPECT_GT(widths[2], 0);
    EXPECT_TRUE(list->ReadOnly());
    EXPECT_TRUE(list->RowSelect());
    EXPECT_FALSE(list->HideSelection());
    EXPECT_TRUE(list->GridLines());

    // A view that already has four columns, as many as the binding would make, keeps its own
    // captions and gets no further columns.
    auto* prepared = Make<ui::ListView>(100);
    for (const char* caption : {"A", "B", "C", "D"}) prepared->Columns().Add()->SetCaption(caption);
    request->BindListView(prepared, true);
    EXPECT_EQ(prepared->Columns()[0]->Caption(), "A");
    EXPECT_EQ(prepared->Columns().Count(), 4);
}

// Six values make one row. The port-list cell shows its ports followed by the mask in brackets.
TEST_F(EditsTest, ARowCopiesBackWithThePortListHexFromItsBrackets) {
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    request->BindListView(list, true);
    const std::vector<std::string> row = {"7", "seven", "enabled", "10.0.0.7", "F0800000", "000000000007"};
    for (size_t i = 0; i < row.size(); ++i) Value(static_cast<int>(i)) = row[i];
    request->AddListItem();
    ASSERT_EQ(list->Items().Count(), 1);
    EXPECT_EQ(list->Items()[0]->Caption(), "7");
    EXPECT_EQ(list->Items()[0]->ColumnText(4), "1-4,9[F0800000]");
    // The values are emptied so that the selection alone must bring every one of them back. The
    // port list comes back from the bracketed hex, not from "1-4,9".
    for (size_t i = 0; i < row.size(); ++i) Value(static_cast<int>(i)) = "";
    list->SetItemIndex(0);
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(Value(static_cast<int>(i)), row[i]) << i;
    // SubItems index 3 is the fifth column, because the caption holds the first. A cell without
    // brackets is copied back whole as the value.
    list->Items()[0]->SubItems().Put(3, "1-2");  // no brackets: the whole cell
    request->ListItemToData();
    EXPECT_EQ(Value(4), "1-2");
}

// Rows whose port lists repeat, come back after others or are each new: every row shows its own list.
TEST_F(EditsTest, EachRowShowsItsOwnPortList) {
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    request->BindListView(list, true);
    // The masks repeat, return after other masks, and include an empty one, each in its own row.
    // PortListText from the support header gives the text each row must show.
    const std::vector<std::string> masks = {"F0800000", "00000000", "F0800000", "01",       "", "80000001", "FF",
                                            "E8",       "C0",       "01",       "F0800000", "", "E8",       "7FFF80"};
    for (const std::string& mask : masks) {
        Value(4) = mask;
        request->AddListItem();
    }
    ASSERT_EQ(list->Items().Count(), static_cast<int>(masks.size()));
    for (size_t row = 0; row < masks.size(); ++row)
        EXPECT_EQ(list->Items()[static_cast<int>(row)]->ColumnText(4), PortListText(masks[row], true)) << row;
}

// A row with two port lists between other cells shows each list in its own column, however long the lists.
TEST_F(EditsTest, TwoPortListsOfARowEachShowInTheirColumn) {
    // A key column and a name column sit around two bit-list columns, so each port list must land
    // in its own column.
    static const NxSNMPVar twoLists[] = {{"1.3.6.1.4.1.32473.99.4.1", "Key", sxInteger, readonly, nullptr},
                                         {"1.3.6.1.4.1.32473.99.4.2", "Tagged", sxBitList, readwrite, nullptr},
                                         {"1.3.6.1.4.1.32473.99.4.3", "Name", sxOctetStr, readwrite, nullptr},
                                         {"1.3.6.1.4.1.32473.99.4.4", "Untagged", sxBitList, readwrite, nullptr},
                                         {}};
    request->Request.Vars = NxSNMPVarList(twoLists, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    request->BindListView(list, true);
    // The second row's masks are 64 and 128 octets long, and the third row's first list is empty.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"F0800000", "01"}, {std::string(128, 'A'), std::string(256, '5')}, {"", "FF"}};
    for (const auto& [tagged, untagged] : rows) {
        Value(0) = "5";
        Value(1) = tagged;
        Value(2) = "name";
        Value(3) = untagged;
        request->AddListItem();
    }
    ASSERT_EQ(list->Items().Count(), static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        const ui::ListItem& item = *list->Items()[static_cast<int>(row)];
        EXPECT_EQ(item.ColumnText(1), PortListText(rows[row].first, true)) << row;
        EXPECT_EQ(item.ColumnText(2), "name") << row;
        EXPECT_EQ(item.ColumnText(3), PortListText(rows[row].second, true)) << row;
    }
}

// Each row keeps where it was read (what the keys leave of the instance, the instance, the keys' wire values, any
// bytes), and selecting it brings that back; with no row selected it is emptied.
TEST_F(EditsTest, ARowCopiesBackWhereItWasRead) {
    // Each row keeps the list's IndexRest, ReadInstance and ReadKeys as they were when AddListItem
    // ran.
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    request->BindListView(list, true);
    struct Place {
        std::string indexRest, instance;
        std::vector<std::string> keys;
    };
    // The places include a key with a NUL byte inside, an empty instance with no keys, and very
    // long strings, so each must come back exactly, length included.
    const std::vector<Place> places = {
        {"", "7", {"7"}},
        {"3.1", "8.3.1", {"8", std::string("a\0b", 3)}},
        {std::string(200, '9'), "", {}},
        {"", std::string(20000, '1'), {"", std::string(300, 'k')}},
    };
    NxSNMPVarList& vars = request->Request.Vars;
    for (const Place& place : places) {
        vars.IndexRest = place.indexRest;
        vars.ReadInstance = place.instance;
        vars.ReadKeys = place.keys;
        request->AddListItem();
    }
    // Rows are selected out of insertion order, so each row must restore its own place, not the
    // last one added.
    for (const int row : {1, 3, 0, 2}) {
        list->SetItemIndex(row);
        const Place& place = places[static_cast<size_t>(row)];
        EXPECT_EQ(vars.IndexRest, place.indexRest) << row;
        EXPECT_EQ(vars.ReadInstance, place.instance) << row;
        EXPECT_EQ(vars.ReadKeys, place.keys) << row;
    }
    // With no row selected, ListItemToData empties all three.
    list->SetItemIndex(-1);
    request->ListItemToData();
    EXPECT_EQ(vars.IndexRest, "");
    EXPECT_EQ(vars.ReadInstance, "");
    EXPECT_TRUE(vars.ReadKeys.empty());
}

// ---------------------------------------------------------------------------------------------- against the agent

class EditsAgentTest : public EditsTest {
protected:
    // Points the request at the simulator, clears its control state, removes rows earlier tests
    // added, and seeds the scalars and five rows. A fresh request then replaces the one
    // EditsTest::SetUp made.
    void SetUp() override {
        EditsTest::SetUp();
        AimAt(Sim().Port());
        Sim().Control("clear");
        ASSERT_EQ(Sim().Control(std::string("remove ") + kTableRoot), "ok");  // rows an earlier test added
        SeedSim(ScalarLines());
        SeedSim(RowLines(5));
        request = std::make_unique<NxSNMPRequest2Edits>(form);
    }
    // True once the request is no longer busy and has no requests pending, as RunUntil reports it.
    bool WaitIdle() { return RunUntil([&] { return !request->Busy && request->Request.PendingCount == 0; }); }
};

// No Mode is set here, so Get returns before the walk ends, and WaitIdle waits for the rows.
TEST_F(EditsAgentTest, AWalkFillsTheListViewAndASelectedRowFillsTheControls) {
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    auto* name = Make<ui::Edit>(200);
    auto* state = Make<ui::ComboBox>(230);
    request->BindListView(list, true);
    request->BindEdit(1, "%s{l16}", name);
    request->BindComboBox(2, state);
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(list->Items().Count(), 5);
    const ui::ListItem& first = *list->Items()[0];
    EXPECT_EQ(first.Caption(), "1");
    EXPECT_EQ(first.ColumnText(1), "row1");
    EXPECT_EQ(first.ColumnText(2), "enabled");
    EXPECT_EQ(first.ColumnText(3), "10.0.0.1");
    EXPECT_EQ(first.ColumnText(4), "1-4,9[F0800000]");
    EXPECT_EQ(first.ColumnText(5), "000000000001");
    EXPECT_EQ(list->Items()[1]->ColumnText(2), "disabled");
    // Before any row is selected, the bound edit and combo box stay disabled.
    EXPECT_FALSE(name->Enabled());  // a fixed table: controls wait for a row
    EXPECT_FALSE(state->Enabled());

    // Selecting row 1 fills the controls from that row and leaves Modified at 0, because the fill
    // comes from code, not from the user.
    list->SetItemIndex(1);
    EXPECT_TRUE(name->Enabled());
    EXPECT_EQ(name->Text(), "row2");
    EXPECT_EQ(state->Text(), "disabled");
    EXPECT_EQ(request->Modified, 0);
    list->SetItemIndex(-1);  // deselecting changes nothing
    EXPECT_EQ(name->Text(), "row2");
}

// Sixty more rows starting at 6 make 65 rows in all.
TEST_F(EditsAgentTest, AWalkLongerThanTheViewShowsEveryRowInTheWidgetWhenItEnds) {
    SeedSim(RowLines(60, 6));
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    request->BindListView(list, true);
    ShowAndActivate();
    // Rows below the view reach the widget in sparser batches; the walk's end hands over the rest at once.
    int shownAtEnd = -1;
    // OnAfterGet runs when the walk ends; by then the widget must already show all 65 rows.
    request->OnAfterGet = [&] { shownAtEnd = list->ShownRowCount(); };
    ASSERT_TRUE(request->Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(shownAtEnd, 65);
    ASSERT_EQ(list->Items().Count(), 65);
    const QAbstractItemModel& shown = *static_cast<QAbstractItemView*>(list->Widget())->model();
    ASSERT_EQ(shown.rowCount(), 65);
    // The first row, the first row of the added batch, and the last row are checked in the
    // widget's own model, not just in Items.
    for (int r : {0, 6, 64}) {
        EXPECT_EQ(shown.index(r, 0).data().toString().toStdString(), std::to_string(r + 1));
        EXPECT_EQ(shown.index(r, 1).data().toString().toStdString(), "row" + std::to_string(r + 1));
        EXPECT_EQ(shown.index(r, 3).data().toString().toStdString(), "10.0.0." + std::to_string(r + 1));
    }
}

// Removing this object leaves the second row's address unanswered. ModeSync makes Get block until
// the walk ends.
TEST_F(EditsAgentTest, ASparseTableShowsEachCellInItsRowAndAnEditWritesOnlyThatRow) {
    const std::string root = kTableRoot;
    ASSERT_EQ(Sim().Control("remove " + root + ".4.2"), "ok");  // row 2 has no address
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    auto* list = Make<ui::ListView>();
    auto* name = Make<ui::Edit>(200);
    auto* address = Make<ui::Edit>(230);
    request->BindListView(list, true);
    request->BindEdit(1, "%s", name);
    request->BindEdit(3, "%s", address);
    ASSERT_TRUE(request->Get());
    ASSERT_EQ(list->Items().Count(), 5);
    for (int r = 0; r < 5; ++r) {
        const ui::ListItem& item = *list->Items()[r];
        EXPECT_EQ(item.Caption(), std::to_string(r + 1));
        EXPECT_EQ(item.ColumnText(1), "row" + std::to_string(r + 1));
        // The unanswered cell shows "(NOTDONE)" in its own row only. Rows 3 to 5 keep their
        // addresses in the right places.
        EXPECT_EQ(item.ColumnText(3), r == 1 ? "(NOTDONE)" : "10.0.0." + std::to_string(r + 1));
    }

    list->SetItemIndex(1);
    // The unanswered address shows as an empty edit.
    EXPECT_EQ(address->Text(), "");
    name->SetText("renamed");
    const size_t before = Sim().PduLog().size();
    ASSERT_TRUE(request->Set(false, true));
    const std::vector<std::string> log = Sim().PduLog();
    ASSERT_EQ(log.size(), before + 1);
    const std::string& pdu = log[before];
    EXPECT_NE(pdu.find(root + ".2.2=STRING:\"renamed\""), std::string::npos) << pdu;
    EXPECT_EQ(pdu.find(root + ".4."), std::string::npos) << pdu;  // the cell the row lacks is not written
    // Every varbind of the SET is found by its leading " " + root and cut off at its "=". Each OID
    // must end in ".2", the selected row's instance.
    for (size_t at = pdu.find(" " + root); at != std::string::npos; at = pdu.find(" " + root, at + 1)) {
        const std::string oid = pdu.substr(at + 1, pdu.find('=', at) - at - 1);
        EXPECT_EQ(oid.substr(oid.size() - 2), ".2") << pdu;  // row 2's own instance only
    }
}

// A column the agent stops answering shows "(NOTDONE)" in its rows: such a row still shows in the controls (that
// column's edit empty), and a write leaves the column out unless a value was typed there.
TEST_F(EditsAgentTest, AColumnTheAgentDidNotAnswerLocksNoRow) {
    const std::string root = kTableRoot;
    // With rows 4 and 5 removed, the address column ends after row 3, so the walk's last two rows
    // lack it.
    for (const char* row : {"4", "5"}) ASSERT_EQ(Sim().Control("remove " + root + ".4." + row), "ok");
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    auto* list = Make<ui::ListView>();
    auto* name = Make<ui::Edit>(200);
    auto* address = Make<ui::Edit>(230);
    request->BindListView(list, true);
    request->BindEdit(1, "%s", name);
    request->BindEdit(3, "%s", address);
    ASSERT_TRUE(request->Get());
    ASSERT_EQ(list->Items().Count(), 5);
    EXPECT_EQ(list->Items()[4]->ColumnText(3), "(NOTDONE)");

    list->SetItemIndex(4);
    EXPECT_EQ(name->Text(), "row5");
    EXPECT_EQ(address->Text(), "");
    name->SetText("renamed");
    size_t before = Sim().PduLog().size();
    ASSERT_TRUE(request->Set(false, true));
    std::vector<std::string> log = Sim().PduLog();
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_NE(log[before].find(root + ".2.5=STRING:\"renamed\""), std::string::npos) << log[before];
    EXPECT_EQ(log[before].find(root + ".4."), std::string::npos) << log[before];

    // Deselecting and reselecting shows row 5 afresh before the address is typed.
    list->SetItemIndex(-1);
    list->SetItemIndex(4);
    address->SetText("10.0.0.9");
    before = Sim().PduLog().size();
    // The recorder catches the error box the simulator's refusal causes. The PDU log still shows
    // what was sent.
    ui::MessageBoxRecorder boxes;  // the simulator refuses a cell its row lacks: what matters is what went out
    request->Set(false, true);
    log = Sim().PduLog();
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_NE(log[before].find(root + ".4.5=IPADDRESS:10.0.0.9"), std::string::npos) << log[before];
}

// ---------------------------------------------------------------------------------------------- cells not answered

// The columns of RowTable by variable, and the column OID of each.
enum RowColumn { RowName = 1, RowState = 2, RowAddress = 3, RowPorts = 4 };
// Variable indices start at the key column, so column c lives under root.(c + 1). For example,
// RowName (1) gives root.2., which matches the ".2.5" name OID used above.
std::string ColumnOid(int column) { return std::string(kTableRoot) + "." + std::to_string(column + 1) + "."; }

// The user's hand on the controls: keys into an edit, a pick in a combo box, a mouse click on a box.
void UserTypes(ui::Edit* edit, const char* keys) { QTest::keyClicks(edit->Widget(), keys); }
// Sets the widget's index directly, as a pick would. A text not in the items gives an index of -1.
void UserPicks(ui::ComboBox* combo, const std::string& text) {
    static_cast<QComboBox*>(combo->Widget())->setCurrentIndex(combo->Items().IndexOf(text));
}
// Clicks near the left edge, where the box itself is drawn. The boxes clicked this way are given a
// width of 16.
void UserClicks(ui::CheckBox* box) { QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(6, 8)); }

// Every kind of binding over a cell the agent did not answer, on both roads, against the simulator.
class UnansweredCellTest : public EditsAgentTest {
protected:
    // The two roads to a cell not answered: skipped in a middle row between rows that have it, and the last row's,
    // after its column ended.
    enum class Road { SkippedInAMiddleRow, ColumnEnded };

    // One kind of binding over a column: binds its controls, and gives the column a value as the user does.
    struct Kind {
        // Shown in the trace of each run.
        const char* name;
        // The RowTable variable whose cell is left unanswered.
        int column;
        // Creates the binding's controls and binds them to column.
        std::function<void()> bind;
        // Gives the column a value through the controls as the user would.
        std::function<void()> choose;
        std::string sent;  // what the SET carries for the column after choose
        // True when the controls show the column as empty.
        std::function<bool()> showsEmpty;
    };

    // The cell of column left unanswered on road; the row to select.
    int LeaveUnanswered(int column, Road road) {
        // ColumnEnded removes rows 4 and 5 and returns row index 4, whose cell lies past the
        // column's end. SkippedInAMiddleRow removes row 2 only and returns index 1, between rows 1
        // and 3 that have the cell.
        const std::vector<const char*> rows = road == Road::ColumnEnded ? std::vector{"4", "5"} : std::vector{"2"};
        for (const char* row : rows) EXPECT_EQ(Sim().Control("remove " + ColumnOid(column) + row), "ok");
        return road == Road::ColumnEnded ? 4 : 1;
    }

    // The SET a click of Set sends now (the simulator may refuse a cell its row lacks: what went out matters).
    std::string SetFromControls() {
        // The recorder catches a refusal's box. Anything but exactly one new log line gives a text
        // that none of the find checks below can match.
        const size_t before = Sim().PduLog().size();
        ui::MessageBoxRecorder boxes;
        request->Set(false, true);
        const std::vector<std::string> log = Sim().PduLog();
        return log.size() == before + 1 ? log[before] : "no single SET";
    }

    // The list view of the current run, bound anew in each one.
    ui::ListView* list = nullptr;
};

TEST_F(UnansweredCellTest, EveryBindingKindLeavesItOutUnlessTheUserGaveItAValue) {
    ShowAndActivate();
    ui::Edit* edit = nullptr;
    std::vector<ui::Edit*> edits;
    ui::ComboBox* combo = nullptr;
    ui::RadioGroup* radio = nullptr;
    ui::CheckBox* box = nullptr;
    std::vector<ui::CheckBox*> boxes;
    ui::CheckGrid* grid = nullptr;
    std::unique_ptr<NxCheckBoxList> portList;
    // Width 16 lets UserClicks at x = 6 land on each box.
    const auto makeBoxes = [&] {
        boxes.clear();
        for (int i = 0; i < 8; ++i) boxes.push_back(Make<ui::CheckBox>(330 + 20 * i));
        for (ui::CheckBox* each : boxes) each->SetWidth(16);
    };
    const auto boxesClear = [&] {
        return std::none_of(boxes.begin(), boxes.end(), [](ui::CheckBox* each) { return each->Checked(); });
    };
    const std::vector<Kind> kinds = {
        {"edit", RowName, [&] { request->BindEdit(RowName, "%s", edit = Make<ui::Edit>(330)); },
         [&] { UserTypes(edit, "typed"); }, "STRING:\"typed\"", [&] { return edit->Text().empty(); }},
        {"multi-edit", RowAddress,
         [&] {
             edits.clear();
             for (int i = 0; i < 4; ++i) edits.push_back(Make<ui::Edit>(330 + 25 * i));
             request->BindEdit(RowAddress, "%u%u%u%u", edits);
         },
         [&] {
             // Types 10, 0, 0 and 9 into the four edits, giving the address 10.0.0.9.
             for (int i = 0; i < 4; ++i) UserTypes(edits[static_cast<size_t>(i)], i == 0 ? "10" : i == 3 ? "9" : "0");
         },
         "IPADDRESS:10.0.0.9",
         [&] { return std::all_of(edits.begin(), edits.end(), [](ui::Edit* each) { return each->Text().empty(); }); }},
        {"combo box", RowState, [&] { request->BindComboBox(RowState, combo = Make<ui::ComboBox>(330)); },
         [&] { UserPicks(combo, "enabled"); }, "INTEGER:1", [&] { return combo->ItemIndex() < 0; }},
        {"radio group", RowState,
         [&] {
             // A height of 60 gives the group's buttons room, so a click at a button's middle
             // lands on it.
             request->BindRadioGroup(RowState, radio = Make<ui::RadioGroup>(330), 0);
             radio->SetHeight(60);
         },
         [&] {
             QRadioButton* first = radio->Widget()->findChildren<QRadioButton*>().at(0);
             QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
         },
         "INTEGER:1", [&] { return radio->ItemIndex() < 0; }},
        {"check box", RowState,
         [&] {
             request->BindControl(RowState, box = Make<ui::CheckBox>(330));
             box->SetWidth(16);
         },
         [&] { UserClicks(box); }, "INTEGER:2", [&] { return !box->Checked(); }},
        {"check box bits", RowPorts,
         [&] {
             makeBoxes();
             request->BindCheckBoxes(RowPorts, "0,1,2,3,4,5,6,7", boxes);
         },
         [&] { UserClicks(boxes[7]); }, "HEX:01", boxesClear},
        {"check-box list", RowPorts,
         [&] {
             makeBoxes();
             // Nine bits reach into a second octet. Ticking bit 1 (40 in the first octet)
             // therefore gives 4000; the ninth box is never clicked.
             request->BindCheckBoxList(RowPorts, "0,1,2,3,4,5,6,7,8", {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4],
                                                                      boxes[5], boxes[6], boxes[7], Make<ui::CheckBox>()});
         },
         [&] { UserClicks(boxes[1]); }, "HEX:4000", boxesClear},
        {"port list", RowPorts,
         [&] {
             grid = new ui::CheckGrid(form, form);
             grid->SetTop(330);
             // Places 32 grid boxes in two rows of 16, each 20 wide, and routes grid clicks to the
             // list.
             portList = std::make_unique<NxCheckBoxList>([&, grid](size_t) {
                 for (size_t i = 0; i < 32; ++i)
                     portList->Place(i, grid->Add(std::to_string(i + 1), 20 * static_cast<int>(i % 16),
                                                  20 * static_cast<int>(i / 16), 20, 17));
                 grid->OnBoxClick = [&](ui::GridCheckBox* clicked) {
                     portList->BoxClicked(static_cast<size_t>(clicked->Index()));
                 };
             });
             portList->Append(32);
             request->BindCheckBoxList(RowPorts, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"
                                                 "26,27,28,29,30,31",
                                       *portList);
             for (ui::GridCheckBox* each : portList->Boxes()) each->Show();
             grid->SetWidth(320);
             grid->SetHeight(40);
             grid->Show();
         },
         [&] { QTest::mouseClick(grid->Widget(), Qt::LeftButton, {}, QPoint(50, 8)); }, "HEX:20000000",
         [&] { return !portList->AnyTicked(); }},
        {"port-list edit", RowPorts, [&] { request->BindEdit(RowPorts, "%s", edit = Make<ui::Edit>(330)); },
         [&] { UserTypes(edit, "8"); }, "HEX:01", [&] { return edit->Text().empty(); }},
    };
    for (const Kind& kind : kinds) {
        for (const Road road : {Road::SkippedInAMiddleRow, Road::ColumnEnded}) {
            SCOPED_TRACE(std::string(kind.name) + (road == Road::ColumnEnded ? ", column ended" : ", cell skipped"));
            // Every run restores all five rows before removing its own cells, so runs do not see
            // each other's removals.
            ASSERT_EQ(Sim().Control(std::string("remove ") + kTableRoot), "ok");
            SeedSim(RowLines(5));
            const int row = LeaveUnanswered(kind.column, road);
            const std::string instance = std::to_string(row + 1);
            // A fresh request per run, so bindings from the previous kind do not remain.
            request = std::make_unique<NxSNMPRequest2Edits>(form);
            request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
            request->Mode = NxSNMPRequest2Controls::ModeSync;
            request->BindListView(list = Make<ui::ListView>(), true);
            kind.bind();
            ASSERT_TRUE(request->Get());
            ASSERT_EQ(list->Items().Count(), 5);
            EXPECT_EQ(list->Items()[row]->ColumnText(kind.column), "(NOTDONE)");

            // Left alone, shown after a row with a value: shown empty, not in the SET of the row's other columns.
            list->SetItemIndex(0);
            list->SetItemIndex(row);
            EXPECT_TRUE(kind.showsEmpty());
            std::string set = SetFromControls();
            // Some other column of the same row must be in the SET, which proves a SET went out
            // for that instance.
            const int other = kind.column == RowName ? RowState : RowName;
            EXPECT_NE(set.find(" " + ColumnOid(other) + instance + "="), std::string::npos) << set;
            EXPECT_EQ(set.find(ColumnOid(kind.column)), std::string::npos) << set;

            // Given a value: the SET carries it.
            list->SetItemIndex(-1);
            list->SetItemIndex(row);
            kind.choose();
            set = SetFromControls();
            EXPECT_NE(set.find(" " + ColumnOid(kind.column) + instance + "=" + kind.sent), std::string::npos) << set;
        }
    }
}

// An empty text the agent answered is a value: written back as read.
TEST_F(UnansweredCellTest, AnAnsweredEmptyTextIsWrittenBackAsRead) {
    // The third row's name is seeded as an answered empty string, not removed.
    SeedSim({"set-rw " + ColumnOid(RowName) + "3 str \"\""});
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    request->BindListView(list = Make<ui::ListView>(), true);
    auto* name = Make<ui::Edit>(330);
    request->BindEdit(RowName, "%s", name);
    ASSERT_TRUE(request->Get());
    // Index 2 is instance 3. Its empty name must be sent back as the empty string it was read as.
    list->SetItemIndex(2);
    EXPECT_EQ(list->Items()[2]->ColumnText(RowName), "");
    const std::string set = SetFromControls();
    EXPECT_NE(set.find(" " + ColumnOid(RowName) + "3=STRING:\"\""), std::string::npos) << set;
}

TEST_F(EditsAgentTest, TypedTextsAreSentAsTypedOrRefusedWithNothingSent) {
    static const NxSNMPVar kTyped[] = {
        {"1.3.6.1.4.1.32473.99.4.1", "Priority", sxInteger, readwrite, nullptr},
        {"1.3.6.1.4.1.32473.99.4.2", "Interval", sxGauge, readwrite, nullptr},
        {"1.3.6.1.4.1.32473.99.4.3", "Gateway", sxIpAddress, readwrite, nullptr},
        {"1.3.6.1.4.1.32473.99.4.4", "Octets", sxOctetStr, readwrite, nullptr},
        {"1.3.6.1.4.1.32473.99.4.5", "Big", sxCounter64, readwrite, nullptr},
        {},
    };
    const std::string root = "1.3.6.1.4.1.32473.99.4";
    // Seeds each scalar with a value of its own syntax, so the first Get can read all five.
    SeedSim({"set-rw " + root + ".1.0 int 1", "set-rw " + root + ".2.0 gauge 1", "set-rw " + root + ".3.0 ip 1.1.1.1",
             "set-rw " + root + ".4.0 hex 0102", "set-rw " + root + ".5.0 counter64 1"});
    request->Request.Vars = NxSNMPVarList(kTyped, SVT_SV, 0);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    std::vector<ui::Edit*> edits;
    for (int i = 0; i < 4; ++i) edits.push_back(Make<ui::Edit>(25 * i));
    auto* octet = Make<ui::Edit>(120);
    auto* big = Make<ui::Edit>(150);
    request->BindEdit(0, "%s", edits[0]);
    request->BindEdit(1, "%s", edits[1]);
    request->BindEdit(2, "%s", edits[2]);
    // The edit covers octet 1 of the seeded 0102 only.
    request->BindPartEdit(3, 1, sxUInt8, nullptr, "%s", octet);
    request->BindEdit(4, "%s", big);
    ASSERT_TRUE(request->Get());
    struct Case {
        int var;
        ui::Edit* edit;
        const char* typed;
        const char* sent;  // the varbind sent, or null: refused with -518 and nothing sent
    };
    const Case cases[] = {
        {0, edits[0], "-7", "INTEGER:-7"},
        {0, edits[0], " 2147483647 ", "INTEGER:2147483647"},
        {0, edits[0], "abc", nullptr},
        {0, edits[0], "12abc", nullptr},
        {0, edits[0], "5000000000", nullptr},
        {1, edits[1], "4294967295", "GAUGE:4294967295"},
        {1, edits[1], "-1", nullptr},
        {1, edits[1], "99999999999", nullptr},
        {2, edits[2], "10.1.2.3", "IPADDRESS:10.1.2.3"},
        {2, edits[2], "10.1.2.300", nullptr},
        {2, edits[2], "1.2.3.4.5", nullptr},
        {3, octet, "255", "HEX:01FF"},  // the octet no control shows keeps its value
        {3, octet, "300", nullptr},
        {4, big, "18446744073709551615", "COUNTER64:18446744073709551615"},
        {4, big, "18446744073709551616", nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh read, so the value a previous case set does not carry
        // over.
        ASSERT_TRUE(request->Get());
        c.edit->SetText(c.typed);
        const size_t before = Sim().PduLog().size();
        if (c.sent) {
            // The third argument to Set is the variable's index, as text.
            EXPECT_TRUE(request->Set(false, true, std::to_string(c.var))) << c.typed;
            const std::vector<std::string> log = Sim().PduLog();
            ASSERT_EQ(log.size(), before + 1) << c.typed;
            const std::string varbind = root + "." + std::to_string(c.var + 1) + ".0=" + c.sent;
            // 2147483647 fits a signed 32-bit integer and 4294967295 a gauge, but 5000000000,
            // 99999999999 and 2^64 do not. An address needs exactly four parts of 0 to 255, and an
            // octet part must stay within 0 to 255.
            EXPECT_NE(log.back().find(varbind), std::string::npos) << varbind << " in " << log.back();
            continue;
        }
        try {
            request->Set(false, true, std::to_string(c.var));
            ADD_FAILURE() << c.typed << " must be refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, NxErrBadPartValue) << c.typed;
            // The refusal message must name the variable's caption, and the PDU log must not grow.
            EXPECT_NE(e.Message.find(kTyped[c.var].Caption), std::string::npos) << e.Message;
        }
        EXPECT_EQ(Sim().PduLog().size(), before) << c.typed;
    }
}

// Runs once for the scalar and once for the table's first row. Both hold the mask F0800000 here,
// per the sent values below.
TEST_F(EditsAgentTest, BoxesBoundToSomeBitsOfAMaskLeaveTheOtherBitsAsRead) {
    const std::string scalars = kScalarRoot, rows = kTableRoot;
    // Unit 2's ports are bits 8 to 15; unit 1's (bits 0 to 7) and the rest come back as read.
    std::vector<ui::CheckBox*> unit2;
    for (int i = 0; i < 8; ++i) unit2.push_back(Make<ui::CheckBox>(20 * i));
    struct Case {
        const NxSNMPVar* table;
        NxVarListKind kind;
        int var;
        std::string sent;
    };
    const Case cases[] = {
        {ScalarTable, SVT_SV, 5, scalars + ".6.0=HEX:F0C00000"},
        {RowTable, MVT_FMV, 4, rows + ".5.1=HEX:F0C00000"},
    };
    for (const Case& c : cases) {
        request = std::make_unique<NxSNMPRequest2Edits>(form);
        request->Request.Vars = NxSNMPVarList(c.table, c.kind, c.kind == SVT_SV ? 0 : 1);
        request->Mode = NxSNMPRequest2Controls::ModeSync;
        if (c.kind != SVT_SV) request->BindListView(Make<ui::ListView>(200), true);
        // Bits 8 to 15 are the second octet. Its 80 ticks box 0 and leaves box 1 clear, and
        // ticking box 1 turns 80 into C0, giving F0C00000. The other three octets go out as read.
        request->BindCheckBoxList(c.var, "8,9,10,11,12,13,14,15", unit2);
        ASSERT_TRUE(request->Get());
        // In the table case the boxes are filled only once the first row is selected. The scalar
        // case has no list view.
        if (request->ListView) request->ListView->SetItemIndex(0);
        EXPECT_TRUE(unit2[0]->Checked());
        EXPECT_FALSE(unit2[1]->Checked());
        unit2[1]->SetChecked(true);
        const size_t before = Sim().PduLog().size();
        ASSERT_TRUE(request->Set(false, true, std::to_string(c.var)));
        const std::vector<std::string> log = Sim().PduLog();
        ASSERT_EQ(log.size(), before + 1);
        EXPECT_NE(log.back().find(c.sent), std::string::npos) << c.sent << " in " << log.back();
    }
}

TEST_F(EditsAgentTest, StopEndsAWalkIntoTheListViewWithTheStopText) {
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    auto* list = Make<ui::ListView>();
    auto* bar = Make<ui::StatusBar>(200);
    request->BindListView(list, true);
    request->SetStatusPanel(bar->Panels().Add());
    // The simulator holds the table's answers, so the walk is still running when the stop comes.
    Sim().Control(std::string("hold ") + kTableRoot);
    ASSERT_TRUE(request->Get());
    Pump(100);
    // Clearing Active while the walk waits ends it after the one row already shown. The status
    // panel then shows the stop text.
    request->Request.Active = 0;  // the Stop button
    Sim().Control("clear");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(list->Items().Count(), 1);
    EXPECT_NE(bar->Panels()[0]->Text().find("Stop, SNMP Request is not active."), std::string::npos);
}

// A blocking walk lets the window live as it reads: the event loop runs at its first row and at least every few
// rows after it, and a Stop given there ends the walk at that row.
TEST_F(EditsAgentTest, ABlockingWalkRunsTheEventLoopAsItReadsAndStopsWhereTheUserStops) {
    SeedSim(RowLines(60, 6));
    request->Request.Vars = NxSNMPVarList(RowTable, MVT_FMV, 1);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    auto* list = Make<ui::ListView>();
    request->BindListView(list, true);
    ShowAndActivate();

    // A zero-interval timer counts every pass of the event loop while the blocking Get runs.
    QTimer ticks;
    int ticked = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] { ++ticked; });
    ticks.start(0);
    ASSERT_TRUE(request->Get());
    ticks.stop();
    ASSERT_EQ(list->Items().Count(), 65);
    // Sixty-five rows with the loop run at least every 16 rows give at least 65 / 16 = 4 ticks.
    EXPECT_GE(ticked, 65 / 16);

    // The stop runs at the first pass of the event loop, which is at the walk's first row, so only
    // that row is shown.
    QTimer::singleShot(0, [&] { request->Request.Active = 0; });  // the Stop button
    request->Get();
    EXPECT_EQ(list->Items().Count(), 1);
}

TEST_F(EditsAgentTest, AScalarGroupFillsItsControlsAndASetSendsTheUserChanges) {
    request->Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    auto* name = Make<ui::Edit>();
    auto* state = Make<ui::RadioGroup>(30);
    std::vector<ui::Edit*> address;
    for (int i = 0; i < 4; ++i) address.push_back(Make<ui::Edit>(140 + 25 * i));
    std::vector<ui::CheckBox*> flags;
    for (int i = 0; i < 8; ++i) flags.push_back(Make<ui::CheckBox>(250 + 20 * i));
    auto* uptime = Make<ui::StaticText>(420);
    auto* ports = Make<ui::Edit>(450);
    request->BindEdit(0, "%s{l16}", name);
    request->BindRadioGroup(1, state, 0);
    request->BindEdit(2, "%u%u%u%u", address);
    request->BindCheckBoxes(3, "0,1,2,3,4,5,6,7", flags);
    request->BindStaticText(4, uptime);
    request->BindEdit(5, "%s", ports);
    // ModeSync makes Get block, so the controls are filled when it returns.
    ASSERT_TRUE(request->Get());
    EXPECT_EQ(name->Text(), "core-7");
    EXPECT_EQ(state->ItemIndex(), 1);
    EXPECT_EQ(address[2]->Text(), "2");
    EXPECT_TRUE(flags[0]->Checked());
    EXPECT_TRUE(flags[2]->Checked());
    EXPECT_EQ(uptime->Caption(), "0:02:03.45");
    EXPECT_EQ(ports->Text(), "1-4,9");

    // Ports "2,32" on a four-octet mask give 40 in the first octet and 01 in the fourth: 40000001.
    // Ticking box 7 over the read A0 gives A1. Only the fourth address part changes, to 99.
    name->SetText("edge-9");
    state->SetItemIndex(0);
    address[3]->SetText("99");
    flags[7]->SetChecked(true);
    ports->SetText("2,32");
    const size_t before = Sim().PduLog().size();
    ASSERT_TRUE(request->Set(false, true));
    const std::vector<std::string> log = Sim().PduLog();
    ASSERT_EQ(log.size(), before + 1);
    const std::string& pdu = log.back();
    // rfind at position 0 checks that the line starts with the SET, the version and the community.
    EXPECT_EQ(pdu.rfind("SET v2c harbour", 0), 0u) << pdu;
    const std::string root = kScalarRoot;
    for (const std::string& varbind :
         {root + ".1.0=STRING:\"edge-9\"", root + ".2.0=INTEGER:1", root + ".3.0=IPADDRESS:10.1.2.99",
          root + ".4.0=HEX:A1", root + ".6.0=HEX:40000001"})
        EXPECT_NE(pdu.find(varbind), std::string::npos) << varbind << " in " << pdu;
    // The read-only uptime is left out, so exactly five varbinds go under root.
    EXPECT_EQ(pdu.find(root + ".5.0"), std::string::npos);  // read-only: not sent
    size_t varbinds = 0;
    for (size_t at = pdu.find(" " + root); at != std::string::npos; at = pdu.find(" " + root, at + 1)) ++varbinds;
    EXPECT_EQ(varbinds, 5u);
    // The simulator must still answer after the SET.
    EXPECT_EQ(Sim().Control("ping"), "ok");
}

// Objects a read of scalars found missing are no values, as cells not answered are: shown empty over what the
// controls held, left out of the SET until the user gives them one. SNMPv1 refuses the whole read for one missing
// object, so none of them was answered.
TEST_F(EditsAgentTest, ScalarsTheAgentLacksAreLeftOutUntilTheUserGivesThemAValue) {
    struct Case {
        const char* name;
        bool v1;
        std::vector<std::string> sentLeftAlone;  // objects (.N.0) of the SET with the controls as read
    };
    // Under v2c only .3.0 and .6.0 are missing, so the name, state and flags go out as read. Under
    // v1 the whole read is refused, so nothing was answered and nothing goes out.
    const Case cases[] = {{"SNMPv2c", false, {".1.0", ".2.0", ".4.0"}}, {"SNMPv1", true, {}}};
    const std::string root = kScalarRoot;
    ShowAndActivate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AimAt(Sim().Port(), c.v1);
        SeedSim(ScalarLines());
        for (const char* missing : {".3.0", ".6.0"}) ASSERT_EQ(Sim().Control("remove " + root + missing), "ok");
        request = std::make_unique<NxSNMPRequest2Edits>(form);
        request->Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
        request->Mode = NxSNMPRequest2Controls::ModeSync;
        auto* name = Make<ui::Edit>();
        auto* state = Make<ui::RadioGroup>(30);
        std::vector<ui::Edit*> address;
        for (int i = 0; i < 4; ++i) address.push_back(Make<ui::Edit>(140 + 25 * i));
        std::vector<ui::CheckBox*> flags;
        for (int i = 0; i < 8; ++i) flags.push_back(Make<ui::CheckBox>(250 + 20 * i));
        auto* ports = Make<ui::Edit>(450);
        request->BindEdit(0, "%s{l16}", name);
        request->BindRadioGroup(1, state, 0);
        request->BindEdit(2, "%u%u%u%u", address);
        request->BindCheckBoxes(3, "0,1,2,3,4,5,6,7", flags);
        request->BindEdit(5, "%s", ports);
        // The "7"s stand for what the controls held before the read. They must be emptied, because
        // the objects were not answered.
        for (ui::Edit* each : address) each->SetText("7");
        ports->SetText("7");
        ui::MessageBoxRecorder boxes;
        request->Get();
        EXPECT_TRUE(std::all_of(address.begin(), address.end(), [](ui::Edit* each) { return each->Text().empty(); }));
        EXPECT_EQ(ports->Text(), "");
        // Under v1 the name was never answered, so its edit stays as it was made, empty.
        EXPECT_EQ(name->Text(), c.v1 ? "" : "core-7");

        // With nothing left to write no SET goes out.
        const auto setFromControls = [&] {
            try {
                request->Set(false, true);
            } catch (const Exception& e) {
                EXPECT_EQ(e.HelpContext, NxErrNothingToSet);
            }
        };
        size_t before = Sim().PduLog().size();
        setFromControls();
        std::vector<std::string> log = Sim().PduLog();
        std::vector<std::string> sent;
        for (size_t i = before; i < log.size(); ++i)
            for (const char* object : {".1.0", ".2.0", ".3.0", ".4.0", ".6.0"})
                if (log[i].find(" " + root + object + "=") != std::string::npos) sent.push_back(object);
        EXPECT_EQ(sent, c.sentLeftAlone);

        for (int i = 0; i < 4; ++i) UserTypes(address[static_cast<size_t>(i)], i == 0 ? "10" : i == 3 ? "9" : "0");
        UserTypes(ports, "8");
        before = Sim().PduLog().size();
        setFromControls();
        log = Sim().PduLog();
        ASSERT_EQ(log.size(), before + 1);
        EXPECT_NE(log.back().find(root + ".3.0=IPADDRESS:10.0.0.9"), std::string::npos) << log.back();
        EXPECT_NE(log.back().find(root + ".6.0=HEX:01"), std::string::npos) << log.back();
    }
}

// The varbinds of a PDU log line under root, each "OID=TYPE:value".
std::vector<std::string> VarbindsUnder(const std::string& line, const std::string& root) {
    // Each varbind starts at a " " + root and ends at the next space outside double quotes. A
    // quoted string with spaces in it therefore stays one varbind.
    std::vector<std::string> found;
    for (size_t at = line.find(" " + root); at != std::string::npos; at = line.find(" " + root, at + 1)) {
        size_t end = at + 1;
        for (bool quoted = false; end < line.size() && (quoted || line[end] != ' '); ++end)
            if (line[end] == '"') quoted = !quoted;
        found.push_back(line.substr(at + 1, end - at - 1));
    }
    return found;
}

// Scalars no read has answered since the list was made (every try of the opening read timed out) are no values:
// the controls as the form set them up before that read (a radio group's first option, a typed-in default) are not
// written, nor empty ones; a value the user gives, or one the dialog sets in a step the user began after the read
// (a click on a button of its own), is. The same change by code outside a step of the user's (a timer's tick) gives
// nothing.
TEST_F(EditsAgentTest, ScalarsNeverAnsweredAreLeftOutUntilAValueIsGiven) {
    const std::string root = kScalarRoot;
    // The first four scalars only, so the read that times out covers just the bound objects.
    static const NxSNMPVar kBound[] = {ScalarTable[0], ScalarTable[1], ScalarTable[2], ScalarTable[3], {}};
    struct Case {
        const char* name;
        std::function<void(ui::Edit*, ui::RadioGroup*, std::vector<ui::CheckBox*>&)> give;
        std::vector<std::string> sent;  // the SET's varbinds under root
    };
    const Case cases[] = {
        {"left alone", [](ui::Edit*, ui::RadioGroup*, std::vector<ui::CheckBox*>&) {}, {}},
        {"a name typed", [](ui::Edit* name, ui::RadioGroup*, std::vector<ui::CheckBox*>&) { UserTypes(name, "x"); },
         {root + ".1.0=STRING:\"dflx\""}},
        {"an option picked",
         [](ui::Edit*, ui::RadioGroup* state, std::vector<ui::CheckBox*>&) {
             QRadioButton* second = state->Widget()->findChildren<QRadioButton*>().at(1);
             QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
         },
         {root + ".2.0=INTEGER:2"}},
        {"an option set by the dialog in the user's step",
         [this](ui::Edit*, ui::RadioGroup* state, std::vector<ui::CheckBox*>&) {
             auto* button = Make<ui::Button>(400);
             // The button's own handler sets the option inside the step the user's click began,
             // which counts as a value given.
             button->OnClick = [state](ui::Component*) { state->SetItemIndex(1); };
             QTest::mouseClick(button->Widget(), Qt::LeftButton);
         },
         {root + ".2.0=INTEGER:2"}},
        {"an option set by a timer's tick",
         [](ui::Edit*, ui::RadioGroup* state, std::vector<ui::CheckBox*>&) {
             // The TickStep lives for the rest of the lambda, so the same change made while it
             // exists counts as code outside a step of the user's and gives nothing.
             const ui::TickStep tick;
             state->SetItemIndex(1);
         },
         {}},
        {"a box ticked", [](ui::Edit*, ui::RadioGroup*, std::vector<ui::CheckBox*>& flags) { UserClicks(flags[0]); },
         {root + ".4.0=HEX:80"}},
    };
    ShowAndActivate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedSim(ScalarLines());
        request = std::make_unique<NxSNMPRequest2Edits>(form);
        request->Request.Vars = NxSNMPVarList(kBound, SVT_SV, 0);
        // A short timeout lets the dropped reads fail quickly.
        request->Request.Timeout = 20;
        request->Mode = NxSNMPRequest2Controls::ModeSync;
        auto* name = Make<ui::Edit>();
        auto* state = Make<ui::RadioGroup>(30);
        state->SetHeight(60);
        std::vector<ui::CheckBox*> flags;
        for (int i = 0; i < 8; ++i) flags.push_back(Make<ui::CheckBox>(250 + 20 * i));
        for (ui::CheckBox* each : flags) each->SetWidth(16);
        request->BindEdit(0, "%s{l16}", name);
        request->BindRadioGroup(1, state, 0);
        request->BindCheckBoxes(3, "0,1,2,3,4,5,6,7", flags);
        // The form's own starting state, set before its first read.
        name->SetText("dfl");
        state->SetItemIndex(0);
        // The simulator drops the answers under root, so every try of the read times out and Get
        // returns false.
        ASSERT_EQ(Sim().Control("drop " + root + " 2"), "ok");
        ui::MessageBoxRecorder boxes;
        EXPECT_FALSE(request->Get());
        // The failed read leaves the form's defaults in the controls. Those defaults are still no
        // values to write.
        EXPECT_EQ(name->Text(), "dfl");
        EXPECT_EQ(state->ItemIndex(), 0);
        // Clearing the drop lets the later SET reach the simulator.
        ASSERT_EQ(Sim().Control("clear"), "ok");
        c.give(name, state, flags);

        const size_t before = Sim().PduLog().size();
        // A SET that goes out must have been expected to carry something. Otherwise the only
        // accepted outcome is NxErrNothingToSet.
        try {
            request->Set(false, true);
            EXPECT_FALSE(c.sent.empty()) << "a SET went out";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, NxErrNothingToSet) << e.Message;
        }
        const std::vector<std::string> log = Sim().PduLog();
        std::vector<std::string> sent;
        for (size_t i = before; i < log.size(); ++i)
            for (const std::string& varbind : VarbindsUnder(log[i], root)) sent.push_back(varbind);
        EXPECT_EQ(sent, c.sent);
    }
}

// A value the agent answered that no option of a radio group carries leaves it without a choice; a write from the
// controls is refused in words naming the object, before anything is sent.
TEST_F(EditsAgentTest, ARadioGroupWithoutAChoiceRefusesTheWriteInWords) {
    const std::string root = kScalarRoot;
    // Seeds the state object with 7, which no option of StateOptions carries.
    SeedSim({"set-rw " + root + ".2.0 int 7"});
    request->Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
    request->Mode = NxSNMPRequest2Controls::ModeSync;
    auto* state = Make<ui::RadioGroup>(30);
    request->BindRadioGroup(1, state, 0);
    // The index set before the read is replaced by no choice once the unlisted 7 is read.
    state->SetItemIndex(0);
    ASSERT_TRUE(request->Get());
    EXPECT_EQ(state->ItemIndex(), -1);
    const size_t before = Sim().PduLog().size();
    // The refusal comes before anything is sent, with NxErrNoChoice and the variable's caption at
    // the end of its message. The PDU log stays the same length.
    try {
        request->Set(false, true);
        ADD_FAILURE() << "the write was not refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, NxErrNoChoice);
        EXPECT_EQ(e.Message, "No option is chosen, please choose one! (State)");
    }
    EXPECT_EQ(Sim().PduLog().size(), before);
}

}  // namespace
