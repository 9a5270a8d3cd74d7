// TAclRuleForm, the frame of the five access rule dialogs, as the user meets it in each: the row count beside the
// rules, a row click and a click beside the rows on Edit, Delete and Add, Refresh reading the rules again, and
// Check All, Clear Checks and Refresh's editor reset on each action's apply box, enabled and disabled.
#include "AclDialogTest.h"
#include "AclRuleForm.h"
#include "Ethernetinformationruleunit.h"
#include "Ipruleunit.h"
#include "Ipv6ruleinfoformunit.h"
#include "Packetcontentruleformunit.h"
#include "Userdefinedruleunit.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <QTableView>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;

// A rule dialog standing on TAclRuleForm: its menu command, its table, its Permit apply box and its two key edits.
struct RuleDialog {
    const char* name;
    const char* handler;
    std::string entry;
    std::function<ui::CheckBox*(TAclRuleForm&)> permitBox;
    std::vector<const char*> keys;
};

template <typename Form>
std::function<ui::CheckBox*(TAclRuleForm&)> PermitOf() {
    return [](TAclRuleForm& form) { return dynamic_cast<Form&>(form).cbxPermit; };
}

const std::vector<RuleDialog>& RuleDialogs() {
    static const std::vector<RuleDialog> dialogs{
        {"IPv4",
         "IPRule1Click",
         "1.3.6.1.4.1.32473.12.9.3.2.1",
         PermitOf<TIPRuleForm>(),
         {"IPRuleEdit", "AccessIDEdit"}},
        {"Ethernet",
         "RuleOfEthernetInformation1Click",
         "1.3.6.1.4.1.32473.12.9.3.1.1",
         PermitOf<TEthernetInformationRuleForm>(),
         {"MaskIDEdit", "AccessEdit"}},
        {"IPv6",
         "IPv6Rule1Click",
         "1.3.6.1.4.1.32473.12.9.3.4.1",
         PermitOf<TIpv6RuleForm>(),
         {"edtRuleID", "edtRuleAccessID"}},
        {"packet content",
         "PacketContentRule1Click",
         "1.3.6.1.4.1.32473.12.9.3.7.1",
         PermitOf<TPktContentRuleForm>(),
         {"edtProfile", "edtAccess"}},
        {"payload",
         "PayloadRule1Click",
         "1.3.6.1.4.1.32473.11.5.2.3.1",
         PermitOf<TUserDefinedInformationRuleForm>(),
         {"ProfileIDEdit", "AccessIDEdit"}},
    };
    return dialogs;
}

class AclRuleFormTest : public DedicatedDialogTest {
protected:
    // Each rule dialog with the rows 1.1, 1.2 and 2.1 of its table, opened by its menu command once its walk has
    // ended; the rows are all shown.
    void ForEachDialog(const std::function<void(const RuleDialog&, TAclRuleForm&)>& driver) {
        for (const RuleDialog& dialog : RuleDialogs()) {
            SCOPED_TRACE(dialog.name);
            SeedRows(dialog.entry, "1.1 1.2 2.1");
            OpenWhenWalked<TAclRuleForm>(
                dialog.handler, [](TAclRuleForm& form) -> const DialogTable& { return form.Rules; },
                [&](TAclRuleForm& form) {
                    ASSERT_TRUE(RunUntil([&] { return form.ListView1->ShownRowCount() == 3; }));
                    driver(dialog, form);
                });
        }
    }
    static QTableView* View(TAclRuleForm& form) { return static_cast<QTableView*>(form.ListView1->Widget()); }
    // A left click on the list's row.
    static void ClickRow(TAclRuleForm& form, int row) {
        QTableView* view = View(form);
        LeftClickAt(view->viewport(), QRectF(view->visualRect(view->model()->index(row, 0))).center());
    }
    // A left click on the list below its last row.
    static void ClickBesideTheRows(TAclRuleForm& form) {
        QTableView* view = View(form);
        const QRect last = view->visualRect(view->model()->index(view->model()->rowCount() - 1, 0));
        ASSERT_LT(last.bottom() + 10, view->viewport()->height());
        LeftClickAt(view->viewport(), QPointF(last.center().x(), last.bottom() + 10));
    }
    static void ExpectRowButtons(TAclRuleForm& form, bool rowSelected) {
        EXPECT_EQ(form.EditButton->Enabled(), rowSelected);
        EXPECT_EQ(form.DeleteButton->Enabled(), rowSelected);
        EXPECT_EQ(form.AddButton->Enabled(), !rowSelected);
    }
};

