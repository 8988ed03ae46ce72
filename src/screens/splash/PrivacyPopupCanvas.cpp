/*
 * Shows the consent question and passes the answer to the ad mediation. ShowDialog keeps the
 * caller's continuation, and Answer runs it after hiding the popup.
 */
#include "screens/splash/PrivacyPopupCanvas.h"

#include "core/Config.h"
#include "integrations/ads/MediationManager.h"
#include "platform/engine/Failure.h"
#include "platform/engine/Tween.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Screens::PrivacyPopup {

constexpr double OPEN_DURATION = 0.15;

void PrivacyPopupCanvas::OnCreated()
{
    btnRefuse->setVisible(Api::Config::GetBool("GDPR-enableRefuse"));
}

bool PrivacyPopupCanvas::ShowDialog(bool isForced, std::function<void()> onPopupClose)
{
    // On false the continuation is neither kept nor run, so the caller has to go on by itself.
    if (MediationManager::Instance()->IsEUConsentTaken() && !isForced) return false;
    SetActive(true);
    panel->setScale(0);
    Engine::Tween::Scale(panel, 1, OPEN_DURATION, QEasingCurve::Linear);
    OnPopupClose = std::move(onPopupClose);
    return true;
}

void PrivacyPopupCanvas::Answer(bool consent)
{
    Engine::Guarded([&] {
        PlayClickSound();
        MediationManager::Instance()->SetEUConsent(consent);
        SetActive(false);
        // The member is emptied before the call, so that the continuation runs once and may itself
        // open the dialog with a new one.
        if (const auto next = std::exchange(OnPopupClose, nullptr)) next();
    });
}

} // namespace Quillory::Screens::PrivacyPopup
