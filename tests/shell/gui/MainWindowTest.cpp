// The main window against the switch simulator: device-state texts, the views of the stack units, the port buttons
// acting as one group, the port popup, "Refresh Panel", an unreadable unit table, closing while the views poll, and
// a switch that does not answer.
#include "Application.h"
#include "CommandDialogFixture.h"
#include "EventWait.h"
#include "ComCtrls.h"
#include "DedicatedForm.h"
#include "ExtCtrls.h"
#include "GUIConfigForm.h"
#include "Image.h"
#include "ListView.h"
#include "MainMenuData.h"
#include "MainUnit.h"
#include "MenuCommandTable.h"
#include "Menus.h"
#include "MessageTablesGuard.h"
#include "ModuleWorkspace.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPRequest2Leds.h"
#include "NxSNMPSession.h"
#include "PanelForm.h"
#include "PanelQSW2126GFormUnit.h"
#include "PanelQSW2126PFormUnit.h"
#include "PanelQSW2150FormUnit.h"
#include "PanelQSW2126FormUnit.h"
#include "PortTrunk.h"
#include "Program.h"
#include "ReadWaitBox.h"
#include "ScrollBox.h"
#include "Shape.h"
#include "SimProcess.h"
#include "StdCtrls.h"
#include "TestHooks.h"
#include "UserInput.h"
#include "WaitingFormUnit.h"
#include "WindowManagerClose.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* DeviceLedOid = "1.3.6.1.4.1.32473.11.70.7.2.1.1.6.0";
constexpr const char* UnitEntry = "1.3.6.1.4.1.32473.12.11.1.9.4.1";
constexpr const char* StackModeOid = "1.3.6.1.4.1.32473.12.11.1.2.0";
constexpr const char* TrunkEntry = "1.3.6.1.4.1.32473.11.70.7.2.9.3.1";

constexpr int32_t Black = 0x000000;
constexpr int32_t Green = 0x00FF00;
constexpr int32_t Orange = 0x4080FF;

// Port 2 absent, port 5 orange, port 6 blinking green.
const char* const LedFrame = "2 2 0 3 2 / 3 - 4 3 1 3b 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3 0 0 0 1 0";

std::vector<std::string> ScenarioLines(const std::string& name) {
    std::ifstream in(std::string(QSWSIM_SCENARIOS) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The standalone scenario with one lasting LED frame of the device that has an absent port.
std::vector<std::string> StandaloneWithAbsentPort() {
    std::vector<std::string> lines;
    for (const std::string& line : ScenarioLines("standalone-qsw2126p.scn"))
        if (line.rfind(std::string("led ") + DeviceLedOid, 0) != 0) lines.push_back(line);
    lines.push_back(std::string("led ") + DeviceLedOid + " 600000 " + LedFrame);
    return lines;
}

// The directives that make unit 3 of the stack scenario a present QSW-2126.
std::vector<std::string> AddUnitThree() {
    const std::string entry = UnitEntry;
    return {"set " + entry + ".3.3 int 129", "set " + entry + ".4.3 int 26", "set " + entry + ".9.3 str QSW-2126",
            "set " + entry + ".7.3 int 5",   "set " + entry + ".15.3 int 1"};
}

bool RunUntil(const std::function<bool()>& done, int seconds = 20) { return testsupport::RunEventsUntil(done, seconds); }

std::string OutputPath(const std::string& name) { return testsupport::OutputPath(name); }

void SaveScreenshot(TMainForm& form, const std::string& name) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.Widget()->grab().save(QString::fromStdString(OutputPath(name))));
}

// The shown button captioned "Close" of a dialog, among everything it owns; null when it has none.
ui::Button* CloseButtonOf(const ui::Component& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        ui::Component* component = owner.Components(i);
        if (auto* button = dynamic_cast<ui::Button*>(component); button && button->Caption() == "Close" &&
                                                                  button->Showing())
            return button;
        if (ui::Button* found = CloseButtonOf(*component)) return found;
    }
    return nullptr;
}

// Whether the user can reach item in the menu: it and every menu on its way show.
bool UserCanPick(const ui::MenuItem& item) {
    for (const ui::MenuItem* step = &item; step->Parent(); step = step->Parent())
        if (!step->Visible()) return false;
    return true;
}

NxLedBinding* Led(NxSNMPRequest2Leds* request, ui::Panel* panel, size_t i) {
    size_t seen = 0;
    for (auto& led : request->Leds)
        if (led->Shape->Parent() == panel && seen++ == i) return led.get();
    return nullptr;
}

// The module started against a simulator with the lines of a scenario; the host's settings file names the
// simulator's port.
class MainWindowTest : public ::testing::Test {
protected:
    ModuleWorkspace work;
    ui::MessageBoxRecorder boxes{ui::mrOk};
    MessageTablesGuard messageTables;
    std::unique_ptr<simtest::SimAgent> sim;
    int argc = 1;
    char name[16] = "qsw2126p-mgr";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<ui::Application> app;
    std::unique_ptr<ModuleUnits> units;
    TMainForm* form = nullptr;

    void SetUp() override {
        ui::TestHooks::SetPixelsPerInch(96);
    }
    void TearDown() override {
        StopModule();
        ui::TestHooks::SetPixelsPerInch(0);
    }
    // The window, the module and the simulator gone, so that a test may start them again. What the module's process
    // would lose at its end goes too: the SNMP session with its sockets (a set per simulator started; a long run would
    // number them past FD_SETSIZE) and the stack's counts, which the next start reads (a unit count left over skips
    // the unit walk of the window's creation).
    void StopModule() {
        delete form;
        form = nullptr;
        units.reset();
        delete GlobalSnmpSession;
        GlobalSnmpSession = nullptr;
        StackUnitCount = 0;
        StackModeText.clear();
        app.reset();
        sim.reset();
        SetProgramArguments({});
    }

    // The simulator on the scenario's lines; the controls run at its start, before the module's first request.
    void StartSim(const std::vector<std::string>& scenario, const std::vector<std::string>& controls = {}) {
        const std::string path = work.File("test.scn");
        std::ofstream out(path);
        for (const std::string& line : scenario) out << line << "\n";
        out.close();
        std::vector<std::string> args{"--scenario", path};
        for (const std::string& control : controls) args.insert(args.end(), {"--exec", control});
        sim = std::make_unique<simtest::SimAgent>(args);
    }

