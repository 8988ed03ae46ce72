/*
 * Shows and hides the loading overlay, and fades a network error banner in and out.
 */
#include "ui/LoadingPanel.h"

#include "platform/engine/Tween.h"

namespace Quillory::UI {

using namespace Engine;

void LoadingPanel::OnCreated()
{
    ShowLoading(false, false, false);
    networkErrorPanel->setVisible(false);
}

void LoadingPanel::ShowLoading(bool value, bool showSplash, bool shouldUIBlock)
{
    isLoading = value;
    imgSplashBackground->setVisible(showSplash);
    uiBlocker->setVisible(shouldUIBlock);
}

Task LoadingPanel::ShowErrorNetwork()
{
    constexpr double FADE_IN_TIME = 0.2;
    constexpr double FADE_OUT_AT = 3;
    constexpr double FADE_OUT_TIME = 0.5;

    networkErrorPanel->setOpacity(0);
    networkErrorPanel->setVisible(true);
    // Not awaited, so the wait below runs from the start of the fade-in: the banner begins to fade
    // out at 3 and is hidden at 3.5.
    Tween::Fade(networkErrorPanel, 1, FADE_IN_TIME);
    co_await Wait(FADE_OUT_AT);
    co_await Tween::Fade(networkErrorPanel, 0, FADE_OUT_TIME);
    networkErrorPanel->setVisible(false);
}

} // namespace Quillory::UI
