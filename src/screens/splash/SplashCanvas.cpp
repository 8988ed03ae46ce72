/*
 * Runs the sign-in as a chain of callbacks. It starts when both the screen has opened and Facebook
 * has reported, then asks for an app link, posts the device's data, stores the user and loads the
 * texts. After the consent question it builds the pages, and the game counts as loaded when the
 * tab bar and the home page are ready. The waits from the app link onward hang on the signIn
 * object, whose replacement or reset ends them.
 */
#include "screens/splash/SplashCanvas.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "integrations/ads/MediationManager.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/notifications/LocalNotificationsManager.h"
#include "integrations/notifications/OneSignalManager.h"
#include "integrations/social/FBManager.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "screens/home/HomePageCanvas.h"
#include "screens/library/LibraryScreenPage.h"
#include "screens/rewards/TodayEventScreen.h"
#include "screens/splash/PrivacyPopupCanvas.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"
#include "ui/tapbar/TapBarMenu.h"

namespace Quillory::Screens::Splash {
namespace {

using Home::HomePageCanvas;
using Localization::LocalizationManager;
namespace DeviceInfo = Device::DeviceInfo;

// One is the opening of the screen, the other Facebook's report; they may come in either order.
constexpr int EVENTS_BEFORE_SIGN_IN = 2;
/// The tab bar and the home page, which each wait for their own pictures.
constexpr int PARTS_TO_LOAD = 2;

} // namespace

void SplashCanvas::OnCreated()
{
    FBManager* social = FBManager::Instance();
    // The listener is added before Init, so that a report given during Init is not missed.
    social->OnFacebookInitialized.AddOnce(this, [this](bool result) { LoadUserAfterFacebookInit(result); });
    social->Init();
}

void SplashCanvas::OnScreenInit(const QStringList& parameters)
{
    // Comes before everything else, because the steps below tie their waits to the new object.
    // Destroying the old one lets go of what an earlier sign-in still waited for.
    signIn = std::make_unique<QObject>();
    CustomCanvasSceneObject::OnScreenInit(parameters);
    txtVersion = "Version " + DeviceInfo::ApplicationVersion();
    emit versionChanged();
    // While the sign-in is on its way, which then says what the home page shows now.
    HomePageCanvas::DecodeLastPictures(signIn.get());

    AnalyticsManager::Instance()->Init();
    OneSignalManager::Instance()->Init();
    LocalNotificationsManager::Instance()->Init();
    Api::Config::InitJsonDict();
    // On the first run the opening and Facebook's report bring the count to 1 and then 2, and the
    // second of them starts the chain. A later opening makes it 3, which passes at once without
    // another report.
    ++fbInitState;
    CheckFbInitState();
}

void SplashCanvas::LoadUserAfterFacebookInit(bool result)
{
    fbInitResult = result;
    ++fbInitState;
    CheckFbInitState();
}

void SplashCanvas::CheckFbInitState()
{
    if (fbInitState < EVENTS_BEFORE_SIGN_IN) return;
    FBManager::Instance()->OnFacebookInitialized.Remove(this);
    // A failed start of Facebook does not stop the sign-in; it just skips the question for an app
    // link.
    if (!fbInitResult) return ProceedWithAuthUser();
    FBManager::Instance()->GetAppLinks(signIn.get(), [this](const std::optional<QString>& gameId) {
        authUserAppLink = gameId;
        ProceedWithAuthUser();
    });
}

void SplashCanvas::ProceedWithAuthUser()
{
    // The device's language is taken only when no locale is stored, so a choice made in the
    // settings survives. It must be settled before AuthUser, which sends the language id.
    if (!Utils::IsLocaleAvailable()) Utils::SetLocale(DeviceInfo::Language());
    AuthUser();
}

void SplashCanvas::AuthUser()
{
    // A missing app link or adjust id is sent as an empty text.
    const AppData::InputParams body{
        .udid = DeviceInfo::UniqueIdentifier(),
        .language_id = Utils::GetLocaleID(),
        .platform = RestApi::GetPlatform(),
        .gameId = authUserAppLink.value_or(""),
        .adjust_id = AnalyticsManager::Instance()->GetAdjustID().value_or(""),
        .app_version = DeviceInfo::ApplicationVersion(),
    };
    ClientServerManager::SendServerCall<QString>(
        signIn.get(), {.Uri = RestApi::PostAPI_Auth(), .Method = "POST", .BodyString = Json::Serialize(body)},
        [this](const QString& reply, int) { OnSignedIn(reply); });
}

// What is thrown here goes to the request client, which reports it and shows the banner.
void SplashCanvas::OnSignedIn(const QString& reply)
{
    Log::Info("@ .../join received at: " + QString::number(Engine::Clock::Now()));
    const auto root = Json::Deserialize<AppData::RootObject>(reply);
    // Covers both a reply that gives no object and one without a payload, before payload is
    // dereferenced.
    if (!root || !root->payload) throw Engine::InvalidOperation("The sign-in reply has no payload");
    const AppData::Payload& payload = *root->payload;

    GameData& gameData = GameManager::GetGameData();
    // The document is cached before the user is refreshed, and the steps below work on the stored
    // data. The local root keeps payload valid to the end of the method.
    gameData.CacheAppData(root);
    GameManager::Instance()->RefreshUserData(payload.user, payload.token);
    // Going on without a user would sign in again, and again, at the first authenticated request.
    if (!gameData.User) throw Engine::InvalidOperation("The sign-in reply has no user");
    GameManager::Instance()->ReadLocalSaveGameAndPushToServer();
    // Needs the user, hence its place after the check above.
    OneSignalManager::Instance()->SetUserID(QString::number(gameData.User->UserID));
    MediationManager::Instance()->Init();
    LocalizationManager::Instance()->ClearMemory();
    LoadLocalization(payload.config.app.localisationUpdatedAt);
}

void SplashCanvas::LoadLocalization(const std::optional<QString>& localizationUpdatedAt)
{
    LocalizationManager* texts = LocalizationManager::Instance();
    // Subscribed before loading starts, since the dictionary may be ready before LoadDictionary
    // returns.
    texts->OnLocalizationInitialized.AddOnce(signIn.get(), [this] { HandleOnLocalizationInitialized(); });
    texts->LoadDictionary(localizationUpdatedAt);
}

void SplashCanvas::HandleOnLocalizationInitialized()
{
    // With the update notice the chain stops here: LoadUI is not called, signIn stays set and
    // AreFirstPagesPending stays true.
    if (!showUpdatePopup) return AskGDPRConsent();
    MessageBox::MessageBoxScreen::ShowDialogOK(Localized("UPDATE_VERSION_TITLE"),
                                               Localized("UPDATE_VERSION_TEXT"),
                                               [](int) { Device::OpenAddress(Utils::GetStoreLink()); });
}

void SplashCanvas::AskGDPRConsent()
{
    // LoadUI is reached by one of two ways: the dialog runs it after the answer, or, when the
    // question is switched off or already answered, the last line does.
    const auto loadUI = Engine::Owned(signIn.get(), [this] { LoadUI(); });
    const bool isAsking = Api::Config::GetBool("enableGDPR") &&
                          PrivacyPopup::PrivacyPopupCanvas::Instance()->ShowDialog(false, loadUI);
    if (!isAsking) LoadUI();
}

// The splash stays until the home page's cached pictures are decoded, so that the page then appears whole.
void SplashCanvas::LoadUI()
{
    // One more than the parts: with every picture cached they finish before the other pages are built.
    const auto finishPart = [this, unfinished = std::make_shared<int>(PARTS_TO_LOAD + 1)] {
        // The count starts at 3: one for the tab bar, one for the home page and one for the call
        // at the end of LoadUI. The callback is copied, and the copies share the count through the
        // pointer. Whichever call comes third goes on.
        if (--*unfinished > 0) return;
        // Reset before the event, so that its listeners already find AreFirstPagesPending false.
        signIn.reset();
        ActionEvents::GameLoadedCompletely();
    };
    UI::TapBar::TapBarMenu::Instance()->Init(signIn.get(), finishPart);
    // Registered before LoadHomePage, which may finish at once when its pictures are cached.
    HomePageCanvas::OnHomePageLoaded.AddOnce(signIn.get(), finishPart);
    HomePageCanvas::Instance()->LoadHomePage(signIn.get());
    Audio::AudioManager::Instance()->PlayBackgroundMusic(0);
    TodayEvent::TodayEventScreen::Instance()->LoadScreen();
    Library::LibraryScreenPage::Instance()->LoadScreen();
    // Gives up the extra part, now that the rewards and library pages have been told to load.
    finishPart();
}

} // namespace Quillory::Screens::Splash