    // Creates the window (its creation step reads the device) and shows it: the first activation builds the
    // views inside the waiting form. beforeWindow runs once the application exists, before the window is made.
    void StartModule(const std::function<void()>& beforeWindow = {}) {
        const std::string dir = work.File("conf") + "/";
        fs::create_directories(dir);
        std::ofstream(work.File("registry.ini"))
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vantrel\\Halvex5.1\\MibFile]\nPath=" << dir << "\n";
        std::ofstream(dir + "127.0.0.1.cfg")
            << "[Program Information]\nAgentPort=" << sim->Port()
            << "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
        app = std::make_unique<ui::Application>(argc, argv);
        units = std::make_unique<ModuleUnits>(*app);
        app->SetTitle(ApplicationTitle);
        SetProgramArguments({"/I127.0.0.1", "/Rtundra", "/Wharbour"});
        if (beforeWindow) beforeWindow();
        form = app->CreateForm<TMainForm>();
        form->Show();
    }

    // After a close refused while a dialog opened: the window, its one view and the application stay, and no box
    // showed. The dialog has closed: the window's title bar close is taken now.
    void ExpectTheWindowStayedAndItsCloseIsTakenNow(const std::weak_ptr<void>& windowLife) {
        ASSERT_FALSE(windowLife.expired());
        EXPECT_FALSE(ui::Application::Instance().Terminated());
        EXPECT_EQ(form->PanelFormList.size(), 1u);
        EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(boxes.Calls().size());
        testsupport::CloseByTitleBar(*form->Widget());
        EXPECT_TRUE(RunUntil([] { return ui::Application::Instance().Terminated(); }))
            << "the window's close was not taken after the dialog closed";
        EXPECT_TRUE(form->PanelFormList.empty());
    }
    std::string Status() const { return form->StatusBar->Panels()[0]->Text(); }
    bool ItemVisible(const char* item) const { return form->FindMenuItem(item)->Visible(); }
    bool ItemEnabled(const char* item) const { return form->FindMenuItem(item)->Enabled(); }
    std::vector<std::string> Hints() const {
        std::vector<std::string> hints;
        for (ui::SpeedButton* button : form->PortButtonList()) hints.push_back(button->Hint());
        return hints;
    }
    bool HasHint(const std::string& hint) const {
        const std::vector<std::string> hints = Hints();
        return std::find(hints.begin(), hints.end(), hint) != hints.end();
    }
    // The logged requests, from the log's line from on, that name oid (or an object under it).
    int Asked(const std::string& oid, size_t from = 0) const {
        const std::vector<std::string> log = sim->PduLog();
        return static_cast<int>(
            std::count_if(log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end(),
                          [&](const std::string& line) { return line.find(oid) != std::string::npos; }));
    }
    // Requests naming the MAC address column: only the unit-table read does.
    int UnitReads() const { return Asked(std::string(UnitEntry) + ".2"); }
    // The buttons pressed now, by hint.
    std::vector<std::string> DownHints() const {
        std::vector<std::string> down;
        for (ui::SpeedButton* button : form->PortButtonList())
            if (button->Down()) down.push_back(button->Hint());
        return down;
    }
    // A right click on the port button, then a click on the popup item with this caption; driver runs inside the
    // dialog the item opens. Returns the logged PDUs of that time.
    std::vector<std::string> PickFromPortPopup(ui::SpeedButton* button, const std::string& caption,
                                               const ui::TestHooks::ModalDriver& driver) {
        const size_t mark = sim->PduLog().size();
        const QPoint at(3, 3);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, button->Widget()->mapToGlobal(at));
        QCoreApplication::sendEvent(button->Widget(), &rightClick);
        EXPECT_EQ(form->PortInfoPopupMenu->PopupComponent(), button);
        ui::MenuItem* item = form->PortInfoPopupMenu->Items().Find(caption);
        EXPECT_NE(item, nullptr) << caption;
        if (!item) return {};
        bool shown = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
            shown = true;
            driver(dialog);
        });
        if (!testsupport::UserClickMenuItem(form->PortInfoPopupMenu->MenuWidget(), item)) {  // the user's choice
            ui::TestHooks::ClearModalDrivers();
            form->PortInfoPopupMenu->MenuWidget()->hide();
        }
        EXPECT_TRUE(shown) << caption;
        const std::vector<std::string> log = sim->PduLog();
        return {log.begin() + static_cast<std::ptrdiff_t>(std::min(mark, log.size())), log.end()};
    }
    // The user's pick of the main menu's item name.
    bool Pick(const char* name) {
        ui::MenuItem* item = form->FindMenuItem(name);
        if (!item) {
            ADD_FAILURE() << "no menu item " << name;
            return false;
        }
        return testsupport::UserPickMenuItem(form->MainMenu1->MenuBar(), item);
    }
    // The user's click, through the window, on the title of the bar's first menu; true when its menu opened (it is
    // closed again).
    bool MenuOpensOnClick() {
        QMenuBar* bar = form->MainMenu1->MenuBar();
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || !action->menu()) continue;
            testsupport::WindowClickAt(bar, QRectF(bar->actionGeometry(action)).center());
            const bool opened = action->menu()->isVisible();
            action->menu()->hide();
            return opened;
        }
        ADD_FAILURE() << "no menu in the bar";
        return false;
    }
    // The first view of class View the window owns (built or being built) whose request, as request gives it, is
    // under way; null when none.
    template <typename View>
    NxSNMPRequest2Controls* ViewReading(NxSNMPRequest2Edits* View::*request) const {
        for (int i = 0; form && i < form->ComponentCount(); ++i)
            if (auto* view = dynamic_cast<View*>(form->Components(i)); view && view->*request && (view->*request)->Busy)
                return view->*request;
        return nullptr;
    }
    bool HintsUnique() const {
        std::vector<std::string> hints = Hints();
        std::sort(hints.begin(), hints.end());
        return std::adjacent_find(hints.begin(), hints.end()) == hints.end();
    }
};

TEST_F(MainWindowTest, StandaloneSwitchGetsOneQsw2126pViewWithItsStateTexts) {
    StartSim(StandaloneWithAbsentPort());
    StartModule();

    EXPECT_EQ(form->Caption(), "127.0.0.1");
    EXPECT_EQ(StackModeText, "disabled");
    EXPECT_EQ(form->ST_StackMode->Caption(), "disabled");
    EXPECT_EQ(form->ST_RmonState->Caption(), "enabled");
    EXPECT_EQ(form->ST_STPVersion->Caption(), "ST_STPVersion");  // read only by the STP settings command
    EXPECT_EQ(form->ST_8021xStatus->Caption(), "disabled");
    EXPECT_EQ(StackUnitCount, 1);
    EXPECT_EQ(StackUnitListView, form->UnitListView);
    const ui::ListItem& row = *form->UnitListView->Items()[0];
    EXPECT_EQ(row.Caption(), "1");
    EXPECT_EQ(row.SubItems()[1], "1");
    EXPECT_EQ(row.SubItems()[2], "26");
    EXPECT_EQ(row.SubItems()[4], "stand-alone");
    EXPECT_EQ(row.SubItems()[6], "QSW-2126P");
    EXPECT_EQ(row.SubItems()[7], "exist");

    ASSERT_EQ(form->PanelFormList.size(), 1u);
    auto* view = dynamic_cast<TPanelQSW2126PForm*>(form->PanelFormList[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UnitNumber, 1);
    EXPECT_EQ(view->Parent(), form->ScrollBox1);
    EXPECT_EQ(view->Top(), 0);
    EXPECT_EQ(form->ClientWidth(), view->ClientWidth() + 3);
    EXPECT_EQ(form->ClientHeight(), view->ClientHeight() + 20 + 3);
    EXPECT_EQ(form->PortButtonList().size(), 28u);
    EXPECT_TRUE(HasHint("1.1"));
    EXPECT_TRUE(HasHint("24.2"));

    // Unit items hidden, RMON items enabled, 802.1X item disabled.
    EXPECT_FALSE(ItemVisible("Unitinformation1"));
    EXPECT_FALSE(ItemVisible("UnitTable1"));
    for (const char* item : {"Statistics1", "History1", "AlarmEvent1"}) EXPECT_TRUE(ItemEnabled(item)) << item;
    EXPECT_FALSE(ItemEnabled("Auth1"));

    // The LEDs follow the device's string; every poll writes its Get line into the first status panel.
    NxSNMPRequest2Leds* leds = view->LedRequest;
    ASSERT_NE(leds, nullptr);
    EXPECT_TRUE(leds->PollTimer->Enabled());
    ASSERT_TRUE(RunUntil([&] { return Led(leds, view->LedPanel("LedPanel1"), 0)->Colour == Green; }));
    NxLedBinding* absent = Led(leds, view->LedPanel("LedPanel1"), 1);
    NxLedBinding* orange = Led(leds, view->LedPanel("LedPanel1"), 4);
    NxLedBinding* blinking = Led(leds, view->LedPanel("LedPanel1"), 5);
    EXPECT_EQ(absent->Colour, Black);
    EXPECT_EQ(orange->Colour, Orange);
    EXPECT_EQ(blinking->Colour, Green);
    EXPECT_TRUE(blinking->Blinking);
    EXPECT_FALSE(orange->Blinking);
    ASSERT_TRUE(RunUntil([&] { return Status().find("Led Status") != std::string::npos; })) << Status();
    EXPECT_EQ(Status().rfind("Get: Ok! Request: Led Status. Receive at ", 0), 0u) << Status();
    SaveScreenshot(*form, "mainwindow-standalone.png");
}

TEST_F(MainWindowTest, ThreeUnitStackGetsOneViewPerPresentUnitAndOnePortGroup) {
    StartSim(ScenarioLines("stack-3-units.scn"));
    StartModule();

    EXPECT_EQ(StackModeText, "enabled");
    EXPECT_EQ(StackUnitCount, 3);
    EXPECT_EQ(form->PanelCount, 2);  // unit 3 is not present
    ASSERT_EQ(form->PanelFormList.size(), 2u);
    TPanelForm* first = form->PanelFormList[0];
    TPanelForm* second = form->PanelFormList[1];
    EXPECT_NE(dynamic_cast<TPanelQSW2126PForm*>(first), nullptr);
    EXPECT_NE(dynamic_cast<TPanelQSW2150Form*>(second), nullptr);
    EXPECT_EQ(first->UnitNumber, 1);
    EXPECT_EQ(second->UnitNumber, 2);
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), first->ClientHeight() + 1);
    EXPECT_EQ(form->LastPanel, second);
    EXPECT_EQ(form->ClientHeight(), second->Top() + second->ClientHeight() + 20 + 1 + 3);
    EXPECT_GE(form->ClientWidth(), std::max(first->ClientWidth(), second->ClientWidth()) + 3);

    EXPECT_TRUE(ItemVisible("Unitinformation1"));
    EXPECT_TRUE(ItemVisible("UnitTable1"));
    for (const char* item : {"Statistics1", "History1", "AlarmEvent1"}) EXPECT_FALSE(ItemEnabled(item)) << item;
    EXPECT_TRUE(ItemEnabled("Auth1"));

    // Stacked port numbering: unit 2's ports count from 65.
    EXPECT_TRUE(HasHint("1.1"));
    EXPECT_TRUE(HasHint("65.1"));
    EXPECT_TRUE(HasHint("112.1"));
    EXPECT_FALSE(HasHint("129.1"));

    // All port buttons share the popup, and pressing one in unit 2 releases the one pressed in unit 1.
    for (ui::SpeedButton* button : form->PortButtonList()) ASSERT_EQ(button->PopupMenu(), form->PortInfoPopupMenu);
    ui::SpeedButton* unit1Port = first->PortButton(3);
    ui::SpeedButton* unit2Port = second->PortButton(7);
    ASSERT_TRUE(testsupport::UserClick(unit1Port));
    ASSERT_TRUE(testsupport::UserClick(unit2Port));
    EXPECT_FALSE(unit1Port->Down());
    EXPECT_TRUE(unit2Port->Down());

    // The port selector sees the same rows.
    const std::vector<StackUnitRow> rows = CurrentStackState().StackUnitRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].UnitId, "2");
    EXPECT_EQ(rows[1].StartPort, "65");
    EXPECT_EQ(rows[1].ModelName, "QSW-2150");
    EXPECT_EQ(rows[2].Presence, "no-exist");

    ASSERT_TRUE(RunUntil([&] { return Status().find("Led Status") != std::string::npos; })) << Status();
    SaveScreenshot(*form, "mainwindow-stack-3-units.png");
    testsupport::SaveDocsPicture(*form->Widget(), "main-window-stack.png");
}

