#pragma once
// The front-panel view of the PoE model QSW-2126P, also the view of a switch that is not stacked. Besides what
// every view does it keeps a second LED set ("_Poe" panels, port rows in the other-port colours, made when it first
// shows or one of its panels is asked for), shows the set that matches the switch's PoE LED mode, reads that mode
// every 2 seconds and flips it when Image3 is clicked.
// The flip waits, processing events, for the read of the current mode: the view may be closed and freed meanwhile.
#include "PanelForm.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class ComboBox;
class Memo;
class Timer;
}  // namespace ui

class TPanelQSW2126PForm : public TPanelForm {
public:
    TPanelQSW2126PForm(ui::Component* owner, TPanelHost& host);
    ~TPanelQSW2126PForm() override;

    void InitPanelLeds() override;
    void StopStartingRequests() override;  // the LED poll and Timer1; a click on Image3 then starts nothing
    void FormClose(ui::Component* sender, ui::CloseAction& action) override;
    void RefreshPoeLedMode();
    void TogglePoeLedMode();
    void Image3Click(ui::Component* sender);
    void Timer1Timer(ui::Component* sender);

    NxSNMPRequest2Edits* PoeModeRequest = nullptr;
    ui::ComboBox* cmbxPOE = nullptr;
    ui::Image* Image3 = nullptr;
    ui::Timer* Timer1 = nullptr;
    ui::Memo* Memo1 = nullptr;

protected:
    void MakeLedSetOf(const std::string& panelName) override;

private:
    void StartPoeModeRequest();
    NxSNMPRequest2Edits& ModeRequest() const;  // raises Exception without one
    void WaitWhileModeRead(const std::weak_ptr<void>& life) const;
    void ShowLedSet(bool poe);
    void ForEachLedPanel(const std::string& suffix, const std::function<void(ui::Panel&)>& action);
    void ShowPanels(const std::string& suffix, bool visible);  // the LED panels of one set
    void MakePoeSet();
    void AddPoeLeds();
    void Note(const std::string& message);

    unsigned modeReads_ = 0;  // reads of the mode that were answered
    std::optional<bool> shownSet_;  // the LED set ShowLedSet showed last: true for the PoE set
    bool poeSetMade_ = false;
    bool toggling_ = false;
};
