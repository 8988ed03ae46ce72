/*
 * Takes a free reward from tap to countdown. The derived tile's earning step decides when the
 * claim is sent. The reply refreshes the user, announces the new balance and updates the cached
 * store; then, if the tile still exists, it turns gray and starts its timer. The claim travels as
 * a copy and the tile as a weak pointer, so a reply is handled even after the popup has closed.
 */
#include "store/TimedRewardView.h"

#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "core/TextUtils.h"
#include "core/net/ClientServerManager.h"
#include "store/DiamondsAnimation.h"
#include "ui/audio/AudioManager.h"
#include "ui/l10n/LocalizationManager.h"

#include <cmath>

namespace Quillory::Screens::StoreScreen {

using Engine::Clock;

void TimedRewardView::OnClick()
{
    if (!isClaimable || isClaiming) return;
    Engine::Guarded([this] {
        PlayClickSound();
        Earn([claim = claim, tile = QPointer(this)] { SendClaim(claim, tile); });
    });
}

// The game, not the tile, waits for the reply: the popup may be closed before it comes.
void TimedRewardView::SendClaim(const Claim& claim, const QPointer<TimedRewardView>& tile)
{
    // Raised when a claim is sent, not at the tap: an earning step that gets no further leaves the
    // tile open to another tap, while a second send during a pending claim stops here.
    if (tile && std::exchange(tile->isClaiming, true)) return;

    using Reply = Poco::PostRewardResponse::RootObject;
    const auto onReply = [claim, tile](const Reply& reply, int) {
        if (!reply.payload) return;
        GameManager::Instance()->RefreshUserData(reply.payload->user, "");
        ActionEvents::CurrencyAmountUpdated();
        // Must come before the tile check, or tiles built later from the cache would still show
        // the reward as claimable.
        const int seconds = claim.record(*reply.payload);
        if (!tile) return;
        tile->SetState(false, seconds);
        if (auto* diamonds = DiamondsAnimation::Instance()) diamonds->PlayParticleSystem();
    };
    const auto onEnded = [tile](CallOutcome) {
        if (tile) tile->isClaiming = false;
    };
    ClientServerManager::SendServerCall<Reply>(
        GameManager::Instance(), {.Uri = claim.address, .Method = "POST", .Headers = BearerHeaders()},
        onReply, onEnded);
}

AppData::StoreItems* TimedRewardView::CachedSection()
{
    std::optional<AppData::Payload>& document = GameManager::GetGameData().appData;
    if (!document || document->screens.offers.items.empty()) return nullptr;
    return &document->screens.offers.items.front();
}

void TimedRewardView::SetLabel(const QString& key)
{
    rewardText = Localized(key);
}

void TimedRewardView::SetState(bool claimable, int seconds)
{
    isClaimable = claimable;
    showsTimer = !claimable;
    timer = seconds;
    // Time is measured from here, so a countdown that stops with the tile and restarts on
    // activation resumes at the right value.
    timerStartsAt = Clock::Now();
    for (PictureSlot* image : {bg, rewardType}) Utils::EnableDisableGrayscale(!claimable, image, Qt::white);
    emit stateChanged();
    if (IsActiveInHierarchy()) countdown = CountDown();
}

// At its end the claim label is back, but only the server can make the reward claimable again.
Engine::Task TimedRewardView::CountDown()
{
    if (timer <= 0 || !showsTimer) co_return;
    const auto remaining = [this] { return timer - (Clock::Now() - timerStartsAt); };
    // Each pass measures the time left anew, so late wake-ups do not add up: with 12.3 seconds
    // left it waits 0.3, then looks again near 12.
    for (double seconds = remaining(); seconds > 0; seconds = remaining()) {
        timerText = Utils::ConvertSecondsToTimeString(seconds);
        emit stateChanged();
        // Until the text changes: no frame is drawn in between.
        co_await Engine::Wait(seconds - std::floor(seconds));
    }
    showsTimer = false;
    emit stateChanged();
}

} // namespace Quillory::Screens::StoreScreen