// The port popup as the user works it, on a copper port of unit 2 and on the fibre connector of a unit-1 combo port:
// the clicked button becomes the one pressed port of the stack, the dialog is captioned with the port and reads the
// row at port.medium, and Set Checked writes only the ticked row there.
TEST_F(MainWindowTest, PortPopupOpensTheRowEditorOfTheClickedPortAndWritesOnlyTheTickedRows) {
    StartSim(ScenarioLines("stack-3-units.scn"));
    StartModule();
    ASSERT_EQ(form->PanelFormList.size(), 2u);
    ui::SpeedButton* fibre21 = form->PanelFormList[0]->PortButton(25);
    ui::SpeedButton* copper69 = form->PanelFormList[1]->PortButton(5);
    ASSERT_EQ(fibre21->Hint(), "21.2");
    ASSERT_EQ(copper69->Hint(), "69.1");
    const std::string information = "1.3.6.1.4.1.32473.11.70.7.2.3.1.1.";
    const std::string configuration = "1.3.6.1.4.1.32473.11.70.7.2.3.2.1.";

    // "Port Information" on unit 2's copper port 5, while a port of unit 1 is pressed.
    ASSERT_TRUE(testsupport::UserClick(fibre21));
    std::string caption;
    std::vector<std::string> downWhileOpen;
    std::vector<std::string> log = PickFromPortPopup(copper69, "Port Information", [&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        caption = dialog.Caption();
        downWhileOpen = DownHints();
        EXPECT_TRUE(RunUntil([&] { return !dialog.Requests[0]->Busy; }));
        dialog.Close();
    });
    EXPECT_EQ(caption, "Port Information Table: 127.0.0.1 / Port 69");
    EXPECT_EQ(form->DialogCaption, "Port Information Table");
    EXPECT_EQ(downWhileOpen, std::vector<std::string>{"69.1"});
    std::vector<std::string> reads;
    for (const std::string& line : log)
        if (line.rfind("GET ", 0) == 0 && line.find(information) != std::string::npos)
            for (const std::string& varbind : simdialog::Varbinds(line))
                reads.push_back(varbind.substr(0, varbind.find('=')));
    EXPECT_EQ(reads, (std::vector<std::string>{information + "3.69.1", information + "4.69.1", information + "5.69.1",
                                               information + "6.69.1", information + "7.69.1"}));

    // "Port Configuration" on the fibre side of unit 1's combo port 21: only the ticked Admin State is written.
    std::vector<std::string> sets;
    caption.clear();
    log = PickFromPortPopup(fibre21, "Port Configuration", [&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        caption = dialog.Caption();
        downWhileOpen = DownHints();
        ASSERT_TRUE(RunUntil([&] { return !dialog.Requests[0]->Busy; }));
        auto* panel = commandtest::FindOwned<TSNMPEditorPanel>(dialog);
        ASSERT_NE(panel, nullptr);
        std::vector<UISnmpVar>& rows = panel->EditsPanel->Rows;
        auto* adminState = dynamic_cast<ui::ComboBox*>(rows[1].Editor);
        ASSERT_NE(adminState, nullptr);
        adminState->SetItemIndex(adminState->Items().IndexOf("disabled"));
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->ClearChecksButton));
        rows[1].CheckBox->SetChecked(true);
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        dialog.Close();
    });
    EXPECT_EQ(caption, "Port Configuration: 127.0.0.1 / Port 21");
    EXPECT_EQ(downWhileOpen, std::vector<std::string>{"21.2"});
    for (const std::string& line : log)
        if (line.rfind("GET ", 0) == 0 && line.find(configuration) != std::string::npos)
            for (const std::string& varbind : simdialog::Varbinds(line))
                EXPECT_NE(varbind.find(".21.2="), std::string::npos) << varbind;
        else if (line.rfind("SET ", 0) == 0)
            sets.push_back(line);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(simdialog::Varbinds(sets[0]), std::vector<std::string>{configuration + "4.21.2=INTEGER:2"});
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().Text;
}

// The DDM commands hand the device address and the window's scale factor to their dialog functions; the option
// lists those dialogs show are built by the module's start-up.
TEST_F(MainWindowTest, DdmCommandsOpenTheirDialogsWithTheAddressAndTheScaleFactor) {
    StartSim(StandaloneWithAbsentPort());
    StartModule();
    std::string caption;
    std::vector<std::string> trapStates;
    ui::TestHooks::RunInNextModal([&](ui::Form& shown) {
        auto& dialog = dynamic_cast<TConfigForm&>(shown);
        caption = dialog.Caption();
        EXPECT_TRUE(RunUntil([&] { return !dialog.Requests[0]->Busy; }));
        auto* panel = commandtest::FindOwned<TSNMPEditorPanel>(dialog);
        ASSERT_NE(panel, nullptr);
        auto* trapState = dynamic_cast<ui::ComboBox*>(panel->EditsPanel->Rows[0].Editor);
        ASSERT_NE(trapState, nullptr);
        for (int i = 0; i < trapState->Items().Count(); ++i) trapStates.push_back(trapState->Items()[i]);
        dialog.Close();
    });
    ASSERT_TRUE(Pick("ControlTable6"));
    EXPECT_EQ(caption, "DDM Settings: 127.0.0.1");
    EXPECT_EQ(trapStates, (std::vector<std::string>{"enabled", "disabled"}));

    form->ScaleFactor = 1.25f;
    int height = 0;
    ui::TestHooks::RunInNextModal([&](ui::Form& shown) {
        height = shown.Height();
        EXPECT_TRUE(RunUntil([&] { return !dynamic_cast<TConfigForm&>(shown).Requests[0]->Busy; }));
        shown.Close();
    });
    ASSERT_TRUE(Pick("PortManagementTable4"));
    EXPECT_EQ(height, 562);
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().Text;
}

TEST_F(MainWindowTest, RefreshPanelAsksFirstAndReadsTheUnitTableAgain) {
    StartSim(ScenarioLines("stack-3-units.scn"));
    StartModule();
    ASSERT_EQ(form->PanelFormList.size(), 2u);
    const std::vector<TPanelForm*> before = form->PanelFormList;

    // Cancel: nothing is read or rebuilt.
    boxes.QueueAnswer(ui::mrCancel);
    const int unitReads = UnitReads();
    ASSERT_TRUE(Pick("RefreshPanel2"));  // the one the menu shows (the other is hidden)
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].Text, "Refresh panel may take a long time. Are you sure?");
    EXPECT_EQ(boxes.Calls()[0].Buttons, ui::mbOKCancel);
    EXPECT_EQ(boxes.Calls()[0].Type, ui::mtConfirmation);
    EXPECT_EQ(form->PanelFormList, before);
    EXPECT_EQ(UnitReads(), unitReads);

    // A unit joins the stack: OK rebuilds with a view for it.
    for (const std::string& directive : AddUnitThree()) ASSERT_EQ(sim->Control(directive), "ok");
    ASSERT_TRUE(Pick("RefreshPanel2"));
    EXPECT_EQ(StackUnitCount, 3);
    EXPECT_EQ(form->PanelCount, 3);
    ASSERT_EQ(form->PanelFormList.size(), 3u);
    EXPECT_NE(dynamic_cast<TPanelQSW2126Form*>(form->PanelFormList[2]), nullptr);
    EXPECT_EQ(form->PanelFormList[2]->UnitNumber, 3);
    EXPECT_TRUE(HasHint("129.1"));
    EXPECT_TRUE(HintsUnique()) << "no button of a freed view stays in the list";
    SaveScreenshot(*form, "mainwindow-refresh-added-unit.png");

    // Unit 2 leaves: Refresh Panel rebuilds without it.
    ASSERT_EQ(sim->Control(std::string("set ") + UnitEntry + ".15.2 int 2"), "ok");
    ASSERT_TRUE(Pick("RefreshPanel2"));
    ASSERT_EQ(form->PanelFormList.size(), 2u);
    EXPECT_EQ(form->PanelFormList[1]->UnitNumber, 3);
    EXPECT_EQ(form->PanelFormList[1]->Top(), form->PanelFormList[0]->ClientHeight() + 1);
    EXPECT_FALSE(HasHint("65.1"));
    EXPECT_TRUE(HintsUnique());
}

