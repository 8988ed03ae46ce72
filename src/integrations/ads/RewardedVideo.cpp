/*
 * Ties one showing of a rewarded video to one callback through a short-lived QObject that owns
 * both event handlers.
 */
#include "integrations/ads/RewardedVideo.h"

#include "integrations/ads/MediationManager.h"
#include "platform/engine/Owned.h"

namespace Quillory::ThirdParty::Mediation {

bool WatchRewardedVideo(const QObject* owner, std::function<void()> onWatched)
{
    MediationManager* manager = MediationManager::Instance();
    if (!manager->IsRewardedVideoAvailable()) return false;

    // Both handlers belong to this object, so deleting it removes them and no others.
    auto* viewing = new QObject(manager);
    manager->OnRewardedVideoClosed.Add(viewing, [viewing] { delete viewing; });
    manager->OnRewardedVideoWatchedCompletely.Add(
        viewing, [viewing, reward = Engine::Owned(owner, std::move(onWatched))] {
            delete viewing;
            reward();
        });
    if (manager->ShowRewardedVideo()) return true;
    // No video began, so no report will come for it; handlers left behind would answer to the next
    // video and run this `onWatched`.
    delete viewing;
    return false;
}

} // namespace Quillory::ThirdParty::Mediation
