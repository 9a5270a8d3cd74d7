// TAclRuleForm, the frame of the five access rule dialogs, as the user meets it in each: the row count beside the
// rules, a row click and a click beside the rows on Edit, Delete and Add, Refresh reading the rules again, and
// Check All and Clear Checks on the apply boxes.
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

#include <functional>
#include <string>

namespace {

using namespace dialogtest;

// A rule dialog standing on TAclRuleForm: its menu command, its table and its Permit apply box.
struct RuleDialog {
    const char* name;
    const char* handler;
    std::string entry;
    std::function<ui::CheckBox*(TAclRuleForm&)> permitBox;
};

template <typename Form>
std::function<ui::CheckBox*(TAclRuleForm&)> PermitOf() {
    return [](TAclRuleForm& form) { return dynamic_cast<Form&>(form).cbxPermit; };
}

const std::vector<RuleDialog>& RuleDialogs() {
    static const std::vector<RuleDialog> dialogs{
        {"IPv4", "IPRule1Click", "1.3.6.1.4.1.32473.12.9.3.2.1", PermitOf<TIPRuleForm>()},
        {"Ethernet", "RuleOfEthernetInformation1Click", "1.3.6.1.4.1.32473.12.9.3.1.1",
         PermitOf<TEthernetInformationRuleForm>()},
        {"IPv6", "IPv6Rule1Click", "1.3.6.1.4.1.32473.12.9.3.4.1", PermitOf<TIpv6RuleForm>()},
        {"packet content", "PacketContentRule1Click", "1.3.6.1.4.1.32473.12.9.3.7.1", PermitOf<TPktContentRuleForm>()},
        {"payload", "PayloadRule1Click", "1.3.6.1.4.1.32473.11.5.2.3.1", PermitOf<TUserDefinedInformationRuleForm>()},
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

}  // namespace
