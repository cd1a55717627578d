/*
 * Shows either the privacy-settings button or the two links, once the SDK core is ready. Show
 * starts a routine that polls for the SDK and then calls ToggleButtons, which switches the buttons
 * and records each click listener in addedActions_; Hide uses those records to remove them.
 */
#include "game/ui/privacy_settings_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/trace.h"
#include "engine/routine/waits.h"
#include "engine/ui/button.h"
#include "game/services/mavro_manager.h"

namespace dye {

void PrivacySettingsManager::Show() {
    eng::Log::Info("PrivacySettingsManager::Show");
    StartRoutine(ReportToMavroRoutine([this] { ToggleButtons(); }));
}

void PrivacySettingsManager::Hide() {
    eng::Log::Info("PrivacySettingsManager::Hide");
    // A button that is already gone is skipped, but its record is still cleared.
    for (auto& [button, id] : addedActions_) {
        if (button) button->OnClick.RemoveListener(id);
    }
    addedActions_.clear();
}

eng::Routine PrivacySettingsManager::ReportToMavroRoutine(std::function<void()> action) {
    // The check comes before the wait, so an initialised SDK lets the action run without losing a
    // frame. The instance is looked up anew each time, since it may not exist yet when the routine
    // starts.
    for (;;) {
        const MavroManager* facade = MavroManager::Instance(GetScene());
        if (facade && facade->isCoreInitialized()) break;
        eng::Log::Info(kWaitingLine);
        co_await eng::NextFrame();
    }
    action();
}

void PrivacySettingsManager::ToggleButtons() {
    eng::Log::Info("PrivacySettingsManager::ToggleButtons::ENTER");
    MavroManager* facade = MavroManager::Instance(GetScene());
    // A missing instance counts as no privacy settings, so the links are shown.
    const bool privacySettings = facade && facade->ShouldShowPrivacySettings();
    eng::Log::Info(privacySettings ? "PrivacySettingsManager::ToggleButtons:: Show Privacy Settings"
                                   : "PrivacySettingsManager::ToggleButtons:: Show Terms of use");
    if (btnPrivacySettings) btnPrivacySettings->GetObject().SetActive(privacySettings);
    if (btnTermsOfUse) btnTermsOfUse->GetObject().SetActive(!privacySettings);
    if (btnPrivacyPolicy) btnPrivacyPolicy->GetObject().SetActive(!privacySettings);
    // All three buttons get a listener, including the inactive ones. The URLs are read at the
    // click, so later changes to them take effect.
    AddAction(btnPrivacyPolicy, [this] { OpenBrowser(privacyPolicyURL); });
    AddAction(btnTermsOfUse, [this] { OpenBrowser(termsOfUseURL); });
    AddAction(btnPrivacySettings, [this] { OnPrivacySettingsButtonClick(); });
}

void PrivacySettingsManager::OnPrivacySettingsButtonClick() {
    if (MavroManager* facade = MavroManager::Instance(GetScene())) facade->ShowPrivacySettings(nullptr);
}

void PrivacySettingsManager::OpenBrowser(const std::string& url) {
    GetScene().GetTrace().Write("open_url", {{"url", url}});
    GetScene().GetSystem().OpenUrl(url);
}

void PrivacySettingsManager::AddAction(const eng::Ref<eng::Button>& button, std::function<void()> action) {
    if (!button) return;
    // The id is kept with its button because RemoveListener needs both. Records add up over calls
    // until Hide clears them.
    addedActions_.emplace_back(button, button->OnClick.AddListener(std::move(action)));
}

}  // namespace dye