// A stack whose unit table cannot be read: the window opens without a view, and its status bar keeps the unit
// table's failure, which the stacking mode read after it would cover with its "Ok!". "Refresh Panel" failing the
// same way shows its failure again; once the table reads, the views come.
TEST_F(MainWindowTest, AnUnreadableUnitTableStaysInTheStatusBarWhileThereIsNoView) {
    StartSim(ScenarioLines("stack-3-units.scn"), {std::string("error ") + UnitEntry + " genErr"});
    StartModule();
    EXPECT_EQ(form->ST_StackMode->Caption(), "enabled");
    EXPECT_TRUE(form->PanelFormList.empty());
    EXPECT_EQ(Status().rfind("Get: (SNMP) Cannot perform operation, General Error! Receive at ", 0), 0u) << Status();

    ASSERT_EQ(sim->Control("clear"), "ok");
    ASSERT_EQ(sim->Control(std::string("error ") + UnitEntry + " noAccess"), "ok");
    const int unitReads = UnitReads();
    ASSERT_TRUE(Pick("RefreshPanel2"));  // the one the menu shows (the other is hidden)
    EXPECT_GT(UnitReads(), unitReads);
    EXPECT_TRUE(form->PanelFormList.empty());
    EXPECT_EQ(Status().rfind("Get: (SNMP) Cannot access variable, No Access! Receive at ", 0), 0u) << Status();

    ASSERT_EQ(sim->Control("clear"), "ok");
    ASSERT_TRUE(Pick("RefreshPanel2"));
    EXPECT_EQ(form->PanelFormList.size(), 2u);
    EXPECT_EQ(Status().find("No Access"), std::string::npos) << Status();
}

// A dialog that needs the stack's units reads the unit table again while the stack counts none; a read that raises
// (no address to send to) gives its message back to the dialog and puts it in the window's status bar.
TEST_F(MainWindowTest, AUnitTableReadThatRaisesIsShownByTheWindowAndTheDialog) {
    StartSim(ScenarioLines("stack-3-units.scn"), {std::string("error ") + UnitEntry + " genErr"});
    StartModule();
    ASSERT_EQ(StackUnitCount, 0);
    ASSERT_EQ(sim->Control("clear"), "ok");
    form->UnitRequest->Request.Device.Address = "";
    const std::string message = "Invalid IP Address or DNS name!";
    std::string dialogStatus;
    bool shown = false;
    ui::MessageBoxRecorder boxes;
    ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
        shown = true;
        dialogStatus = dynamic_cast<TDedicatedForm&>(dialog).StatusBar1->Panels()[0]->Text();
        dialog.Close();
    });
    ASSERT_TRUE(Pick("PortTrunk2"));
    EXPECT_TRUE(shown);
    // Said in the status lines, not by a box of an exception nothing caught.
    EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].Text);
    EXPECT_EQ(dialogStatus, message);
    EXPECT_EQ(Status(), message);
    EXPECT_EQ(StackUnitCount, 0);
}

// A dialog that finds no stack unit reads the unit table again before it shows, the main window showing and its menus
// open to the user. The user's pick there while that walk waits for its held answers (the Configuration menu, then
// Refresh Panel in it) is not taken inside the walk: no menu opens and nothing is asked during the read, and the
// dialog shows once the units are read.
TEST_F(MainWindowTest, AMainWindowPickDuringADialogsUnitReadIsNotTakenInsideIt) {
    StartSim(ScenarioLines("stack-3-units.scn"), {std::string("error ") + UnitEntry + " genErr"});
    StartModule();
    ASSERT_EQ(StackUnitCount, 0);
    ASSERT_EQ(sim->Control("clear"), "ok");
    ASSERT_EQ(sim->Control(std::string("hold ") + UnitEntry + " 300"), "ok");
    ui::MenuItem* refresh = form->FindMenuItem("RefreshPanel2");
    ASSERT_NE(refresh, nullptr);
    ASSERT_TRUE(refresh->Visible());
    ui::MenuItem* top = refresh->Parent();
    ASSERT_TRUE(top && top->Parent() && !top->Parent()->Parent()) << "Refresh Panel is an item of a top menu";
    QMenuBar* bar = form->MainMenu1->MenuBar();
    const int unitReads = UnitReads();
    bool titleClicked = false;
    bool itemClicked = false;
    bool menuOpenedInRead = false;
    // The user's clicks through the window at the turns the walk lets events run: the menu's title once a request of
    // the walk is out, then the item once its menu shows.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!form->UnitRequest || !form->UnitRequest->Busy) return;
        QMenu* menu = top->SubMenu();
        const bool open = menu && menu->isVisible();
        menuOpenedInRead = menuOpenedInRead || open;
        if (!titleClicked && UnitReads() > unitReads) {
            titleClicked = true;
            testsupport::WindowClickAt(bar, QRectF(bar->actionGeometry(top->Action())).center());
        } else if (titleClicked && !itemClicked && open) {
            itemClicked = true;
            testsupport::WindowClickAt(menu, QRectF(menu->actionGeometry(refresh->Action())).center());
        }
    });
    user.start(5);
    boxes.QueueAnswer(ui::mrCancel);  // the refresh question, were it asked
    bool shown = false;
    ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
        shown = true;
        dialog.Close();
    });
    ASSERT_TRUE(Pick("PortTrunk2"));
    user.stop();
    ASSERT_TRUE(titleClicked) << "the walk ended before its held answers";
    EXPECT_FALSE(menuOpenedInRead);
    EXPECT_FALSE(itemClicked);
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(boxes.Calls().size());
    EXPECT_TRUE(shown);
    EXPECT_EQ(StackUnitCount, 3);
    if (QMenu* menu = top->SubMenu()) menu->hide();
}

// While Refresh Panel reads the stacking mode, its answer held, the views shown go on polling their LEDs: the read
// lets events run while it waits (the test lets the answer go once a poll has come in during the wait).
TEST_F(MainWindowTest, TheViewsPollTheirLedsWhileRefreshPanelWaitsForTheStackingMode) {
    StartSim(ScenarioLines("standalone-qsw2126p.scn"));
    StartModule();
    ASSERT_EQ(form->PanelFormList.size(), 1u);
    const auto ledReads = [&] { return Asked(DeviceLedOid); };
    ASSERT_TRUE(RunUntil([&] { return ledReads() > 0; }));
    ASSERT_NE(form->StackModeRequest, nullptr);
    form->StackModeRequest->Request.Timeout = 600;  // the held answer comes within one try
    ASSERT_EQ(sim->Control(std::string("hold ") + StackModeOid + " 4000"), "ok");
    int ledsAtWait = -1;
    bool polledWhileWaiting = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (polledWhileWaiting || !form->StackModeRequest || !form->StackModeRequest->Busy) return;
        if (ledsAtWait < 0) {
            ledsAtWait = ledReads();
        } else if (ledReads() > ledsAtWait) {
            polledWhileWaiting = true;
            EXPECT_EQ(sim->Control("release"), "ok");
        }
    });
    watch.start(5);
    ASSERT_TRUE(Pick(ItemVisible("RefreshPanel1") ? "RefreshPanel1" : "RefreshPanel2"));
    watch.stop();
    ASSERT_EQ(sim->Control("clear"), "ok");
    EXPECT_TRUE(polledWhileWaiting);
    EXPECT_EQ(form->ST_StackMode->Caption(), "disabled");
    ASSERT_EQ(form->PanelFormList.size(), 1u);
    EXPECT_EQ(boxes.Calls().size(), 1u);  // the question Refresh Panel asks first
}

