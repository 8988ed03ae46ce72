/*
 * Fills the dictionary behind Localized for the current locale and raises
 * OnLocalizationInitialized when it is ready. LoadDictionary picks the packaged file, an earlier
 * download or a new one, by comparing the server's change date with the configured packaged date
 * and the date in the preferences. Whatever the source, the document passes through Adopt, which
 * checks it and lays the configured texts over it. A download is read back through its local file,
 * and a local file that cannot be used gives way to the packaged texts.
 */
#include "ui/l10n/LocalizationManager.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"

#include <QFile>
#include <QUrl>

namespace Quillory::Localization {
namespace {

using namespace Device;

// Holds the change date of the texts last taken, or "none" after a load without a date.
constexpr auto PREF_UPDATED_AT = "_localized_json_updatedAt";
constexpr auto FALLBACK_LOCALE = "en-US";

// Encoding keeps a separator out of the path: "en-US" gives "en-US.json", while a slash would
// become "%2F".
QString FileNameOf(const QString& locale)
{
    return QUrl::toPercentEncoding(locale) + ".json";
}

QString PackagedPathOf(const QString& locale)
{
    return Storage::PackagedPath("LangDictionaries/" + FileNameOf(locale));
}

} // namespace

LocalizationManager::LocalizationManager() : Service("_LocalizationManager")
{
    // Without this, LoadDictionary would find the former language still loaded and merely raise
    // the event.
    ActionEvents::OnLanguageChanged.Add(this, [this] { HandleOnLanguageChanged(); });
}

void LocalizationManager::LoadDictionary(const std::optional<QString>& lastUpdateAt)
{
    if (IsDictionaryLoaded()) return OnLocalizationInitialized.Raise();

    const bool isPackagedDate = lastUpdateAt == Api::Config::GetString("localizationInStreamingAssets");
    if (!lastUpdateAt || (isPackagedDate && StreamingAssetDictionaryExists())) {
        LoadStreamingAssetsDictionary();
        Preferences::SetString(PREF_UPDATED_AT, lastUpdateAt.value_or("none"));
        return;
    }

    const QString fileName = Storage::PersistentDataPath() + "/res2/" + FileNameOf(Utils::GetLocale());
    if (Preferences::GetString(PREF_UPDATED_AT) == *lastUpdateAt && QFile::exists(fileName))
        return LoadLocalDictionary(fileName);

    // The handler holds its own copies of the path and the date, since the reply comes after this
    // call has returned.
    ClientServerManager::SendServerCall<QString>(
        this, {.Uri = RestApi::GetAPI_DownloadLocalizationJson(), .Method = "GET"},
        [=, this](const QString& reply, int status) {
            OnDictionaryDownloaded(reply, status, fileName, *lastUpdateAt);
        });
}

void LocalizationManager::OnDictionaryDownloaded(const QString& reply, int status, const QString& fileName,
                                                 const QString& lastUpdateAt)
{
    try {
        // A refused download must not be kept as the texts of its date, or it would never be asked again.
        if (status < 200 || status > 299) {
            Log::Warning(QString("The texts were refused with status %1.").arg(status));
        } else if (reply != "[]") {
            // Adopting comes first as a test: if it throws, the earlier file and its date stay as
            // they were. The date is stored last, after the file it stands for.
            Adopt(reply.toUtf8());
            Storage::WriteAtomically(fileName, reply.toUtf8());
            Preferences::SetString(PREF_UPDATED_AT, lastUpdateAt);
        }
    } catch (const Engine::Failure& failure) {
        Log::Warning(QString("The downloaded texts were not kept. ") + failure.what());
    }
    // Runs after a refused or empty reply too, so an earlier download still serves, or else the
    // packaged texts.
    LoadLocalDictionary(fileName);
}

void LocalizationManager::LoadLocalDictionary(const QString& fileName)
{
    try {
        Adopt(Storage::Read(fileName));
        OnLocalizationInitialized.Raise();
    } catch (const std::exception& failure) {
        Log::Info(QString("Using the packaged texts. ") + failure.what());
        LoadStreamingAssetsDictionary();
    }
}

void LocalizationManager::LoadStreamingAssetsDictionary()
{
    try {
        Adopt(Storage::Read(PackagedPathOf(Utils::GetLocale())));
    } catch (const Engine::Failure&) {
        // If the fallback fails as well, the exception goes on to the caller and the event is not
        // raised.
        Adopt(Storage::Read(PackagedPathOf(FALLBACK_LOCALE)));
    }
    OnLocalizationInitialized.Raise();
}

bool LocalizationManager::StreamingAssetDictionaryExists()
{
    return QFile::exists(PackagedPathOf(Utils::GetLocale()));
}

QString LocalizationManager::GetValueForKey(const QString& key, bool shouldCapitalize) const
{
    if (key.isNull()) {
        Log::Error("Key sent to LocalizationManager.GetValueForKey is null");
        return "missing_key";
    }
    if (!localTextDictionary || !localTextDictionary->contains(key)) {
        Log::Warning("Localization Text for key: " + key + " is missing.");
        // The key comes back unchanged even when capitals were asked for; before a dictionary is
        // loaded, this is the result for each key.
        return key;
    }
    const QString text = localTextDictionary->value(key);
    return shouldCapitalize ? text.toUpper() : text;
}

/// Throws, and keeps the texts it has, when the document is no dictionary.
void LocalizationManager::Adopt(const std::optional<QByteArray>& document)
{
    if (!document) throw Engine::Failure("There is no dictionary file");
    const Json::Value json = Json::Parse(*document);
    if (!json.is_object()) throw Json::Error("The dictionary is no JSON object");

    // Filled aside and moved in at the end, so a throw halfway leaves the present texts whole.
    QHash<QString, QString> texts;
    for (const auto& [key, text] : json.items()) Json::Read(text, texts[QString::fromStdString(key)]);
    localTextDictionary = std::move(texts);
    _UpdateLoadedWithAppDataConfigLocalizations();
}

void LocalizationManager::_UpdateLoadedWithAppDataConfigLocalizations()
{
    // An equal key is overwritten, so the configured text wins. The dictionary must already be
    // set, as Adopt sees to.
    for (const auto& [key, value] : GameManager::GetGameData().Document().config.localizations)
        localTextDictionary->insert(key, value);
}

} // namespace Quillory::Localization
