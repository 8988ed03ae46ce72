/*
 * Finds the keyword in a deep link, then the number behind it, and keeps both for the managers
 * that inherit them.
 */
#include "integrations/notifications/DeepLinkTarget.h"

#include "core/Shell.h"
#include "platform/device/Log.h"

namespace Quillory::ThirdParty::Notifications {

bool DeepLinkTarget::Read(const QString& deeplinkURL)
{
    Log::Info("Deeplink URL: " + deeplinkURL);
    if (deeplinkURL.contains("event"))
        keyword = "event";
    else if (deeplinkURL.contains("match"))
        keyword = "match";
    else
        return false;

    const QString marker = keyword + '_';
    const qsizetype position = deeplinkURL.lastIndexOf(marker);
    if (position < 0) return false;
    // For "x/event_12?a=1" the rest after the marker is "12?a=1", cut at the question mark to
    // "12"; "event_abc" gives 0.
    id = deeplinkURL.mid(position + marker.size()).section('?', 0, 0).toInt();
    return true;
}

bool DeepLinkTarget::MustWaitForHome() const
{
    return id != 0 && !Shell::Instance()->IsHomeOnTop();
}

} // namespace Quillory::ThirdParty::Notifications