// Each of the window's blocking reads, reached as the user reaches it, its answer held: while it waits, events run
// (the test's timer ticks there, as the views' LED polling and the waiting form's bar go on) and the user's click on
// a menu of the window is not taken. The test judges at its first tick after the read asked for the held object and
// then lets the answer go. The held read's tries are long (HeldReadTry), so only that look ends its wait however
// slowly the machine runs; a read that lets no event run while it waits has timed out by then. Refresh Panel's reads
// run under its modal waiting form, which refuses that click as well.
TEST_F(MainWindowTest, EachWaitedReadLetsEventsRunAndTakesNoClickWhileItWaits) {
    constexpr int32_t HeldReadTry = 600;  // hundredths of a second per try: far beyond the test's first look
    using Hold = std::function<void()>;
    using Road = std::function<void(const Hold& hold)>;
    // The module started, the start's rules ended: the user's way to the read.
    const auto afterStart = [this](Road road) -> Road {
        return [this, road](const Hold& hold) {
            StartModule();
            ASSERT_EQ(sim->Control("clear"), "ok");
            road(hold);
        };
    };
    const std::string linkStatus = "1.3.6.1.4.1.32473.11.70.7.2.3.1.1";
    const auto pickRefreshPanel = [this] {
        ASSERT_TRUE(Pick(ItemVisible("RefreshPanel1") ? "RefreshPanel1" : "RefreshPanel2"));
    };
    const Road refreshPanel = afterStart([&](const Hold& hold) {
        hold();
        pickRefreshPanel();
    });
    // Refresh Panel whose first view's first combo probe (port 21, medium 2, of unit 1) waits until the hold begins:
    // the views' build has begun there, the unit table's walk is over.
    const Road refreshPanelProbeSlow = afterStart([&](const Hold& hold) {
        ASSERT_EQ(sim->Control("hold " + linkStatus + ".5.21.2"), "ok");
        hold();
        pickRefreshPanel();
    });
    // A menu command whose dialog the user closes at once; the hold begins before the command or, inDialog, once
    // the dialog shows and its own read (of the same objects) is over, so that only the step after it meets the hold.
    const auto closedDialog = [&](const char* item, bool inDialog) {
        return afterStart([this, item, inDialog](const Hold& hold) {
            if (!inDialog) hold();
            bool shown = false;
            ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
                shown = true;
                if (inDialog) {
                    auto* generic = dynamic_cast<TConfigForm*>(&dialog);
                    EXPECT_TRUE(generic && RunUntil([&] { return !generic->Requests[0]->Busy; })) << item;
                    hold();
                }
                dialog.Close();
            });
            ASSERT_TRUE(Pick(item));
            EXPECT_TRUE(shown) << item;
        });
    };
    struct Case {
        const char* name;
        const char* scenario;
        std::vector<std::string> startControls;
        std::string held;  // only the read asks for an object under it once the hold has begun
        std::function<NxSNMPRequest2Controls*()> reading;  // the read's request, or null
        Road road;
        std::function<bool()> holdWhen = {};  // from where the road holds, the hold waits for a tick that finds it
    };
    // Refresh Panel builds its views: the unit table's walk, which names the LED text's object too, is over.
    const auto buildingViews = [this] {
        const std::vector<TPanelForm*>& shown = form->PanelFormList;
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* view = dynamic_cast<TPanelForm*>(form->Components(i));
                view && std::find(shown.begin(), shown.end(), view) == shown.end())
                return true;
        return false;
    };
    const Case cases[] = {
        {"a device state, after the 802.1X settings dialog", "standalone-qsw2126p.scn", {}, "1.0.8802.1.1.1.1.1.1",
         [this] { return form->Dot1xStateRequest; }, closedDialog("Configuration2", true)},
        {"the STP version, before the spanning tree settings", "standalone-qsw2126p.scn", {},
         "1.3.6.1.4.1.32473.12.15.1.2", [this] { return form->StpVersionRequest; },
         closedDialog("Information2", false)},
        {"the stacking mode, Refresh Panel", "standalone-qsw2126p.scn", {}, StackModeOid,
         [this] { return form->StackModeRequest; }, refreshPanel},
        {"the unit table, before a dialog that finds no unit", "stack-3-units.scn",
         {std::string("error ") + UnitEntry + " genErr"}, std::string(UnitEntry) + ".2",
         [this] { return form->UnitRequest; }, closedDialog("PortTrunk2", false)},
        {"a view's combo port probe, Refresh Panel", "standalone-qsw2126p.scn", {}, linkStatus,
         [this] { return ViewReading(&TPanelForm::ComboProbeRequest); }, refreshPanel},
        {"a QSW-2126G view's LED text, Refresh Panel", "stack-qsw2126g.scn", {}, std::string(UnitEntry) + ".5.2",
         [this] { return ViewReading(&TPanelQSW2126GForm::LedTextRequest); }, refreshPanelProbeSlow, buildingViews},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct DefaultTry {
            int32_t before = DefaultSNMPTimeout;
            ~DefaultTry() { DefaultSNMPTimeout = before; }
        } const defaultTry;
        StartSim(ScenarioLines(c.scenario), c.startControls);
        size_t logAtHold = 0;
        bool held = false;
        bool holdDue = false;
        const Hold holdNow = [&] {
            if (c.holdWhen) {
                ASSERT_EQ(sim->Control("release"), "ok");  // the road's own hold, which kept it there
            }
            ASSERT_EQ(sim->Control("hold " + c.held), "ok");
            logAtHold = sim->PduLog().size();
            held = true;
        };
        // The read waits for its held answer until the look: the window's request made already, and the views'
        // requests made from here on, get long tries.
        const Hold hold = [&] {
            DefaultSNMPTimeout = HeldReadTry;
            if (NxSNMPRequest2Controls* request = c.reading()) request->Request.Timeout = HeldReadTry;
            if (c.holdWhen)
                holdDue = true;
            else
                holdNow();
        };
        const auto heldAsked = [&] {
            const std::vector<std::string> log = sim->PduLog();
            for (size_t i = logAtHold; i < log.size(); ++i)
                if (log[i].find(c.held) != std::string::npos) return true;
            return false;
        };
        bool judged = false;
        bool waitedWithEvents = false;
        bool menuOpened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (holdDue && !held && c.holdWhen()) holdNow();
            if (judged || !held || !heldAsked()) return;
            judged = true;
            NxSNMPRequest2Controls* request = c.reading();
            waitedWithEvents = request && request->Busy;
            if (waitedWithEvents) menuOpened = MenuOpensOnClick();
            EXPECT_EQ(sim->Control("release"), "ok");
        });
        watch.start(5);
        c.road(hold);
        watch.stop();
        EXPECT_TRUE(held && heldAsked()) << "nothing asked for the held object";
        EXPECT_TRUE(waitedWithEvents) << "no event ran while the read waited for its answer";
        EXPECT_FALSE(menuOpened);
        StopModule();
    }
}

// A dialog is modal: the window's close while a dialog's opening read waits, in its first moment before the box and
// while the box shows, is refused without a word. The window, its views and its unit request stay and the module goes
// on; the read ends as it would have (its held answer let go, or the box's Stop), the dialog shows and the user closes
// it; then the window's close ends the module.
TEST_F(MainWindowTest, TheWindowsCloseWhileADialogOpensIsRefusedAndTakenOnceTheDialogHasClosed) {
    struct Case {
        const char* name;
        bool whileTheBoxShows;
    };
    for (const Case& c : {Case{"in the read's first moment, before its box", false}, Case{"while its box shows", true}}) {
        SCOPED_TRACE(c.name);
        StartSim(ScenarioLines("standalone-qsw2126p.scn"));
        StartModule();
        ASSERT_EQ(form->PanelFormList.size(), 1u);
        const std::weak_ptr<void> windowLife = form->LifeToken();
        const std::weak_ptr<void> viewLife = form->PanelFormList.front()->LifeToken();
        const testsupport::CloseEventsSeen closes(form->Widget());
        ASSERT_EQ(sim->Control(std::string("hold ") + TrunkEntry), "ok");
        const size_t logAtHold = sim->PduLog().size();
        const auto readAsked = [&] { return Asked(TrunkEntry, logAtHold) > 0; };
        bool closeAsked = false;
        bool boxAtClose = false;
        bool refused = false;
        bool readLetGo = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            const bool boxShows = ReadWaitForm && ReadWaitForm->Showing();
            if (!closeAsked) {
                if (!readAsked() || boxShows != c.whileTheBoxShows) return;
                closeAsked = true;
                boxAtClose = boxShows;
                // While the box shows, the title bar's close where a window manager runs. Before the box, the close
                // event at once: a window manager's round trip could bring it only after the box's moment.
                if (c.whileTheBoxShows)
                    testsupport::CloseByTitleBar(*form->Widget());
                else
                    testsupport::SendCloseEvent(*form->Widget());
                return;
            }
            if (readLetGo || closes.Count() == 0) return;
            // The close has reached the window.
            refused = !windowLife.expired() && !ui::Application::Instance().Terminated() && form->UnitRequest &&
                      form->PanelFormList.size() == 1u && !viewLife.expired();
            readLetGo = true;
            if (c.whileTheBoxShows && boxShows)
                testsupport::WindowClickAt(ReadWaitForm->StopButton->Widget(),
                                           QRectF(ReadWaitForm->StopButton->Widget()->rect()).center());
            else
                EXPECT_EQ(sim->Control("release"), "ok");
        });
        user.start(5);
        bool shown = false;
        std::string status;
        ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
            shown = dialog.Showing();
            auto* trunks = dynamic_cast<TPortTrunkForm*>(&dialog);
            ASSERT_NE(trunks, nullptr);
            status = trunks->StatusBar1->Panels()[0]->Text();
            EXPECT_TRUE(testsupport::UserClick(trunks->BT_Close));
        });
        ASSERT_TRUE(Pick("PortTrunk2"));
        user.stop();
        EXPECT_EQ(sim->Control("clear"), "ok");
        ASSERT_TRUE(closeAsked) << "the read ended before the close";
        EXPECT_EQ(boxAtClose, c.whileTheBoxShows);
        EXPECT_EQ(closes.Count(), 1) << "the close did not reach the window";
        EXPECT_TRUE(refused) << "the close was taken while the dialog opened";
        EXPECT_TRUE(shown) << "the dialog did not show after its read";
        EXPECT_THAT(status, ::testing::StartsWith(c.whileTheBoxShows ? "Get: Read stopped after 0 rows." : "Get: Ok!"));
        ExpectTheWindowStayedAndItsCloseIsTakenNow(windowLife);
        StopModule();
    }
}

