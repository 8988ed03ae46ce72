#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Service.h"

#include <QHash>

#include <optional>

namespace Quillory::Localization {

/// The texts of the current language: packaged, downloaded earlier, or fresh from the server.
class LocalizationManager : public Engine::Service<LocalizationManager> {
public:
    LocalizationManager();

    /// Raised after every load.
    Engine::Event<> OnLocalizationInitialized;

    /// Loads the texts that the server last changed at `lastUpdateAt`; without a date, the packaged ones.
    void LoadDictionary(const std::optional<QString>& lastUpdateAt);
    void LoadLocalDictionary(const QString& fileName);
    void LoadStreamingAssetsDictionary();
    static bool StreamingAssetDictionaryExists();

    void ClearMemory() { localTextDictionary.reset(); }
    bool IsDictionaryLoaded() const { return localTextDictionary.has_value(); }

    /// The key itself when it has no text.
    QString GetValueForKey(const QString& key, bool shouldCapitalize) const;

private:
    void HandleOnLanguageChanged() { ClearMemory(); }
    void OnDictionaryDownloaded(const QString& reply, int status, const QString& fileName,
                                const QString& lastUpdateAt);
    void Adopt(const std::optional<QByteArray>& document);
    void _UpdateLoadedWithAppDataConfigLocalizations();

    std::optional<QHash<QString, QString>> localTextDictionary;
};

} // namespace Quillory::Localization

namespace Quillory {

/// The text of a key, as it is stored.
inline QString Localized(const QString& key)
{
    return Localization::LocalizationManager::Instance()->GetValueForKey(key, false);
}

} // namespace Quillory
