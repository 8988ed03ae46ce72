#pragma once

#include <QObject>

#include <functional>

namespace Quillory::ThirdParty::Mediation {

/// Shows a rewarded video, and gives whether one began to show.
///
/// The first report on that video decides: `onWatched` runs once when it is the reward, and never when it is
/// the closing, when nothing was shown, or when `owner` has gone.
bool WatchRewardedVideo(const QObject* owner, std::function<void()> onWatched);

} // namespace Quillory::ThirdParty::Mediation

namespace Quillory {
using ThirdParty::Mediation::WatchRewardedVideo;
}