// A command's read before its dialog (the STP version) counts as its dialog: the window's close while it waits for its
// answer is refused, the read goes on and the dialog shows; once its Close has closed it, the window's close is taken.
// Every command with a step before its dialog; one hidden in the menu by design no user can pick runs its command.
TEST_F(MainWindowTest, TheWindowsCloseDuringACommandsReadBeforeItsDialogIsRefusedAndTakenOnceTheDialogHasClosed) {
    const std::string stpVersion = "1.3.6.1.4.1.32473.12.15.1.2";
    int commands = 0;
    for (const MainMenuItem* item : AllMainMenuItems()) {
        const MenuCommand* command = item->HasCommand() ? FindMenuCommand(item->Handler) : nullptr;
        if (command == nullptr || command->Extras.Before == MainWindowStep::None) continue;
        SCOPED_TRACE(item->Name);
        ++commands;
        StartSim(ScenarioLines("standalone-qsw2126p.scn"));
        StartModule();
        ASSERT_EQ(form->PanelFormList.size(), 1u);
        const std::weak_ptr<void> windowLife = form->LifeToken();
        const testsupport::CloseEventsSeen closes(form->Widget());
        ASSERT_EQ(sim->Control("hold " + stpVersion), "ok");
        const size_t logAtHold = sim->PduLog().size();
        const auto readAsked = [&] { return Asked(stpVersion, logAtHold) > 0; };
        bool closeAsked = false;
        bool refused = false;
        bool readLetGo = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!closeAsked) {
                if (!readAsked()) return;
                closeAsked = true;
                testsupport::CloseByTitleBar(*form->Widget());
                return;
            }
            if (readLetGo || closes.Count() == 0) return;
            refused = !windowLife.expired() && !ui::Application::Instance().Terminated() && form->UnitRequest &&
                      form->PanelFormList.size() == 1u;
            readLetGo = true;
            EXPECT_EQ(sim->Control("release"), "ok");
        });
        user.start(5);
        bool shown = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
            shown = dialog.Showing();
            ui::Button* close = CloseButtonOf(dialog);
            ASSERT_NE(close, nullptr);
            EXPECT_TRUE(testsupport::UserClick(close));
        });
        ui::MenuItem* menuItem = form->FindMenuItem(item->Name);
        ASSERT_NE(menuItem, nullptr);
        if (UserCanPick(*menuItem))
            ASSERT_TRUE(Pick(item->Name));
        else
            menuItem->Click();
        ui::TestHooks::ClearModalDrivers();
        user.stop();
        EXPECT_EQ(sim->Control("clear"), "ok");
        ASSERT_TRUE(closeAsked) << "the read before the dialog was not asked";
        EXPECT_EQ(closes.Count(), 1) << "the close did not reach the window";
        EXPECT_TRUE(refused) << "the close was taken while the command read before its dialog";
        EXPECT_TRUE(shown) << "the dialog did not show after the read";
        ExpectTheWindowStayedAndItsCloseIsTakenNow(windowLife);
        StopModule();
    }
    EXPECT_EQ(commands, 2);
}

// The step after a dialog has closed (the 802.1X state read after its settings) is the window's own read: the
// window's close during it is taken at once, the views stop, and the module ends once the read is idle, with nothing
// more read.
TEST_F(MainWindowTest, ACloseDuringTheReadAfterADialogHasClosedIsTakenAndTheModuleEndsOnceTheReadIsIdle) {
    const std::string dot1xState = "1.0.8802.1.1.1.1.1.1";
    StartSim(ScenarioLines("standalone-qsw2126p.scn"));
    StartModule();
    ASSERT_EQ(form->PanelFormList.size(), 1u);
    size_t logAtHold = 0;
    ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
        auto* generic = dynamic_cast<TConfigForm*>(&dialog);
        EXPECT_TRUE(generic && RunUntil([&] { return !generic->Requests[0]->Busy; }));
        ASSERT_EQ(sim->Control("hold " + dot1xState), "ok");
        logAtHold = sim->PduLog().size();
        dialog.Close();
    });
    const testsupport::CloseEventsSeen closes(form->Widget());
    size_t logAtClose = 0;
    bool dialogOpenAtClose = true;
    bool takenWhileTheReadWaits = false;
    testsupport::OnceWhen user([&] { return logAtHold > 0 && Asked(dot1xState, logAtHold) > 0; },
                               [&] {
                                   dialogOpenAtClose = CommandDialogOpen();
                                   logAtClose = sim->PduLog().size();
                                   testsupport::CloseByTitleBar(*form->Widget());
                               });
    testsupport::OnceWhen answer([&] { return user.Done() && closes.Count() > 0; },
                                 [&] {
                                     takenWhileTheReadWaits = ui::Application::Instance().Terminated();
                                     EXPECT_EQ(sim->Control("release"), "ok");
                                 });
    ASSERT_TRUE(Pick("Configuration2"));
    ASSERT_TRUE(user.Done()) << "the state read after the dialog was not asked";
    EXPECT_TRUE(RunUntil([&] { return answer.Done(); })) << "the close did not reach the window";
    EXPECT_FALSE(dialogOpenAtClose);
    EXPECT_TRUE(takenWhileTheReadWaits) << "the close was not taken while the read waited";
    EXPECT_TRUE(ui::Application::Instance().Terminated());
    EXPECT_TRUE(form->PanelFormList.empty());
    testsupport::PumpEvents(300);
    const std::vector<std::string> log = sim->PduLog();
    for (size_t i = logAtClose; i < log.size(); ++i)
        EXPECT_NE(log[i].find(dot1xState), std::string::npos) << "read after the close: " << log[i];
}

// The window's own reads are no dialog: a close during Refresh Panel's walk of the unit table is taken, the walk sends
// nothing after the answer it waits for, and the module ends once the request is idle.
TEST_F(MainWindowTest, ACloseDuringTheWindowsOwnUnitTableWalkEndsTheModuleOnceTheRequestIsIdle) {
    StartSim(ScenarioLines("stack-3-units.scn"));
    StartModule();
    ASSERT_NE(form->UnitRequest, nullptr);
    ASSERT_EQ(sim->Control(std::string("hold ") + UnitEntry), "ok");
    const int readsBefore = UnitReads();
    int readsAtClose = -1;
    size_t logAtClose = 0;
    bool endingAtClose = true;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (readsAtClose >= 0 || !form->UnitRequest || !form->UnitRequest->Busy || UnitReads() == readsBefore) return;
        endingAtClose = ui::Application::Instance().Terminated();
        testsupport::SendCloseEvent(*form->Widget());  // the waiting form is modal: a window manager's would not pass
        readsAtClose = UnitReads();
        logAtClose = sim->PduLog().size();
        EXPECT_EQ(sim->Control("release"), "ok");
    });
    user.start(5);
    ASSERT_TRUE(Pick(ItemVisible("RefreshPanel1") ? "RefreshPanel1" : "RefreshPanel2"));
    user.stop();
    ASSERT_GE(readsAtClose, 0) << "the walk ended before the close";
    EXPECT_FALSE(endingAtClose);
    EXPECT_TRUE(ui::Application::Instance().Terminated());
    testsupport::PumpEvents(300);
    EXPECT_EQ(UnitReads(), readsAtClose) << "the walk went on after the close";
    EXPECT_TRUE(form->UnitRequest == nullptr || !form->UnitRequest->Busy);
    // Nothing else was read or built for a window that is closing.
    const std::vector<std::string> log = sim->PduLog();
    EXPECT_EQ(log.size(), logAtClose) << log.back();
    EXPECT_TRUE(form->PanelFormList.empty());
}

