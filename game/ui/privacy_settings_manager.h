#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Button;
}  // namespace eng

namespace dye {

// The privacy block of the settings screen: the SDK's privacy-settings button for a player with a
// consent decision (NPA or PA), otherwise the terms-of-use and privacy-policy links. The consent
// state is known once the SDK is set up, so each Show waits for that before it chooses.
class PrivacySettingsManager : public eng::Component {
public:
    static constexpr const char* kWaitingLine = "PrivacySettingsManager::ReportToMavroRoutine:: waiting for the SDK to initialise";

    eng::Ref<eng::Button> btnTermsOfUse;
    eng::Ref<eng::Button> btnPrivacyPolicy;
    eng::Ref<eng::Button> btnPrivacySettings;
    std::string termsOfUseURL;
    std::string privacyPolicyURL;

    // Waits for the SDK, then chooses the block and adds the click actions.
    void Show();
    // Removes every click action Show added; a wait still running goes on.
    void Hide();
    // Runs action once, in the first frame the SDK's core is initialised.
    eng::Routine ReportToMavroRoutine(std::function<void()> action);
    void ToggleButtons();
    void OnPrivacySettingsButtonClick();
    void OpenBrowser(const std::string& url);

private:
    void AddAction(const eng::Ref<eng::Button>& button, std::function<void()> action);

    std::vector<std::pair<eng::Ref<eng::Button>, eng::Event<>::ListenerId>> addedActions_;
};

}  // namespace dye
