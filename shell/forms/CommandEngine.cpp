/*
 * Runs a menu command by its kind through function-local state: the generic dialog runner,
 * instance pointers by name, and a count of open command dialogs. Dedicated dialogs, dialog
 * functions and generic dialogs go through RunDialogCommand. It counts the dialog as open, runs
 * the Before step, applies the SNMP version scope and opens the dialog. After the count and
 * version are undone, it runs the AfterClose step. Port row editors are reached only through
 * RunPortRowCommand.
 */
#include "CommandEngine.h"

#include "Application.h"
#include "Form.h"
#include "GenericCommand.h"
#include "HostTools.h"
#include "NxSNMPSession.h"

#include <map>
#include <memory>

namespace {

// An empty runner tests false, so RunGenericDialog falls back to RunGenericCommandDialog.
GenericDialogRunner& CurrentRunner() {
    static GenericDialogRunner runner;
    return runner;
}

// Written and erased by InstancePointerScope and read by DedicatedDialogInstance. A second open
// dialog under the same name overwrites the entry, and the first of them to close erases it.
std::map<std::string, ui::Form*>& InstancePointers() {
    static std::map<std::string, ui::Form*> pointers;
    return pointers;
}

// Nonzero while any CommandDialogScope lives, which is what CommandDialogOpen reports.
int& OpenCommandDialogs() {
    static int open = 0;
    return open;
}

// Counts a command's dialog from its first step (a read before the dialog is created) to after it is freed, however
// the command ends.
class CommandDialogScope {
public:
    CommandDialogScope() { ++OpenCommandDialogs(); }
    ~CommandDialogScope() { --OpenCommandDialogs(); }
    CommandDialogScope(const CommandDialogScope&) = delete;
    CommandDialogScope& operator=(const CommandDialogScope&) = delete;
};

// A None step, or a context without a RunStep callback, runs nothing.
void RunStep(const CommandContext& context, MainWindowStep step) {
    if (step != MainWindowStep::None && context.RunStep) context.RunStep(step);
}

// PortRowEditor is listed, but RunMenuCommand returns for that kind before asking, so only
// RunPortRowCommand reaches the generic runner with it.
bool IsGeneric(CommandKind kind) {
    return kind == CommandKind::ScalarsEditor || kind == CommandKind::TableList ||
           kind == CommandKind::TableListAddDelete || kind == CommandKind::Tabbed ||
           kind == CommandKind::PortRowEditor;
}

void RunGenericDialog(const GenericDialogRequest& request) {
    if (CurrentRunner())
        CurrentRunner()(request);
    else
        RunGenericCommandDialog(request);
}

// Clears the instance pointer when the dialog is gone, however the command ends. A kept pointer would name a
// freed form, so it is cleared whether or not the row keeps it.
class InstancePointerScope {
public:
    // A null name leaves the map alone, and the setter is used only when it is non-null and tests
    // true.
    InstancePointerScope(const char* name, const InstancePointerSetter* publish, ui::Form* form)
        : name_(name ? name : ""), publish_(publish && *publish ? publish : nullptr) {
        if (!name_.empty()) InstancePointers()[name_] = form;
        if (publish_) (*publish_)(form);
    }
    // Undoes the constructor: the setter is told null before the name is erased.
    ~InstancePointerScope() {
        if (publish_) (*publish_)(nullptr);
        if (!name_.empty()) InstancePointers().erase(name_);
    }
    InstancePointerScope(const InstancePointerScope&) = delete;
    InstancePointerScope& operator=(const InstancePointerScope&) = delete;

private:
    std::string name_;
    const InstancePointerSetter* publish_;
};

void RunDedicatedDialog(const MenuCommand& command, const CommandContext& context) {
    const DedicatedDialogEntry* entry = FindDedicatedDialog(command.FormClass);
    if (!entry) return;  // every area registers its forms at start-up
    // The main window owns the form only when the command asks for it and the context has one;
    // otherwise the application owns it.
    ui::Component* owner = command.Extras.OwnerMainWindow && context.MainWindow
                               ? context.MainWindow
                               : static_cast<ui::Component*>(&ui::Application::Instance());
    const std::string caption = CommandDialogCaption(command, context.DeviceAddress);
    std::unique_ptr<ui::Form> form(entry->Create(owner, caption));
    if (!form) return;
    // With NoInstancePointer set, the scope gets a null name and setter and does nothing.
    const bool kept = !command.Extras.NoInstancePointer;
    const InstancePointerScope pointer(kept ? command.InstancePointer : nullptr, kept ? &entry->Publish : nullptr,
                                       form.get());
    // Also over a caption the dialog gave itself while it was created.
    form->SetCaption(caption);
    form->ShowModal();
    form.reset();
}

void RunDialogFunction(const MenuCommand& command, const CommandContext& context) {
    // A null function name is looked up as the empty string; an unregistered one opens nothing.
    const DialogFunction* function = FindDialogFunction(command.Function ? command.Function : "");
    if (!function) return;
    (*function)(context.DeviceAddress, context.ScaleFactor);
}

void RunSpecial(const MenuCommand& command, const CommandContext& context) {
    switch (command.Special) {
    case SpecialCommand::RefreshPanel:
        if (context.RefreshPanel) context.RefreshPanel();
        break;
    case SpecialCommand::Help: OpenHelpFile(context.ModuleDirectory); break;
    case SpecialCommand::About:
        if (context.About) {
            // The About box counts as a command dialog while it runs, so CommandDialogOpen is true
            // meanwhile.
            const CommandDialogScope open;
            context.About();
        }
        break;
    case SpecialCommand::None: break;
    }
}

void RunHostTool(const MenuCommand& command, const CommandContext& context) {
    // Both a page option and the setting texts are needed; without either, no tool is started.
    if (command.PageOption == nullptr || context.SettingTexts == nullptr) return;
    RunMibBrowser(command.PageOption, *context.SettingTexts, DefaultSNMPSecurity.Version, context.ToolDirectories);
}

// The steps around any dialog: before, the SNMP version switch, after close. The command counts as a dialog from
// its step before the dialog; the step after close is the main window's own.
void RunDialogCommand(const MenuCommand& command, const CommandContext& context,
                      const std::function<void()>& openDialog) {
    {
        // The scopes end at the block's close, so the version is restored and the count dropped
        // before AfterClose runs. The version scope is made after the Before step, so that step
        // still sees the saved version.
        const CommandDialogScope open;
        RunStep(context, command.Extras.Before);
        const V2cAtLeastScope version(command.Extras.V2cAtLeast);
        openDialog();
    }
    RunStep(context, command.Extras.AfterClose);
}

}  // namespace