// A close event while the panel build waits for one of its reads, at start-up under "Initializing Panel" and on
// Refresh Panel: the module ends once the read is idle, with no view built (or none polling, for the view whose probe
// was read) and nothing more read. The held object's answers before the build's are let go at once; a unit walk at
// start-up is the build's when the window's first walk failed.
TEST_F(MainWindowTest, ACloseWhileThePanelBuildWaitsForItsReadEndsTheModuleWithNoViewAndNothingMoreRead) {
    struct Case {
        const char* name;
        std::string held;
        bool onRefresh;
        std::vector<std::string> controls;
    };
    const std::string walk = std::string(UnitEntry) + ".2";
    const std::string comboProbe = "1.3.6.1.4.1.32473.11.70.7.2.3.1.1";
    const Case cases[] = {
        {"the stacking mode at start-up", StackModeOid, false, {}},
        {"the stacking mode on Refresh Panel", StackModeOid, true, {}},
        {"the unit walk at start-up, the window's first walk failed", walk, false, {"error " + walk + " genErr 1"}},
        {"the first view's combo probe at start-up", comboProbe, false, {}},
        {"the first view's combo probe on Refresh Panel", comboProbe, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> controls = c.controls;
        controls.push_back("hold " + c.held);
        StartSim(ScenarioLines("stack-3-units.scn"), controls);
        const auto heldAsked = [&] { return Asked(c.held); };
        bool armed = !c.onRefresh;
        int answered = 0;
        size_t logAtClose = 0;
        std::string heldRead;  // the read the close waits for
        bool closed = false;
        bool endingAtClose = true;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (closed || heldAsked() == answered) return;
            if (!(armed && form && WaitingForm && WaitingForm->Showing())) {
                // Not the build's read: its answer goes, and the next one is held again.
                answered = heldAsked();
                EXPECT_EQ(sim->Control("release"), "ok");
                EXPECT_EQ(sim->Control("hold " + c.held), "ok");
                return;
            }
            closed = true;
            endingAtClose = ui::Application::Instance().Terminated();
            testsupport::SendCloseEvent(*form->Widget());  // the waiting form is modal: a window manager's would not pass
            const std::vector<std::string> log = sim->PduLog();
            logAtClose = log.size();
            heldRead = *std::find_if(log.rbegin(), log.rend(),
                                     [&](const std::string& line) { return line.find(c.held) != std::string::npos; });
            EXPECT_EQ(sim->Control("release"), "ok");
        });
        StartModule([&] { watch.start(5); });
        if (c.onRefresh) {
            ASSERT_EQ(form->PanelFormList.size(), 2u);
            armed = true;
            ASSERT_TRUE(Pick("RefreshPanel2"));
        }
        EXPECT_TRUE(RunUntil([&] { return closed && ui::Application::Instance().Terminated(); }))
            << "closed " << closed;
        watch.stop();
        ASSERT_TRUE(closed) << "the build's read ended before the close";
        EXPECT_FALSE(endingAtClose);
        testsupport::PumpEvents(300);
        // Nothing was read after the held read (its own retry may go), and no view polls for a window that is closing.
        const std::vector<std::string> log = sim->PduLog();
        for (size_t i = logAtClose; i < log.size(); ++i) EXPECT_EQ(log[i], heldRead) << "read after the close";
        for (const TPanelForm* view : form->PanelFormList) EXPECT_FALSE(view->StartsRequests());
        if (c.held != comboProbe) {
            EXPECT_TRUE(form->PanelFormList.empty());
        }
        EXPECT_TRUE(form->UnitRequest == nullptr || !form->UnitRequest->Busy);
        StopModule();
    }
}

// The steps the RMON and 802.1X settings dialogs run when they close read the switch again and set their items.
TEST_F(MainWindowTest, MenuItemsFollowTheSwitchsStatesWhenTheyAreReadAgain) {
    StartSim(ScenarioLines("standalone-qsw2126p.scn"));
    StartModule();
    const char* const rmonItems[] = {"Statistics1", "History1", "AlarmEvent1"};
    const std::string rmonState = "set-rw 1.3.6.1.4.1.32473.11.70.7.2.1.2.4.0 int ";
    const std::string dot1xState = "set-rw 1.0.8802.1.1.1.1.1.1.0 int ";
    for (const char* item : rmonItems) ASSERT_TRUE(ItemEnabled(item)) << item;
    ASSERT_FALSE(ItemEnabled("Auth1"));

    ASSERT_EQ(sim->Control(rmonState + "2"), "ok");
    ASSERT_EQ(sim->Control(dot1xState + "1"), "ok");
    form->RunMainWindowStep(MainWindowStep::RmonSettingFormClose);
    form->RunMainWindowStep(MainWindowStep::Update8021xMenus);
    EXPECT_EQ(form->ST_RmonState->Caption(), "disabled");
    for (const char* item : rmonItems) EXPECT_FALSE(ItemEnabled(item)) << item;
    EXPECT_TRUE(ItemEnabled("Auth1"));

    ASSERT_EQ(sim->Control(rmonState + "3"), "ok");
    ASSERT_EQ(sim->Control(dot1xState + "2"), "ok");
    form->RunMainWindowStep(MainWindowStep::RmonSettingFormClose);
    form->RunMainWindowStep(MainWindowStep::Update8021xMenus);
    for (const char* item : rmonItems) EXPECT_TRUE(ItemEnabled(item)) << item;
    EXPECT_FALSE(ItemEnabled("Auth1"));

    // Stacking switched on: the unit items show. An error answer leaves the last mode read, so the items stay.
    ASSERT_EQ(sim->Control("set-rw 1.3.6.1.4.1.32473.12.11.1.2.0 int 1"), "ok");
    form->UpdateStackMenus();
    EXPECT_TRUE(ItemVisible("Unitinformation1") && ItemVisible("UnitTable1"));
    ASSERT_EQ(sim->Control("error 1.3.6.1.4.1.32473.12.11.1.2 genErr 1"), "ok");
    form->UpdateStackMenus();
    EXPECT_EQ(form->ST_StackMode->Caption(), "enabled");
    EXPECT_TRUE(ItemVisible("Unitinformation1") && ItemVisible("UnitTable1"));
}

// The menus make their items when the user first opens them: the states the start-up read for the switch (RMON on,
// 802.1X off, no stacking) show on those items, and a command picked from a menu opened the first time runs.
TEST_F(MainWindowTest, MenusOpenedTheFirstTimeShowTheStatesTheStartUpGaveTheirItems) {
    StartSim(ScenarioLines("standalone-qsw2126p.scn"));
    StartModule();
    struct Case {
        const char* Menu;     // in the bar
        const char* Item;     // in its menu
        const char* SubItem;  // in the item's own menu, or null
        bool Visible;
        bool Enabled;
    };
    const Case cases[] = {
        {"RMON", "Global Settings", nullptr, true, true},
        {"RMON", "Statistics", nullptr, true, true},
        {"RMON", "Alarm/Event", nullptr, true, true},
        {"Security", "Authentication Mode Settings", nullptr, true, false},
        {"Configuration", "Equipment Management", "Unit Information", false, true},
        {"Configuration", "Equipment Management", "Unit Table", false, true},
        {"Configuration", "Equipment Management", "Power Table", true, true},
        {"SNMP v3", nullptr, nullptr, true, false},  // the device speaks SNMPv1
    };
    QMenuBar* bar = form->MainMenu1->MenuBar();
    const auto actionNamed = [](const QList<QAction*>& actions, const char* text) -> QAction* {
        for (QAction* action : actions)
            if (action->text() == text) return action;
        return nullptr;
    };
    // Opens the bar's menu as the user does, with a click on its title.
    const auto openMenu = [&](const char* title) -> QMenu* {
        QAction* top = actionNamed(bar->actions(), title);
        if (!top || !top->menu()) return nullptr;
        testsupport::LeftClickAt(bar, QRectF(bar->actionGeometry(top)).center());
        return top->menu()->isVisible() ? top->menu() : nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Menu) + " > " + (c.Item ? c.Item : "") + " > " + (c.SubItem ? c.SubItem : ""));
        QAction* action = actionNamed(bar->actions(), c.Menu);
        ASSERT_NE(action, nullptr);
        QMenu* shown = nullptr;
        if (c.Item) {
            shown = openMenu(c.Menu);
            ASSERT_NE(shown, nullptr);
            action = actionNamed(shown->actions(), c.Item);
            ASSERT_NE(action, nullptr);
        }
        if (c.SubItem) {
            QMenu* nested = action->menu();
            ASSERT_NE(nested, nullptr);
            shown->setActiveAction(action);
            QTest::keyClick(shown, Qt::Key_Right);
            ASSERT_TRUE(nested->isVisible());
            action = actionNamed(nested->actions(), c.SubItem);
            ASSERT_NE(action, nullptr);
            nested->hide();
        }
        EXPECT_EQ(action->isVisible(), c.Visible);
        EXPECT_EQ(action->isEnabled(), c.Enabled && c.Visible);  // Qt disables a hidden action
        if (shown) shown->hide();
    }

    // RMON's global settings, picked in the menu with the Return key: its dialog opens.
    std::string caption;
    ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
        caption = dialog.Caption();
        dialog.Close();
    });
    QMenu* rmon = openMenu("RMON");
    ASSERT_NE(rmon, nullptr);
    QAction* settings = actionNamed(rmon->actions(), "Global Settings");
    ASSERT_NE(settings, nullptr);
    rmon->setActiveAction(settings);
    QTest::keyClick(rmon, Qt::Key_Return);
    EXPECT_TRUE(RunUntil([&] { return !caption.empty(); })) << "no dialog";
    EXPECT_EQ(caption.rfind("RMON Global Settings", 0), 0u) << caption;
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().Text;
}