TEST_F(AclRuleFormTest, TheRowCountShowsTheRulesListed) {
    ForEachDialog([&](const RuleDialog&, TAclRuleForm& form) {
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
    });
}

TEST_F(AclRuleFormTest, ARowClickOpensEditAndDeleteAndAClickBesideTheRowsReopensAdd) {
    ForEachDialog([&](const RuleDialog&, TAclRuleForm& form) {
        ExpectRowButtons(form, false);
        ClickRow(form, 1);
        ASSERT_EQ(form.ListView1->ItemIndex(), 1);
        ExpectRowButtons(form, true);
        ClickBesideTheRows(form);
        EXPECT_EQ(form.ListView1->Selected(), nullptr);
        ExpectRowButtons(form, false);
        EXPECT_TRUE(NothingSent());
    });
}

// A rule added on the switch meanwhile shows after Refresh, in the list and the count; a selected row is let go.
TEST_F(AclRuleFormTest, RefreshReadsTheRulesAgain) {
    ForEachDialog([&](const RuleDialog& dialog, TAclRuleForm& form) {
        ClickRow(form, 0);
        ASSERT_TRUE(form.EditButton->Enabled());
        ASSERT_EQ(Control("rows " + dialog.entry + " 3.1"), "ok");
        ASSERT_TRUE(UserClick(form.GetButton));
        EXPECT_FALSE(Pdus("GETNEXT").empty());
        ASSERT_TRUE(WaitWalk(form.Rules));
        ASSERT_TRUE(RunUntil([&] { return form.StaticText1->Caption() == "4"; })) << form.StaticText1->Caption();
        EXPECT_EQ(form.ListView1->Items().Count(), 4);
        ExpectRowButtons(form, false);
        EXPECT_TRUE(NothingSent("SET"));
    });
}

TEST_F(AclRuleFormTest, CheckAllTicksThePermitBoxAndClearChecksClearsIt) {
    ForEachDialog([&](const RuleDialog& dialog, TAclRuleForm& form) {
        ui::CheckBox* permit = dialog.permitBox(form);
        ASSERT_FALSE(permit->Checked());
        ASSERT_TRUE(UserClick(form.CheckButton));
        EXPECT_TRUE(permit->Checked());
        ASSERT_TRUE(UserClick(form.UncheckButton));
        EXPECT_FALSE(permit->Checked());
        EXPECT_TRUE(NothingSent());
    });
}

// ------------------------------------------------------------------------------------------------ action boxes

// What a button or the reset does to a box: ticks or clears it always, only while it is enabled, or never.
enum class Touch { Always, WhileEnabled, Never };

bool Touches(Touch touch, bool enabled) {
    return touch == Touch::Always || (touch == Touch::WhileEnabled && enabled);
}

struct ActionBox {
    const char* name;
    Touch checkAll;
    Touch clearChecks;
    Touch reset;
    const char* enablingAction = "permit";  // the action that enables the box
    bool disabledByDeny = true;             // "deny" disables the box without clearing it
    bool followsChoice = false;             // its choice ("enabled") ticks and enables it
};

// The action boxes of one rule dialog and the choices that open them.
struct ActionBoxes {
    const char* dialog;
    std::vector<const char*> choices;  // "enabled" in each opens the boxes that follow it
    bool choiceAfterReset;             // Refresh runs the action change after the reset: it ticks those boxes again
    std::vector<ActionBox> boxes;
};

constexpr Touch A = Touch::Always, E = Touch::WhileEnabled, N = Touch::Never;

