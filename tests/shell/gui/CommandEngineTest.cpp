/*
 * Tests the menu command engine and the main window that drives it. It covers building a host
 * tool's command line, running each menu command by its kind, and the main window's menu
 * behaviour. The EngineTest fixture replaces the process launcher and the generic dialog runner
 * with recorders, so commands run without starting programs or showing generic dialogs. Its
 * TearDown clears those hooks and restores the global SNMP version and program arguments.
 * RegisteredDialogProbe swaps the registered dedicated dialogs and dialog functions for recorders
 * until it is destroyed. MainWindowCommandTest builds the real main form on that fixture and picks
 * menu items as a user would.
 */
#include "AboutUnit.h"
#include "Application.h"
#include "Catalog.h"
#include "CommandEngine.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "HostTools.h"
#include "Image.h"
#include "MainMenuData.h"
#include "MainUnit.h"
#include "MenuProfile.h"
#include "MenuStates.h"
#include "Menus.h"
#include "MessageTablesGuard.h"
#include "ModuleWorkspace.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPSession.h"
#include "Program.h"
#include "SnmpdAgent.h"
#include "StdCtrls.h"
#include "TestHooks.h"
#include "UserInput.h"
#include "WindowManagerClose.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// A key pressed and released on a control, as the keyboard delivers it.
void PressKey(ui::Control& control, int key, Qt::KeyboardModifiers modifiers) {
    // QApplication::sendEvent delivers synchronously, so the control has handled both the press
    // and the release by the time PressKey returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control.Widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(control.Widget(), &release);
}

// The values hold spaces and slashes, and the write community even holds " /W ", so a wrongly
// split value would show up as extra or broken arguments. The context name is empty on purpose.
DeviceSettingTextList Texts(const std::string& version) {
    DeviceSettingTextList texts;
    texts[dsAddress] = "10.0.0.1";
    texts[dsReadCommunity] = "my public";
    texts[dsWriteCommunity] = "a/b /W c";
    texts[dsAgentPort] = "161";
    texts[dsVersion] = version;
    texts[dsSecurityName] = "admin user";
    texts[dsAuthPassword] = "auth pass";
    texts[dsPrivPassword] = "priv/pass";
    texts[dsAuthProtocol] = "2";
    texts[dsPrivProtocol] = "2";
    texts[dsContextEngineID] = "engine";
    texts[dsSecurityLevel] = "3";
    texts[dsContextName] = "";
    texts[dsSecurityModel] = "3";
    return texts;
}

// Expected v3 arguments in their required order. No "/R" or "/W" appears, and the empty context
// name still yields a bare "/c".
const std::vector<std::string> V3Arguments = {"/I10.0.0.1", "/t161",         "/v3",         "/dengine",
                                              "/m3",        "/nadmin user",  "/l3",         "/a2",
                                              "/p2",        "/Aauth pass",   "/Ppriv/pass", "/c"};

// The effective version, not the settings text, picks the form. Text "" with effective 0 gives the
// community form, while text "" with effective 3 still gives the full v3 form.
TEST(HostToolCommand, ValuesStayOneArgumentEachAndTheV3FormFollowsTheEffectiveVersion) {
    struct Case {
        const char* name;
        std::string versionText;
        uint8_t effectiveVersion;
        std::vector<std::string> arguments;  // before the page option
    };
    const Case cases[] = {
        {"v2c", "1", 1, {"/I10.0.0.1", "/Rmy public", "/Wa/b /W c"}},
        {"v1 without a settings file", "", 0, {"/I10.0.0.1", "/Rmy public", "/Wa/b /W c"}},
        {"v3 from the settings file", "3", 3, V3Arguments},
        {"v3 from the command line only", "", 3, V3Arguments},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case passes the same page option, and the loop expects it appended after the
        // case's own arguments.
        const ToolCommand command = BuildMibBrowserCommand("/TMIB_Info", Texts(c.versionText), c.effectiveVersion);
        EXPECT_EQ(command.Program, "MIB");
        std::vector<std::string> expected = c.arguments;
        expected.push_back("/TMIB_Info");
        EXPECT_EQ(command.Arguments, expected);
    }
}

