#include "ui/l10n/LocalizedLabel.h"

#include "platform/device/Log.h"
#include "ui/l10n/LocalizationManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Localization {

void LocalizedLabel::OnCreated()
{
    if (text.startsWith("!!")) stringParseText = text.mid(2);
    // Also while it is out of sight: the network banner appears just when there may be no dictionary.
    LocalizationManager::Instance()->OnLocalizationInitialized.Add(this, [this] {
        if (IsActive()) SetTextFromKey();
    });
    // Queued: a layout that takes its key away switches the label off in the same breath.
    connect(this, &LocalizedLabel::keyChanged, this, &LocalizedLabel::Refresh, Qt::QueuedConnection);
}

void LocalizedLabel::Refresh()
{
    if (IsActiveInHierarchy() && LocalizationManager::Instance()->IsDictionaryLoaded()) SetTextFromKey();
}

void LocalizedLabel::SetTextFromKey()
{
    QString localized;
    if (stringParseText) {
        QStringList pieces = stringParseText->split("$$");
        for (qsizetype key = 1; key < pieces.size(); key += 2) pieces[key] = Localized(pieces[key]);
        localized = pieces.join("");
    } else if (localizedKey.isEmpty()) {
        return Log::Warning("Localization key for gameobject: " + objectName() + " is missing (" +
                            Utils::GetGameObjectPath(this) + ")");
    } else {
        localized = shouldCapitalize ? Localized(localizedKey).toUpper() : Localized(localizedKey);
    }
    // New texts come for every label at once; most of them say what they said.
    if (localized == text) return;
    text = std::move(localized);
    emit textChanged();
}

} // namespace Quillory::Localization