const std::vector<ActionBoxes>& ActionBoxTable() {
    static const std::vector<ActionBoxes> table{
        {"IPv4",
         {"PriorityComboBox", "EnableReplComboBox"},
         false,
         {{"cbxEnablePriority", E, A, A},
          {"cbxPriority", E, E, E, "permit", true, true},
          {"cbxReplacePriority", E, E, E, "permit", true, true},
          {"cbxEnableReplaceDscp", E, A, A},
          {"cbxValue", E, A, A, "permit", true, true},
          {"cbxPermit", A, A, A, "permit", false},
          {"cbxRxRate", E, A, A},
          {"MirrorIDCheckBox", E, N, N, "mirror"}}},
        {"Ethernet",
         {"EnablePriorityComboBox", "EnableReplComboBox"},
         true,
         {{"cbxEnablePriority", E, A, A},
          {"cbxPriority", E, A, A, "permit", true, true},
          {"cbxReplacePriority", E, A, A, "permit", true, true},
          {"cbxEnableReplaceDscp", E, A, N},
          {"cbxValue", E, A, N, "permit", true, true},
          {"cbxPermit", A, A, A, "permit", false},
          {"cbxRxRate", E, A, A},
          {"MirrorIDCheckBox", E, A, N, "mirror"}}},
        {"IPv6",
         {"PriorityComboBox"},
         true,
         {{"cbxEnablePriority", E, A, A},
          {"cbxPriority", E, E, E, "permit", true, true},
          {"cbxReplacePriority", E, E, E, "permit", true, true},
          {"cbxPermit", A, A, A, "permit", false},
          {"cbxRxRate", N, N, A},
          {"MirrorGroupIDCheckBox", E, A, A, "mirror"}}},
        {"packet content",
         {"PriorityComboBox", "EnableReplComboBox"},
         false,
         {{"cbxEnablePriority", E, A, A},
          {"cbxPriority", E, E, E, "permit", true, true},
          {"cbxReplacePriority", E, E, E, "permit", true, true},
          {"cbxEnableReplaceDscp", E, A, N},
          {"cbxValue", E, A, N, "permit", true, true},
          {"cbxPermit", A, A, A, "permit", false},
          {"cbxRxRate", E, A, A},
          {"MirrorIDCheckBox", E, A, N, "mirror"}}},
        {"payload",
         {},
         false,
         {{"cbxEnablePriority", A, A, A},
          {"cbxPriority", A, A, A},
          {"cbxReplace", A, A, A},
          {"cbxEnableReplace", A, A, A},
          {"cbxReplaceDscp", A, A, A},
          {"cbxPermit", A, A, A, "permit", false}}},
    };
    return table;
}

// The component of owner (or of what it owns) named name.
template <typename T>
T* Named(const ui::Component& owner, const std::string& name) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* component = owner.Components(i);
        if (component->Name() == name)
            if (auto* found = dynamic_cast<T*>(component)) return found;
        if (T* found = Named<T>(*component, name)) return found;
    }
    return nullptr;
}

enum class BoxStep { CheckAll, ClearChecks, Refresh };

const char* StepName(BoxStep step) {
    switch (step) {
    case BoxStep::CheckAll: return "Check All";
    case BoxStep::ClearChecks: return "Clear Checks";
    case BoxStep::Refresh: return "Refresh";
    }
    return "";
}

// Whether the box is ticked after the step, from the box's rule: Check All starts from a clear box, the others from a
// ticked one.
bool TickedAfter(BoxStep step, const ActionBoxes& dialog, const ActionBox& box, bool enabled) {
    switch (step) {
    case BoxStep::CheckAll: return Touches(box.checkAll, enabled);
    case BoxStep::ClearChecks: return !Touches(box.clearChecks, enabled);
    case BoxStep::Refresh:
        if (enabled && box.followsChoice && dialog.choiceAfterReset) return true;
        return !Touches(box.reset, enabled);
    }
    return false;
}

class AclActionBoxTest : public AclRuleFormTest {
protected:
    // The box ticked or clear, enabled or disabled, as the user gets it: the action that enables it with every choice
    // "enabled", the tick given while it is enabled, then "deny" to disable it.
    static void Prepare(TAclRuleForm& form, const ActionBoxes& dialog, const ActionBox& box, ui::CheckBox* check,
                        bool enabled, bool ticked) {
        auto* permit = Named<ui::ComboBox>(form, "PermitComboBox");
        ASSERT_NE(permit, nullptr);
        ChooseItem(permit, "deny");
        ChooseItem(permit, "permit");
        for (const char* name : dialog.choices) {
            auto* choice = Named<ui::ComboBox>(form, name);
            ASSERT_NE(choice, nullptr) << name;
            ChooseItem(choice, "disabled");
            ChooseItem(choice, "enabled");
        }
        ChooseItem(permit, box.enablingAction);
        ASSERT_TRUE(check->Enabled());
        check->SetChecked(ticked);
        if (!enabled) ChooseItem(permit, "deny");
        ASSERT_EQ(check->Enabled(), enabled);
        ASSERT_EQ(check->Checked(), ticked);
    }
    void RunStep(TAclRuleForm& form, BoxStep step) {
        switch (step) {
        case BoxStep::CheckAll: ASSERT_TRUE(UserClick(form.CheckButton)); break;
        case BoxStep::ClearChecks: ASSERT_TRUE(UserClick(form.UncheckButton)); break;
        case BoxStep::Refresh: ASSERT_TRUE(UserClick(form.GetButton)); break;
        }
    }
};