// The program is the page option's text after "/T" up to the first underscore: "/TRmon_AlarmEvent"
// gives "Rmon" and "/TIFMib_LastChangeTable" gives "IFMib".
TEST(HostToolCommand, ThePageOptionNamesTheProgramAndIsTheLastArgument) {
    const ToolCommand command = BuildMibBrowserCommand("/TRmon_AlarmEvent", Texts("1"), 1);
    EXPECT_EQ(command.Program, "Rmon");
    EXPECT_EQ(command.Arguments.back(), "/TRmon_AlarmEvent");
    EXPECT_EQ(BuildMibBrowserCommand("/TIFMib_LastChangeTable", Texts("1"), 1).Program, "IFMib");
}

// With executable false the file gets only owner read and write, so it exists but cannot be run.
void WriteExecutable(const std::string& path, bool executable = true) {
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// The empty first entry finds nothing, and MIB, present in both directories, comes from host
// because host is searched first. Rmon exists only in module. Bridge cannot be run and IFMib is a
// directory, so each falls back to its bare name, as does any tool searched with no directories at
// all.
TEST(HostToolCommand, TheProgramIsTakenFromTheFirstDirectoryThatHoldsIt) {
    testsupport::TempDir dirs;
    for (const char* dir : {"host", "module"}) fs::create_directories(dirs.File(dir));
    WriteExecutable(dirs.File("host/MIB"));
    WriteExecutable(dirs.File("module/MIB"));
    WriteExecutable(dirs.File("module/Rmon"));
    WriteExecutable(dirs.File("host/Bridge"), false);
    fs::create_directories(dirs.File("host/IFMib"));  // a directory is no program
    const std::vector<std::string> directories = {"", dirs.File("host"), dirs.File("module")};
    struct Case {
        const char* tool;
        std::string program;
    };
    const Case cases[] = {
        {"MIB", dirs.File("host/MIB")},
        {"Rmon", dirs.File("module/Rmon")},
        {"Bridge", "Bridge"},
        {"IFMib", "IFMib"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindToolProgram(c.tool, directories), c.program) << c.tool;
    EXPECT_EQ(FindToolProgram("MIB", {}), "MIB");
}

// Records what the engine starts and shows, and restores every hook afterwards.
class EngineTest : public ::testing::Test {
protected:
    // Temporary directory used as the commands' module directory. It holds no help file, which the
    // Help command relies on.
    ModuleWorkspace work;
    ui::MessageBoxRecorder boxes;
    MessageTablesGuard messageTables;
    // Every ToolCommand the launcher hook receives, in order.
    std::vector<ToolCommand> launched;
    std::vector<GenericDialogRequest> dialogs;
    std::vector<std::string> dialogCaptions;
    std::vector<MainWindowStep> steps;
    int refreshes = 0;
    int abouts = 0;
    DeviceSettingTextList texts = Texts("1");
    // Captured when the fixture is built, before any test changes the global, so TearDown can put
    // it back.
    uint8_t savedVersion = DefaultSNMPSecurity.Version;
    // argc_ and argv_ are members because QApplication keeps references to them, so they must
    // outlive app_.
    int argc_ = 1;
    char name_[16] = "qsw2126p-mgr";
    char* argv_[2] = {name_, nullptr};
    // Held in an optional so the application is built in SetUp and destroyed in TearDown, before
    // the other members.
    std::optional<ui::Application> app_;

    void SetUp() override {
        app_.emplace(argc_, argv_);
        app_->SetTitle(ApplicationTitle);
        ui::TestHooks::SetPixelsPerInch(96);
        // The recording launcher reports success without starting anything.
        SetProcessLauncher([this](const ToolCommand& command) {
            launched.push_back(command);
            return true;
        });
        SetGenericDialogRunner([this](const GenericDialogRequest& request) {
            dialogs.push_back(request);
            dialogCaptions.push_back(request.Caption);
        });
    }
    // The hooks are cleared first because their lambdas capture this fixture, so a later test must
    // not write into these destroyed vectors. The application goes last.
    void TearDown() override {
        SetProcessLauncher({});
        SetGenericDialogRunner({});
        DefaultSNMPSecurity.Version = savedVersion;
        ui::TestHooks::SetPixelsPerInch(0);
        SetProgramArguments({});
        app_.reset();
    }

    // SettingTexts points at the fixture's texts member and the callbacks capture this, so a
    // context must not outlive the fixture.
    CommandContext Context() {
        CommandContext context;
        context.DeviceAddress = "10.0.0.1";
        context.SettingTexts = &texts;
        context.ModuleDirectory = work.Path();
        context.RefreshPanel = [this] { ++refreshes; };
        context.RunStep = [this](MainWindowStep step) { steps.push_back(step); };
        context.About = [this] { ++abouts; };
        return context;
    }
};

// Throws on an unknown handler, so a test fails clearly instead of dereferencing null.
const MenuCommand& Command(const char* handler) {
    const MenuCommand* command = FindMenuCommand(handler);
    if (command == nullptr) throw std::runtime_error(std::string("no command ") + handler);
    return *command;
}

// The four kinds that go through the generic dialog runner, the same group the first switch case
// in EveryRowRunsByItsKind checks.
bool OpensGenericDialog(CommandKind kind) {
    return kind == CommandKind::ScalarsEditor || kind == CommandKind::TableList ||
           kind == CommandKind::TableListAddDelete || kind == CommandKind::Tabbed;
}

// While it lives every registered dedicated dialog is replaced by a form that records its class and closes at once,
// and every registered dialog function by one that records its name; the registered entries come back afterwards.
class RegisteredDialogProbe {
public:
    // A dialog function that is not registered, or that was already saved, is skipped. Several
    // rows may share one function, and saving it twice would store the recorder as the entry to
    // restore.
    RegisteredDialogProbe() {
        for (const MenuCommand& command : AllMenuCommands()) {
            if (command.Kind == CommandKind::DialogFunction) {
                const DialogFunction* function = FindDialogFunction(command.Function);
                if (!function || savedFunctions_.count(command.Function)) continue;
                savedFunctions_[command.Function] = *function;
                RegisterDialogFunction(command.Function, [this, name = std::string(command.Function)](
                                                             const std::string&, float) { called.push_back(name); });
                continue;
            }
            // Only DedicatedDialog rows with a registered entry are replaced, so Registered later
            // tells whether a row's area registered its form.
            const DedicatedDialogEntry* entry = FindDedicatedDialog(command.FormClass);
            if (command.Kind != CommandKind::DedicatedDialog || !entry || saved_.count(command.FormClass)) continue;
            saved_[command.FormClass] = *entry;
            const DedicatedFormClass* formClass = command.FormClass;
            // The replacement form is owned by the engine's owner. The queued handler closes it as
            // soon as it is shown modally, so running the command returns at once.
            RegisterDedicatedDialog(formClass, [this, formClass](ui::Component* owner, const std::string&) {
                opened.push_back(formClass);
                auto* form = new ui::Form(owner);
                ui::TestHooks::RunInNextModal([](ui::Form& shown) { shown.Close(); });
                return form;
            });
        }
    }
    // Each saved entry is registered again with both its Create and Publish parts, undoing the
    // constructor's swaps.
    ~RegisteredDialogProbe() {
        for (const auto& [formClass, entry] : saved_) RegisterDedicatedDialog(formClass, entry.Create, entry.Publish);
        for (const auto& [name, function] : savedFunctions_) RegisterDialogFunction(name, function);
    }
    // Copying is deleted because the registered lambdas capture this.
    RegisteredDialogProbe(const RegisteredDialogProbe&) = delete;
    RegisteredDialogProbe& operator=(const RegisteredDialogProbe&) = delete;

    bool Registered(const DedicatedFormClass* formClass) const { return saved_.count(formClass) != 0; }
    bool Registered(const std::string& function) const { return savedFunctions_.count(function) != 0; }
    std::vector<const DedicatedFormClass*> opened;
    std::vector<std::string> called;

private:
    std::map<const DedicatedFormClass*, DedicatedDialogEntry> saved_;
    std::map<std::string, DialogFunction> savedFunctions_;
};

// Every row runs by its kind; each dedicated dialog and dialog function is registered by its area and opens.
TEST_F(EngineTest, EveryRowRunsByItsKind) {
    std::map<CommandKind, int> counted;
    const CommandContext context = Context();
    // The areas are registered before the probe is built, since the probe only replaces entries it
    // can find.
    RegisterDialogAreas();
    RegisteredDialogProbe registered;
    for (const MenuCommand& command : AllMenuCommands()) {
        SCOPED_TRACE(command.Handler);
        ++counted[command.Kind];
        // These counts are taken before each command runs, so every check looks only at what that
        // one command added.
        const size_t dialogsBefore = dialogs.size();
        const size_t launchedBefore = launched.size();
        const size_t boxesBefore = boxes.Calls().size();
        RunMenuCommand(command, context);
        switch (command.Kind) {
        case CommandKind::ScalarsEditor:
        case CommandKind::TableList:
        case CommandKind::TableListAddDelete:
        case CommandKind::Tabbed:
            ASSERT_EQ(dialogs.size(), dialogsBefore + 1);
            EXPECT_EQ(dialogs.back().Command, &command);
            // The expected caption is the title, then the row's own separator, then the device
            // address from Context().
            EXPECT_EQ(dialogCaptions.back(),
                      std::string(command.Title) + command.Extras.CaptionSeparator + "10.0.0.1");
            if (command.Kind == CommandKind::Tabbed) {
                EXPECT_FALSE(command.Pages.empty());
                for (const CommandPage& page : command.Pages) EXPECT_NE(FindCatalogTable(page.Table.Label()), nullptr);
            } else {
                EXPECT_NE(FindCatalogTable(command.Table.Label()), nullptr);
            }
            // A row-status column (index zero or more) is set exactly on the add/delete table
            // rows.
            EXPECT_EQ(command.Kind == CommandKind::TableListAddDelete, command.Extras.RowStatusColumn >= 0);
            break;
        case CommandKind::HostTool:
            ASSERT_EQ(launched.size(), launchedBefore + 1);
            EXPECT_EQ(launched.back().Arguments.back(), command.PageOption);
            break;
        case CommandKind::DedicatedDialog:
            ASSERT_TRUE(registered.Registered(command.FormClass));
            ASSERT_FALSE(registered.opened.empty());
            EXPECT_EQ(registered.opened.back(), command.FormClass);
            // A registered dedicated dialog or function opens without any message box, so a box
            // here would mean the lookup failed.
            EXPECT_EQ(boxes.Calls().size(), boxesBefore);
            break;
        case CommandKind::DialogFunction:
            ASSERT_TRUE(registered.Registered(command.Function));
            ASSERT_FALSE(registered.called.empty());
            EXPECT_EQ(registered.called.back(), command.Function);
            EXPECT_EQ(boxes.Calls().size(), boxesBefore);
            break;
        case CommandKind::NoAction:
        case CommandKind::PortRowEditor:
            EXPECT_EQ(dialogs.size(), dialogsBefore);
            EXPECT_EQ(boxes.Calls().size(), boxesBefore);
            EXPECT_EQ(launched.size(), launchedBefore);
            break;
        case CommandKind::Special:
            // The workspace has no help file, so Help shows exactly one box naming the full path
            // it looked for.
            if (command.Special == SpecialCommand::Help) {  // the help file is not there
                ASSERT_EQ(boxes.Calls().size(), boxesBefore + 1);
                EXPECT_EQ(boxes.Calls().back().Text, "Cannot find the help file " + work.File(HelpFileName) + ".");
            }
            break;
        }
    }
    for (const MenuCommand& command : PortPopupCommands()) {
        ++counted[command.Kind];
        // Port popup rows run with the port hint "3.1", and their kinds are counted together with
        // the main rows.
        RunPortRowCommand(command, "3.1", context);
    }
    const std::map<CommandKind, int> expected = {
        {CommandKind::ScalarsEditor, 105}, {CommandKind::TableList, 153},      {CommandKind::TableListAddDelete, 71},
        {CommandKind::Tabbed, 6},          {CommandKind::PortRowEditor, 2},    {CommandKind::DedicatedDialog, 94},
        {CommandKind::DialogFunction, 4},  {CommandKind::HostTool, 18},        {CommandKind::NoAction, 32},
        {CommandKind::Special, 4},
    };
    EXPECT_EQ(counted, expected);
    // The main loop expects its PortRowEditor rows to open no dialog, so the two extra dialogs
    // beyond the four generic kinds come from the port popup loop.
    EXPECT_EQ(dialogs.size(), 105u + 153 + 71 + 6 + 2);
    EXPECT_EQ(launched.size(), 18u);
    EXPECT_EQ(refreshes, 2);  // Refresh Panel sits in two places
    EXPECT_EQ(abouts, 1);
    // No command may leave the global SNMP version changed.
    EXPECT_EQ(DefaultSNMPSecurity.Version, savedVersion);
}

// Each case gives the version before the command, the version the dialog must see, and whether the
// dialog throws.
TEST_F(EngineTest, V2cAtLeastHoldsForTheDialogAndIsRestoredOnEveryPath) {
    const MenuCommand& command = Command("IFXTable1Click");
    ASSERT_TRUE(command.Extras.V2cAtLeast);
    struct Case {
        uint8_t before;
        uint8_t during;
        bool throws;
    };
    // Version 0 is raised to 1 only while the dialog runs, 1 stays 1, and 3 is never lowered. In
    // every case, the thrown one included, the version goes back to its earlier value and the
    // exception still reaches the caller.
    for (const Case c : {Case{0, 1, false}, Case{0, 1, true}, Case{1, 1, false}, Case{3, 3, true}}) {
        SCOPED_TRACE(int(c.before));
        DefaultSNMPSecurity.Version = c.before;
        std::optional<uint8_t> seen;
        SetGenericDialogRunner([&](const GenericDialogRequest&) {
            seen = DefaultSNMPSecurity.Version;
            if (c.throws) throw std::runtime_error("dialog failed");
        });
        if (c.throws) {
            EXPECT_THROW(RunMenuCommand(command, Context()), std::runtime_error);
        } else {
            RunMenuCommand(command, Context());
        }
        EXPECT_EQ(seen, c.during);
        EXPECT_EQ(DefaultSNMPSecurity.Version, c.before);
    }
    // A command without the extra leaves SNMPv1 alone.
    DefaultSNMPSecurity.Version = 0;
    std::optional<uint8_t> seen;
    SetGenericDialogRunner([&](const GenericDialogRequest&) { seen = DefaultSNMPSecurity.Version; });
    RunMenuCommand(Command("PortInformation1Click"), Context());
    EXPECT_EQ(seen, 0);
}

// The probe's dedicated dialogs do not record steps, so the "Before" step is checked at opening
// only for the generic kinds. The full order, Before then AfterClose, is checked for every row
// that has a step.
TEST_F(EngineTest, MainWindowStepsRunAroundTheDialog) {
    RegisterDialogAreas();
    RegisteredDialogProbe registered;  // each dedicated dialog opens and closes at once
    for (const MenuCommand& command : AllMenuCommands()) {
        if (command.Extras.AfterClose == MainWindowStep::None && command.Extras.Before == MainWindowStep::None)
            continue;
        SCOPED_TRACE(command.Handler);
        steps.clear();
        std::vector<MainWindowStep> stepsWhenOpened;
        SetGenericDialogRunner([&](const GenericDialogRequest&) { stepsWhenOpened = steps; });
        RunMenuCommand(command, Context());
        std::vector<MainWindowStep> expected;
        if (command.Extras.Before != MainWindowStep::None) expected.push_back(command.Extras.Before);
        if (OpensGenericDialog(command.Kind)) {
            EXPECT_EQ(stepsWhenOpened, expected);
        }
        if (command.Extras.AfterClose != MainWindowStep::None) expected.push_back(command.Extras.AfterClose);
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(EngineTest, PortRowEditorIsCaptionedWithThePortForCopperAndFibreOnly) {
    const MenuCommand& command = PortPopupCommands()[0];
    const CommandContext context = Context();
    // Hints "7.1" and "12.2" caption with their port number, "7" and "12". Hints "7.3", "7" and ""
    // give an empty caption, yet each run still records a dialog. The first dialog keeps the hint
    // as it was given.
    for (const char* hint : {"7.1", "12.2", "7.3", "7", ""}) RunPortRowCommand(command, hint, context);
    const std::string title = std::string(command.Title) + ": 10.0.0.1 / Port ";
    EXPECT_EQ(dialogCaptions, (std::vector<std::string>{title + "7", title + "12", "", "", ""}));
    EXPECT_EQ(dialogs[0].PortHint, "7.1");
}

class ProbeForm : public ui::Form {
public:
    using ui::Form::Form;
    // Only the int constructor counts up, so alive reaches zero only once every probe form built
    // through it is destroyed.
    static inline int alive = 0;
    // Static so the value read inside the modal handler is still there after the form is gone.
    static inline ui::Form* seenByPointer = nullptr;
    ProbeForm(ui::Component* owner, int) : ui::Form(owner) { ++alive; }
    ~ProbeForm() override { --alive; }
};

TEST_F(EngineTest, DedicatedDialogPointerNamesTheOpenFormOnlyWhileItLives) {
    // A copy, so PointerKept can be changed without touching the command table.
    MenuCommand command = Command("TrustHostTable1Click");
    ASSERT_EQ(command.Kind, CommandKind::DedicatedDialog);
    for (bool pointerKept : {false, true}) {
        SCOPED_TRACE(pointerKept);
        command.Extras.PointerKept = pointerKept;
        ui::Component mainWindow(nullptr);
        CommandContext context = Context();
        context.MainWindow = &mainWindow;
        ui::Component* owner = nullptr;
        std::string caption;
        // Any registered entry is saved so it can be put back after the test's own form is
        // unregistered.
        const DedicatedDialogEntry* registered = FindDedicatedDialog(command.FormClass);
        const std::optional<DedicatedDialogEntry> saved =
            registered ? std::optional<DedicatedDialogEntry>(*registered) : std::nullopt;
        RegisterDedicatedDialog(command.FormClass, [&](ui::Component* formOwner, const std::string&) {
            owner = formOwner;
            auto* form = new ProbeForm(formOwner, 0);
            ui::TestHooks::RunInNextModal([&](ui::Form& shown) {
                // Read while the form is shown modally: the instance pointer must name the open
                // form then.
                ProbeForm::seenByPointer = DedicatedDialogInstance(command.InstancePointer);
                caption = shown.Caption();
                shown.Close();
            });
            return form;
        });
        RunMenuCommand(command, context);
        UnregisterDedicatedDialog(command.FormClass);
        if (saved) RegisterDedicatedDialog(command.FormClass, saved->Create, saved->Publish);
        EXPECT_EQ(owner, &mainWindow);  // owner main window
        EXPECT_EQ(caption, std::string(command.Title) + ": 10.0.0.1");
        // After the run the form must be destroyed and the pointer cleared, whether or not
        // PointerKept is set.
        EXPECT_NE(ProbeForm::seenByPointer, nullptr);
        EXPECT_EQ(ProbeForm::alive, 0);
        EXPECT_EQ(DedicatedDialogInstance(command.InstancePointer), nullptr);
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(EngineTest, HostToolThatCannotStartIsIgnored) {
    // The launcher throws instead of returning false. The engine must swallow this and show no
    // message box.
    SetProcessLauncher([](const ToolCommand&) -> bool { throw std::runtime_error("no such program"); });
    EXPECT_NO_THROW(RunMenuCommand(Command("Information3Click"), Context()));
    EXPECT_TRUE(boxes.Calls().empty());
}

// The main window itself, built as the host starts it.
class MainWindowCommandTest : public EngineTest {
protected:
    // The host directory holds only MIB, and a settings file points the host's program path at it.
    // The program arguments give the address and a read community containing a space.
    void SetUp() override {
        EngineTest::SetUp();
        units_.emplace(*app_);
        // The host's program directory holds one of its tools.
        fs::create_directories(work.File("host"));
        WriteExecutable(work.File("host/MIB"));
        std::ofstream(work.File("registry.ini"))
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vantrel\\Halvex5.1\\ExePath]\nPath=" << work.File("host") << "\n";
        SetProgramArguments({"/I10.0.0.1", "/Rpub lic"});
        form = app_->CreateForm<TMainForm>();
        form->Show();  // the user picks its menu items
    }
    // The user's pick of the main menu's item name.
    bool Pick(const std::string& name) {
        ui::MenuItem* item = form->FindMenuItem(name);
        if (!item) {
            ADD_FAILURE() << "no menu item " << name;
            return false;
        }
        return testsupport::UserPickMenuItem(form->MainMenu1->MenuBar(), item);
    }
    // Runs the command of the item name: picked as the user picks it where the menu shows it; an item hidden in the
    // menu by design (it or a menu on its way) no user can pick, and only its command is run.
    bool Choose(const std::string& name) {
        ui::MenuItem* item = form->FindMenuItem(name);
        if (!item) {
            ADD_FAILURE() << "no menu item " << name;
            return false;
        }
        for (const ui::MenuItem* step = item; step->Parent(); step = step->Parent())
            if (!step->Visible()) {
                item->Click();
                return true;
            }
        return testsupport::UserPickMenuItem(form->MainMenu1->MenuBar(), item);
    }
    // The form is deleted before the module units and the application it depends on.
    void TearDown() override {
        delete form;
        units_.reset();
        EngineTest::TearDown();
    }
    TMainForm* form = nullptr;

private:
    std::optional<ModuleUnits> units_;
};

TEST_F(MainWindowCommandTest, EveryMenuItemWithAHandlerRunsItsCommand) {
    // The SNMP v3 menu as an SNMPv3 session's start-up leaves it, so that the user can pick its items too.
    form->FindMenuItem(SnmpV3MenuName)->SetEnabled(SnmpV3MenuEnabled(3));
    int items = 0;
    for (const MainMenuItem* item : AllMainMenuItems()) {
        if (!item->HasCommand()) continue;
        SCOPED_TRACE(item->Name);
        ++items;
        const MenuCommand* command = FindMenuCommand(item->Handler);
        ASSERT_NE(command, nullptr);
        // Every item with a handler must map to a command, but only TableList commands are run
        // here. The form's DialogCaption must match the caption the runner received.
        if (command->Kind != CommandKind::TableList) continue;
        const size_t before = dialogs.size();
        ASSERT_TRUE(Choose(item->Name));
        ASSERT_EQ(dialogs.size(), before + 1);
        EXPECT_EQ(dialogs.back().Command, command);
        EXPECT_EQ(form->DialogCaption, dialogCaptions.back());
    }
    EXPECT_GT(items, 390);
    ASSERT_TRUE(Choose("Information3"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].Program, work.File("host/MIB"));
    // The program path comes from the settings file. The empty write community becomes a bare
    // "/W", and the read community with its space stays one argument.
    EXPECT_EQ(launched[0].Arguments, (std::vector<std::string>{"/I10.0.0.1", "/Rpub lic", "/W", "/TMIB_Info"}));
    // A tool the host's directory lacks is left to the system's program search.
    ASSERT_TRUE(Choose("PortTable1"));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1].Program, "Bridge");
}

TEST_F(MainWindowCommandTest, AFailedStpVersionRereadIsShownAndTheCommandGoesOn) {
    ASSERT_NE(form->StpVersionRequest, nullptr);
    // Replacing the first variable's OID makes the version re-read raise.
    form->StpVersionRequest->Request.Vars.GetVar(0)->Oid = "no object";  // the re-read raises
    int commands = 0;
    for (const MainMenuItem* item : AllMainMenuItems()) {
        if (!item->HasCommand()) continue;
        const MenuCommand* command = FindMenuCommand(item->Handler);
        if (command == nullptr || command->Kind != CommandKind::TableList ||
            command->Extras.Before != MainWindowStep::StpVersionReread)
            continue;
        SCOPED_TRACE(item->Name);
        ++commands;
        // Panel 0 is cleared first, so any text found afterwards came from this command's failed
        // re-read.
        form->StatusBar->Panels()[0]->SetText("");
        const size_t before = dialogs.size();
        ASSERT_TRUE(Choose(item->Name));
        EXPECT_FALSE(form->StatusBar->Panels()[0]->Text().empty());
        // The failure is reported, yet the dialog still opens.
        EXPECT_EQ(dialogs.size(), before + 1);
    }
    EXPECT_GT(commands, 0);
}

TEST_F(MainWindowCommandTest, DeviceStateRulesSetTheirItems) {
    ui::MenuItem* unitInfo = form->FindMenuItem("Unitinformation1");
    ui::MenuItem* unitTable = form->FindMenuItem("UnitTable1");
    ui::MenuItem* auth = form->FindMenuItem("Auth1");
    const bool unitInfoAtStart = unitInfo->Visible();
    // a third value changes nothing
    ApplyDeviceStateRule(*form, DeviceStateRule::Stacking, "other");
    EXPECT_EQ(unitInfo->Visible(), unitInfoAtStart);
    EXPECT_TRUE(unitTable->Visible());
    ApplyDeviceStateRule(*form, DeviceStateRule::Stacking, "enabled");
    EXPECT_TRUE(unitInfo->Visible() && unitTable->Visible());
    ApplyDeviceStateRule(*form, DeviceStateRule::Stacking, "disabled");
    EXPECT_FALSE(unitInfo->Visible() || unitTable->Visible());

    ApplyDeviceStateRule(*form, DeviceStateRule::Rmon, "disabled");
    for (const char* name : {"Statistics1", "History1", "AlarmEvent1"}) EXPECT_FALSE(form->FindMenuItem(name)->Enabled());
    // The Rmon compare is case-sensitive, so "Enabled" leaves the items disabled.
    ApplyDeviceStateRule(*form, DeviceStateRule::Rmon, "Enabled");  // not the agent's text
    EXPECT_FALSE(form->FindMenuItem("Statistics1")->Enabled());
    ApplyDeviceStateRule(*form, DeviceStateRule::Rmon, "enabled");
    for (const char* name : {"Statistics1", "History1", "AlarmEvent1"}) EXPECT_TRUE(form->FindMenuItem(name)->Enabled());

    ApplyDeviceStateRule(*form, DeviceStateRule::Dot1x, "disabled");
    EXPECT_FALSE(auth->Enabled());

    // A failed read: the message in panel 0; stacking hides both unit items, 802.1X keeps its state.
    ApplyDeviceStateRule(*form, DeviceStateRule::Stacking, "enabled");
    // A reader that throws Exception stands for a read that got no answer.
    const auto fail = []() -> std::string { throw Exception("No response"); };
    // On failure the message goes to panel 0. 802.1X keeps its earlier disabled state, while
    // stacking hides both unit items.
    UpdateDeviceStateMenus(*form, DeviceStateRule::Dot1x, fail);
    EXPECT_FALSE(auth->Enabled());
    EXPECT_EQ(form->StatusBar->Panels()[0]->Text(), "No response");
    UpdateDeviceStateMenus(*form, DeviceStateRule::Stacking, fail);
    EXPECT_FALSE(unitInfo->Visible() || unitTable->Visible());
    UpdateDeviceStateMenus(*form, DeviceStateRule::Dot1x, [] { return std::string("enabled"); });
    EXPECT_TRUE(auth->Enabled());
}

TEST_F(MainWindowCommandTest, AboutShowsTheReleaseAndShiftAltF3TheBuild) {
    std::vector<std::string> versions;
    // Each look queues the modal handler before picking About1, so the handler runs while the box
    // shows. AboutForm must name the box then and be null once it has closed.
    const auto look = [&](bool pressF3) {
        ui::TestHooks::RunInNextModal([&, pressF3](ui::Form& shown) {
            auto& about = dynamic_cast<TAboutForm&>(shown);
            EXPECT_EQ(AboutForm, &about);
            EXPECT_EQ(about.Caption(), "About QSW-2126P Module");
            EXPECT_EQ(about.AboutLabel->Caption(), "Vantrel QSW-2126P Management Module");
            for (ui::Image* image : about.ModelImages) EXPECT_EQ(image->Visible(), image == about.Image2126P);
            about.BT_Ok->SetFocus();
            // Shift+F3 alone leaves the release version. Only Ctrl+Shift+Alt+F3 switches to the
            // build version.
            PressKey(*about.BT_Ok, Qt::Key_F3, Qt::ShiftModifier);  // Shift alone does nothing
            EXPECT_EQ(about.VersionLabel->Caption(), AboutReleaseVersion);
            if (pressF3) PressKey(*about.BT_Ok, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
            versions.push_back(about.VersionLabel->Caption());
            // The box is a command's dialog: the main window's close is refused while it shows.
            testsupport::SendCloseEvent(*form->Widget());
            EXPECT_FALSE(ui::Application::Instance().Terminated()) << "the main window's close was taken";
            EXPECT_TRUE(about.Showing());
            ASSERT_TRUE(testsupport::UserClick(about.BT_Ok));
        });
        ASSERT_TRUE(Pick("About1"));
        EXPECT_EQ(AboutForm, nullptr);
    };
    look(true);
    look(false);
    // The first look pressed the full combination and the second did not, so each opening of the
    // box starts again from the release version.
    EXPECT_EQ(versions, (std::vector<std::string>{AboutBuildVersion, AboutReleaseVersion}));
}

}  // namespace
