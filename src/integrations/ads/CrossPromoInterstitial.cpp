/*
 * Fetches a promotion from the server, creates an instance from the QML template and lets Init
 * fill it. Init also starts the picture download and the countdown, which OnFrame then keeps up to
 * date until the time has run out. Either button ends in Close, which hands the button to the
 * callback and destroys the instance.
 */
#include "integrations/ads/CrossPromoInterstitial.h"

#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Device.h"
#include "platform/engine/Scene.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::CrossPromotion {
namespace {

namespace Backfill = Poco::RewardedBackfillResponse;
using Engine::Clock;
using Engine::Scene;

constexpr auto TEMPLATE = "Quillory/Integrations/CrossPromoInterstitialLayout.qml";

} // namespace

void CrossPromoInterstitial::ShowInterstitial(const QObject* owner, Closed onAdClosed)
{
    // The callback is bound to the owner separately from the request, because the promotion stays
    // open after the request has ended and the owner may go in the meantime.
    ClientServerManager::SendServerCall<Backfill::RootObject>(
        owner, {.Uri = RestApi::GetAPI_RewardedBackFill(), .Method = "GET", .Headers = BearerHeaders()},
        [closed = Engine::Owned(owner, std::move(onAdClosed))](const Backfill::RootObject& reply, int) {
            // The status is not looked at; a reply without a payload creates nothing.
            if (!reply.payload) return;
            Utils::Instantiate<CrossPromoInterstitial>(Scene::Instance()->Template(TEMPLATE), nullptr)
                ->Init(*reply.payload, closed);
        });
}

bool CrossPromoInterstitial::IsLoaded()
{
    return std::ranges::any_of(Engine::FindInChildren<CrossPromoInterstitial>(Scene::Instance()->Root()),
                               &CrossPromoInterstitial::isLoaded);
}

void CrossPromoInterstitial::Init(const Backfill::Payload& backfillData, Closed onAdClosed)
{
    promotion = backfillData;
    OnAdClosed = std::move(onAdClosed);

    txtTitle = promotion.title;
    txtAction = promotion.button.text;
    actionColor = Utils::GetColor(promotion.button.color);
    emit filled();

    const Backfill::Target& target = promotion.target;
    // Any type other than "internal" counts as external.
    backfillTargetType = target.type == "internal" ? BackFillType::INTERNAL : BackFillType::EXTERNAL;
    adUrl = target.url.adjust.isEmpty() ? target.url.android : target.url.adjust;

    const QSize screen = Scene::Instance()->ScreenSize();
    // A square screen takes the portrait picture.
    const QString imageUrl =
        screen.width() > screen.height() ? promotion.media.landscape : promotion.media.portrait;
    adImage->Fetch(imageUrl, [this](bool success) { OnImageLoaded(success); });

    // Has to be set before SetCountdown, which works out the remaining time from it. The countdown
    // does not wait for the picture.
    adShownAt = Clock::Now();
    SetCountdown(true);
}

void CrossPromoInterstitial::OnFrame()
{
    SetCountdown(SecondsLeft() > 0);
}

double CrossPromoInterstitial::SecondsLeft() const
{
    // With a timer of 5, shown at 100 and now at 102.5, 2.5 seconds are left, and the countdown
    // shows "2".
    return std::max(0.0, adShownAt - Clock::Now() + promotion.timer);
}

void CrossPromoInterstitial::SetCountdown(bool isShown)
{
    timer = isShown;
    txtTimer = QString::number(int(SecondsLeft()));
    emit countdownChanged();
    // Frames are wanted just while the countdown runs; the OnFrame that finds no time left turns
    // them off.
    SetWantsFrames(isShown);
}

void CrossPromoInterstitial::OnYesClick()
{
    // An internal promotion opens no address; the callback learns of the click through BUTTON_YES.
    if (backfillTargetType == BackFillType::EXTERNAL) Device::OpenAddress(adUrl);
    Close(BUTTON_YES);
}

void CrossPromoInterstitial::OnNoClicked()
{
    Close(BUTTON_CANCEL);
}

void CrossPromoInterstitial::Close(int button)
{
    // The callback is a member, so it runs before the instance is destroyed.
    if (OnAdClosed) Engine::Guarded([&] { OnAdClosed(button); });
    Engine::Destroy(this);
}

} // namespace Quillory::CrossPromotion