// Each action box of each rule dialog, enabled and (where an action disables it) disabled: Check All ticks it,
// Clear Checks and Refresh's editor reset clear it, always, only while it is enabled, or never, as its dialog has it.
TEST_F(AclActionBoxTest, CheckAllClearChecksAndTheResetTouchEachActionBoxByItsRule) {
    for (const ActionBoxes& dialog : ActionBoxTable()) {
        const auto found = std::find_if(RuleDialogs().begin(), RuleDialogs().end(),
                                        [&](const RuleDialog& d) { return std::string(d.name) == dialog.dialog; });
        ASSERT_NE(found, RuleDialogs().end()) << dialog.dialog;
        SCOPED_TRACE(dialog.dialog);
        SeedRows(found->entry, "1.1 1.2 2.1");
        OpenWhenWalked<TAclRuleForm>(
            found->handler, [](TAclRuleForm& form) -> const DialogTable& { return form.Rules; },
            [&](TAclRuleForm& form) {
                for (const ActionBox& box : dialog.boxes) {
                    auto* check = Named<ui::CheckBox>(form, box.name);
                    ASSERT_NE(check, nullptr) << box.name;
                    for (const bool enabled : {true, false}) {
                        if (!enabled && !box.disabledByDeny) continue;
                        for (const BoxStep step : {BoxStep::CheckAll, BoxStep::ClearChecks, BoxStep::Refresh}) {
                            SCOPED_TRACE(std::string(box.name) + (enabled ? " enabled, " : " disabled, ") +
                                         StepName(step));
                            Prepare(form, dialog, box, check, enabled, step != BoxStep::CheckAll);
                            ASSERT_FALSE(HasFatalFailure());
                            RunStep(form, step);
                            EXPECT_EQ(check->Checked(), TickedAfter(step, dialog, box, enabled));
                            ASSERT_TRUE(WaitIdle(form.Rules));
                        }
                    }
                }
                EXPECT_TRUE(NothingSent("SET"));
            });
    }
}

// ------------------------------------------------------------------------------------------------ after a write

// An Edit or a Delete that went leaves the form for a new rule: Edit and Delete disabled, Add and the keys open and
// empty, the Permit box clear.
TEST_F(AclRuleFormTest, AWriteThatWentLeavesTheFormForANewRule) {
    ForEachDialog([&](const RuleDialog& dialog, TAclRuleForm& form) {
        const auto expectNewRule = [&] {
            ExpectRowButtons(form, false);
            for (const char* key : dialog.keys) {
                auto* edit = Named<ui::Edit>(form, key);
                ASSERT_NE(edit, nullptr) << key;
                EXPECT_TRUE(edit->Enabled()) << key;
                EXPECT_EQ(edit->Text(), "") << key;
            }
            EXPECT_FALSE(dialog.permitBox(form)->Checked());
        };
        ClickRow(form, 1);
        ASSERT_TRUE(form.EditButton->Enabled());
        for (TStackingPortUitForm* ports : form.PortSelectors) ports->PortCheckBoxes.Box(0)->SetChecked(true);
        dialog.permitBox(form)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.EditButton));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        ASSERT_TRUE(WaitIdle(form.Rules));
        expectNewRule();

        MarkLog();
        ClickRow(form, 1);
        ASSERT_TRUE(form.DeleteButton->Enabled());
        ASSERT_TRUE(UserClick(form.DeleteButton));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        ASSERT_TRUE(WaitIdle(form.Rules));
        expectNewRule();
        EXPECT_EQ(form.StaticText1->Caption(), "2");
    });
}

}  // namespace
