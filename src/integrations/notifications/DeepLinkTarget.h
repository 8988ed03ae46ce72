#pragma once

#include <QString>

namespace Quillory::ThirdParty::Notifications {

/// What the last deep link named. Nothing in the game acts on it.
struct DeepLinkTarget {
    QString keyword; ///< "event" or "match"
    int id = 0;      ///< 0 when it was no number

    /// Takes over what the address names, and gives whether that included an id.
    bool Read(const QString& deeplinkURL);

    /// Whether there is something to open, and no home page yet to open it from.
    bool MustWaitForHome() const;
};

} // namespace Quillory::ThirdParty::Notifications
