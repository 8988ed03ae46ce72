/*
 * Runs the review in two steps: RequestFlow obtains a ReviewInfo, and Launch passes it on to
 * LaunchFlow. An error in either step is only logged.
 */
#include "integrations/review/InAppReviewManager.h"

#include "platform/device/Log.h"
#include "platform/engine/Owned.h"
#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::AppReview {

using Error = Services::ReviewService::Error;

void InAppReviewManager::Init()
{
    // The constructor gets here, so the suite must hold its review service by then; a later
    // replacement needs another Init.
    _reviewManager = Services::Suite::Instance()->review;
}

void InAppReviewManager::ShowReviewDialog()
{
    _reviewManager->RequestFlow(Engine::Owned(this, std::bind_front(&InAppReviewManager::Launch, this)));
}

void InAppReviewManager::Launch(const Error& requestError, const Services::ReviewInfo& info)
{
    if (requestError) return Log::Info("@@@ Error while requesting Review flow: " + *requestError);
    _reviewManager->LaunchFlow(info, [](const Error& error) {
        if (error) Log::Info("@@@ Error while launching Review flow: " + *error);
    });
}

} // namespace Quillory::ThirdParty::AppReview
