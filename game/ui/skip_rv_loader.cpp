/*
 * Swaps two objects around one delay: enabling hides both, and ShowLoading shows the loading
 * object, waits, then puts the button in its place.
 */
#include "game/ui/skip_rv_loader.h"

#include "engine/routine/waits.h"

namespace dye {

void SkipRVLoader::OnEnable() { Hide(); }

void SkipRVLoader::Hide() {
    if (SkipRVButton) SkipRVButton->SetActive(false);
    if (LoadingObject) LoadingObject->SetActive(false);
}

eng::Routine SkipRVLoader::ShowLoading() {
    if (LoadingObject) LoadingObject->SetActive(true);
    co_await eng::WaitSeconds(DelayBeforeShowingSkipRV);
    // Tested again because the object may have gone during the wait.
    if (LoadingObject) LoadingObject->SetActive(false);
    if (SkipRVButton) SkipRVButton->SetActive(true);
}

}  // namespace dye