TEST_F(MainWindowTest, ClosingDuringAPollStopsEveryViewBeforeItIsFreed) {
    StartSim(ScenarioLines("stack-3-units.scn"));
    StartModule();
    ASSERT_EQ(form->PanelFormList.size(), 2u);
    std::vector<std::weak_ptr<void>> lives;
    for (TPanelForm* view : form->PanelFormList) lives.push_back(view->LifeToken());

    // Hold the LED replies so that a poll is under way when the window closes.
    ASSERT_EQ(sim->Control(std::string("hold ") + UnitEntry + ".5 1500"), "ok");
    ASSERT_TRUE(RunUntil([&] {
        for (TPanelForm* view : form->PanelFormList)
            if (view->LedRequest && view->LedRequest->Busy) return true;
        return false;
    }));
    form->Close();
    EXPECT_TRUE(form->PanelFormList.empty());
    EXPECT_TRUE(form->PortButtonList().empty());
    EXPECT_EQ(form->UnitRequest, nullptr);
    for (const std::weak_ptr<void>& life : lives) EXPECT_TRUE(life.expired());
    // The held answers arrive into nothing; the window's own status line is left alone.
    const std::string status = Status();
    ASSERT_EQ(sim->Control("release"), "ok");
    testsupport::PumpEvents(500);
    EXPECT_EQ(Status(), status);
}

// The window's close while a view's LED read waits for an answer that never comes: the close waits for that read's
// tries, and meanwhile no view starts a request (the PoE view's mode read and the other views' LED polls included),
// nor does what the user does then: a click on the PoE toggle, on a port button of the view still waiting, or the
// close again. Only the awaited read's retry goes out, and the module ends once the read is idle. The rows where the
// user acts wait for shorter tries: what they show does not depend on the timers ticking meanwhile.
TEST_F(MainWindowTest, ACloseWhileALedReadWaitsStartsNoRequestAndEndsTheModuleOnceTheReadIsIdle) {
    enum class During { Nothing, PoeToggleClick, PortClickAndCloseAgain, MenuClick };
    struct Case {
        const char* Scenario;
        size_t Views;
        std::string HeldLed;  // the LED variable of the view whose read waits
        size_t WaitingView;   // that view's place in the window
        During User;          // what the user does while the close waits
        int Timeout;          // of each try of the held read, in hundredths of a second
    };
    const std::string unitLed = std::string(UnitEntry) + ".5.";
    const Case cases[] = {
        {"standalone-qsw2126p.scn", 1, DeviceLedOid, 0, During::PoeToggleClick, 100},
        // The PoE view is closed and freed first: the second view waits alone.
        {"stack-3-units.scn", 2, unitLed + "2", 1, During::PortClickAndCloseAgain, 100},
        {"standalone-qsw2126p.scn", 1, DeviceLedOid, 0, During::Nothing, 300},
        {"stack-3-units.scn", 2, unitLed + "1", 0, During::Nothing, 300},
        // The closing window takes no click: no command starts over it.
        {"stack-3-units.scn", 2, unitLed + "1", 0, During::MenuClick, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Scenario) + ", " + c.HeldLed + ", user " + std::to_string(static_cast<int>(c.User)));
        StartSim(ScenarioLines(c.Scenario));
        StartModule();
        const std::vector<TPanelForm*> views = form->PanelFormList;
        ASSERT_EQ(views.size(), c.Views);
        auto* poe = dynamic_cast<TPanelQSW2126PForm*>(views[0]);
        ASSERT_NE(poe, nullptr);
        ASSERT_TRUE(poe->Timer1->Enabled());
        TPanelForm* waiting = views[c.WaitingView];
        waiting->LedRequest->Request.Timeout = c.Timeout;
        const std::weak_ptr<void> firstView = views[0]->LifeToken();

        // The close comes once the held read is out and nothing else of the module waits for an answer.
        ASSERT_EQ(sim->Control("hold " + c.HeldLed), "ok");
        const size_t held = sim->PduLog().size();
        std::string heldRead;  // the read whose answer is held, as logged
        const auto heldReadOut = [&] {
            const std::vector<std::string> log = sim->PduLog();
            const auto read =
                std::find_if(log.begin() + static_cast<std::ptrdiff_t>(held), log.end(),
                             [&](const std::string& line) { return line.find(c.HeldLed + "=") != std::string::npos; });
            if (read != log.end()) heldRead = *read;
            return waiting->LedRequest->Busy && !heldRead.empty();
        };
        const auto restIdle = [&] {
            for (TPanelForm* view : views)
                if (view != waiting && view->LedRequest->Busy) return false;
            return !poe->PoeModeRequest->Busy;
        };
        ASSERT_TRUE(RunUntil([&] { return heldReadOut() && restIdle(); }));

        bool endedWhileWaiting = true;
        bool menuOpened = false;
        const auto userStep = [&] {
            endedWhileWaiting = ui::Application::Instance().Terminated();
            switch (c.User) {
            case During::Nothing: break;
            case During::PoeToggleClick: EXPECT_TRUE(testsupport::UserClick(poe->Image3)); break;
            case During::PortClickAndCloseAgain:
                EXPECT_TRUE(testsupport::UserClick(waiting->PortButton(1)));
                testsupport::SendCloseEvent(*form->Widget());
                break;
            case During::MenuClick: menuOpened = MenuOpensOnClick(); break;
            }
        };
        bool closing = false;  // while the close waits
        testsupport::OnceWhen user([&] { return closing && firstView.expired() == (c.WaitingView > 0); }, userStep);
        const size_t atClose = sim->PduLog().size();
        closing = true;
        testsupport::SendCloseEvent(*form->Widget());
        closing = false;
        EXPECT_TRUE(user.Done());
        EXPECT_FALSE(menuOpened) << "the closing window took a click on its menu";
        EXPECT_FALSE(endedWhileWaiting);
        EXPECT_TRUE(ui::Application::Instance().Terminated());
        EXPECT_TRUE(form->PanelFormList.empty());
        EXPECT_TRUE(firstView.expired());
        testsupport::PumpEvents(300);  // nothing is due later either
        const std::vector<std::string> log = sim->PduLog();
        const std::vector<std::string> after(log.begin() + static_cast<std::ptrdiff_t>(atClose), log.end());
        // The same request again (its retry), and nothing else.
        EXPECT_THAT(after, ::testing::ElementsAre(heldRead));
        StopModule();
    }
}

TEST_F(MainWindowTest, SwitchThatDoesNotAnswerStillGetsItsViewAndATimeOutLine) {
    std::vector<std::string> lines = ScenarioLines("standalone-qsw2126p.scn");
    StartSim(lines);
    ASSERT_EQ(sim->Control("drop 1 1000000"), "ok");
    StartModule();

    // The stacking mode could not be read: the label keeps its design text, so the device counts as not stacked.
    EXPECT_EQ(form->ST_StackMode->Caption(), "ST_StackMode");
    EXPECT_EQ(StackUnitCount, 0);
    ASSERT_EQ(form->PanelFormList.size(), 1u);
    EXPECT_NE(dynamic_cast<TPanelQSW2126PForm*>(form->PanelFormList[0]), nullptr);
    EXPECT_EQ(form->PortButtonList().size(), 28u);
    // Device-state texts unread: the menus keep their design states.
    EXPECT_TRUE(ItemVisible("UnitTable1"));
    EXPECT_FALSE(ItemVisible("Unitinformation1"));
    EXPECT_TRUE(ItemEnabled("Statistics1"));
    EXPECT_TRUE(ItemEnabled("Auth1"));
    EXPECT_TRUE(boxes.Calls().empty());
    ASSERT_TRUE(RunUntil([&] { return Status().find("Led Status") != std::string::npos; }, 30)) << Status();
    EXPECT_NE(Status().find("timed out"), std::string::npos) << Status();
    SaveScreenshot(*form, "mainwindow-no-answer.png");
}

TEST_F(MainWindowTest, FiveUnitsGetTheScrollArrangement) {
    std::vector<std::string> lines = ScenarioLines("stack-3-units.scn");
    for (const std::string& directive : AddUnitThree()) lines.push_back(directive);
    const std::string entry = UnitEntry;
    for (int unit : {4, 5})
        for (const std::string& directive :
             {".3." + std::to_string(unit) + " int " + std::to_string((unit - 1) * 64 + 1),
              ".4." + std::to_string(unit) + " int 26", ".9." + std::to_string(unit) + " str QSW-2126",
              ".15." + std::to_string(unit) + " int 1"})
            lines.push_back("set " + entry + directive);
    StartSim(lines);
    StartModule();
    EXPECT_EQ(form->PanelCount, 5);
    EXPECT_EQ(form->PanelFormList.size(), 5u);
    EXPECT_EQ(form->Top(), 20);
    EXPECT_EQ(form->Height(), 500);
    EXPECT_TRUE(form->ScrollBox1->AutoScroll());
}

}  // namespace
