#pragma once

#include "platform/engine/Service.h"
#include "platform/services/ReviewService.h"

#include <memory>

namespace Quillory::ThirdParty::AppReview {

class InAppReviewManager : public Engine::Service<InAppReviewManager> {
public:
    InAppReviewManager() : Service("_InAppReviewManager") { Init(); }

    void Init();
    /// Asks the store for its review dialog. Whether one shows is the store's decision.
    void ShowReviewDialog();

private:
    void Launch(const Services::ReviewService::Error& requestError, const Services::ReviewInfo& info);

    std::shared_ptr<Services::ReviewService> _reviewManager;
};

} // namespace Quillory::ThirdParty::AppReview

namespace Quillory {
using ThirdParty::AppReview::InAppReviewManager;
}