std::string CommandDialogCaption(const MenuCommand& command, const std::string& deviceAddress) {
    // A null title becomes empty and a null separator becomes ": ", so title "Ports" over address
    // "dev" gives "Ports: dev".
    const char* separator = command.Extras.CaptionSeparator ? command.Extras.CaptionSeparator : ": ";
    return std::string(command.Title ? command.Title : "") + separator + deviceAddress;
}

std::string PortRowEditorCaption(const MenuCommand& command, const std::string& deviceAddress,
                                 const std::string& portHint) {
    // Hint "12.1" gives dot 2 and medium '1', so the caption ends in " / Port 12". Hints "12.3",
    // "12." and "12" give an empty caption.
    const size_t dot = portHint.find('.');
    if (dot == std::string::npos || dot + 1 >= portHint.size()) return {};
    const char medium = portHint[dot + 1];
    if (medium != '1' && medium != '2') return {};
    return CommandDialogCaption(command, deviceAddress) + " / Port " + portHint.substr(0, dot);
}

V2cAtLeastScope::V2cAtLeastScope(bool active) : active_(active) {
    // An inactive scope saves nothing, and its destructor restores nothing.
    if (!active_) return;
    saved_ = DefaultSNMPSecurity.Version;
    // Only code 0 is raised, to 1; any other code is left as it is.
    if (saved_ == 0) DefaultSNMPSecurity.Version = 1;
}

V2cAtLeastScope::~V2cAtLeastScope() {
    if (active_) DefaultSNMPSecurity.Version = saved_;
}

bool CommandDialogOpen() { return OpenCommandDialogs() > 0; }

void SetGenericDialogRunner(GenericDialogRunner runner) { CurrentRunner() = std::move(runner); }

ui::Form* DedicatedDialogInstance(const std::string& instancePointer) {
    const auto found = InstancePointers().find(instancePointer);
    // Null once the dialog's scope has erased the name, or if none was ever registered under it.
    return found == InstancePointers().end() ? nullptr : found->second;
}

void RunMenuCommand(const MenuCommand& command, const CommandContext& context) {
    switch (command.Kind) {
    case CommandKind::NoAction: return;
    case CommandKind::Special: RunSpecial(command, context); return;
    case CommandKind::HostTool: RunHostTool(command, context); return;
    case CommandKind::DedicatedDialog:
        RunDialogCommand(command, context, [&] { RunDedicatedDialog(command, context); });
        return;
    case CommandKind::DialogFunction:
        RunDialogCommand(command, context, [&] { RunDialogFunction(command, context); });
        return;
    case CommandKind::PortRowEditor: return;  // needs the port: RunPortRowCommand
    default: break;
    }
    // Any kind neither handled above nor generic does nothing.
    if (!IsGeneric(command.Kind)) return;
    RunDialogCommand(command, context, [&] {
        // Not a port row editor, so the port hint stays empty.
        RunGenericDialog({&command, CommandDialogCaption(command, context.DeviceAddress), {}, &context});
    });
}

void RunPortRowCommand(const MenuCommand& command, const std::string& portHint, const CommandContext& context) {
    RunDialogCommand(command, context, [&] {
        // For a medium other than 1 or 2, the caption is empty.
        RunGenericDialog({&command, PortRowEditorCaption(command, context.DeviceAddress, portHint), portHint,
                          &context});
    });
}
