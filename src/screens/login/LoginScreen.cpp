/*
 * Links the player's account to Facebook, email or Apple credentials and removes the account on
 * request. The ways to link differ in how the credentials are gathered, but they meet in
 * SendLink(), which allows one request at a time, and in OnLinkReply(), which shows the outcome
 * and stores the new user and token. A LinkKind travels with the request to supply the address,
 * the texts and what follows the player's OK. Removal has its own call and, once the server
 * confirms it, wipes the local data and ends in quitting the app.
 */
#include "screens/login/LoginScreen.h"

#include "core/ActionEvents.h"
#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "core/net/RestApi.h"
#include "integrations/social/FBManager.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/engine/Scene.h"
#include "ui/BackStackManager.h"
#include "ui/assets/AssetCache.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Login {

/// All that differs between the ways to link an account, but for the request's body.
struct LinkKind {
    // A function rather than a string, so the address is worked out when the request is sent.
    QString (*address)();
    const char* successTitleKey;
    const char* errorTitleKey;
    const char* errorTextKey;
    // When set, the player's OK to the success message signs the user in again instead of leaving
    // this screen.
    bool signsInAgain = false;
};

namespace {

using MessageBox::MessageBoxScreen;
using UI::BackStackManager;
namespace Link = Poco::LinkAccountResponse;

constexpr LinkKind FACEBOOK{RestApi::PutAPI_AssignFB, "FB_SIGNIN_SUCCESS_TITLE", "ERROR_FB_SIGNIN_TITLE",
                            "ERROR_FB_SIGNIN"};
constexpr LinkKind EMAIL{RestApi::PutAPI_AssignEmail, "EMAIL_SIGNIN_SUCCESS_TITLE",
                         "ERROR_EMAIL_SIGNIN_TITLE", "ERROR_EMAIL_SIGNIN", true};
constexpr LinkKind APPLE{RestApi::PutAPI_LoginApple, "APPLE_SIGNIN_SUCCESS_TITLE", "ERROR_APPLE_SIGNIN_TITLE",
                         "ERROR_APPLE_SIGNIN"};

// With nobody signed in this is a default profile, so callers need no check of their own.
UserProfile CurrentUser()
{
    return GameManager::GetGameData().User.value_or(UserProfile());
}

} // namespace

void LoginScreen::OnActivated()
{
    CustomCanvasSceneObject::OnActivated();
    // Also clears what was typed on an earlier visit.
    CloseEmailPanel();
}

void LoginScreen::OnScreenInit(const QStringList& parameters)
{
    CustomCanvasSceneObject::OnScreenInit(parameters);
    UpdateOrHideLoginButtons();
}

void LoginScreen::UpdateOrHideLoginButtons()
{
    // A section is on while the account lacks that link: a FacebookID without an Email turns the
    // Facebook section off and leaves the email one on.
    const UserProfile user = CurrentUser();
    fbSection = user.FacebookID.isEmpty();
    emailSection = user.Email.isEmpty();
    emit sectionsChanged();
}

void LoginScreen::OnBackClickeEvent()
{
    PlayClickSound();
    Engine::Guarded([] { BackStackManager::Instance()->PopScene(); });
}

void LoginScreen::LinkWithFBClickEvent()
{
    PlayClickSound();
    if (linkCall.IsPending()) return;
    FBManager* facebook = FBManager::Instance();
    // Both listeners are in place before the login starts, so that even an immediate answer finds
    // them.
    facebook->OnFacebookProfileError.Set(this,
                                         std::bind_front(&LoginScreen::HandleOnFacebookProfileError, this));
    facebook->OnFacebookProfileLoaded.Set(this,
                                          std::bind_front(&LoginScreen::HandleOnFacebookProfileLoaded, this));
    Engine::Guarded([facebook] { facebook->LoginWithReadPerm(true); });
}

void LoginScreen::HandleOnFacebookProfileLoaded(const QString&, const QString& fbId, const QString& fbEmail,
                                                const QString& fbUsername)
{
    // Either outcome removes both listeners, so a profile that Facebook reports later does not
    // start another link.
    StopListeningToFacebook();
    // The event gives the email before the user name, while LinkWithFB() takes the name first. All
    // are strings, so the compiler would not notice a swap.
    LinkWithFB(fbId, fbUsername, fbEmail, Utils::GetLocaleID());
}

void LoginScreen::HandleOnFacebookProfileError(int errorCode, const QString& errorMessage)
{
    StopListeningToFacebook();
    Log::Info("FB ERROR CODE = " + QString::number(errorCode) + " with message = " + errorMessage);
}

void LoginScreen::StopListeningToFacebook()
{
    FBManager::Instance()->OnFacebookProfileError.Remove(this);
    FBManager::Instance()->OnFacebookProfileLoaded.Remove(this);
}

void LoginScreen::OnLinkWithEmailClickEvent()
{
    PlayClickSound();
    emailPanel->SetActive(true);
}

void LoginScreen::OnContinueEmailClickEvent()
{
    PlayClickSound();
    Engine::Guarded([this] {
        LinkWithEmail(inputEmail->property("text").toString(), inputPassword->property("text").toString());
    });
}

void LoginScreen::OnCancelEmailClickEvent()
{
    PlayClickSound();
    CloseEmailPanel();
}

void LoginScreen::CloseEmailPanel()
{
    // The fields are plain QQuickItems here, so their text is reached by property name.
    for (QQuickItem* field : {inputEmail, inputPassword}) field->setProperty("text", "");
    emailPanel->SetActive(false);
}

void LoginScreen::LoginWithAppleIdClickEvent()
{
    PlayClickSound();
}

void LoginScreen::LinkWithEmail(const QString& email, const QString& pwd)
{
    // The current Facebook id goes along with the email, and is empty when none is linked.
    SendLink(EMAIL, Json::Serialize(Link::LoginEmailInputParams{CurrentUser().FacebookID, email, pwd}));
}

void LoginScreen::LinkWithFB(const QString& fbId, const QString& fbUsername, const QString& fbEmail,
                             int languageId)
{
    const Link::AssignFbInputParams body{fbId, fbEmail, fbUsername, languageId, RestApi::GetPlatform()};
    SendLink(FACEBOOK, Json::Serialize(body));
}

void LoginScreen::LinkWithApple(const QString& appleId, const QString& email, const QString& name,
                                const QString& identityToken, const QString& authToken)
{
    const Link::LoginAppleInputParams body{
        appleId, email, name, identityToken, authToken, Utils::GetLocaleID(), RestApi::GetPlatform()};
    SendLink(APPLE, Json::Serialize(body));
}

void LoginScreen::SendLink(const LinkKind& kind, const QString& body)
{
    // Checked here as well as at the Facebook button, because the profile arrives later and an
    // email link may have begun in the meantime.
    if (linkCall.IsPending()) return;
    // The reply comes after this method has returned, so the handler holds its own copy of the
    // kind.
    linkCall = ClientServerManager::SendServerCall<QString>(
        this, {kind.address(), "PUT", BearerHeaders(), body},
        [this, kind](const QString& text, int) { OnLinkReply(kind, text); });
}

void LoginScreen::OnLinkReply(const LinkKind& kind, const QString& text)
{
    // Text that cannot be parsed becomes an empty reply, which has no payload and so ends in the
    // error message below.
    const auto reply = Json::Deserialize<Link::RootObject>(text).value_or(Link::RootObject());
    // Success is judged by the payload's message code; the HTTP status is not looked at.
    if (!reply.payload || Utils::IsBlank(reply.payload->message.code)) {
        const auto& errors = reply.errors.messages;
        const bool hasReason = !errors.empty() && !Utils::IsBlank(errors.front().code);
        // Only the first error counts: its code is the key of the text shown, and if it is blank
        // or there are no errors, the kind's general text is used.
        return MessageBoxScreen::ShowDialogOK(Localized(kind.errorTitleKey),
                                              Localized(hasReason ? errors.front().code : kind.errorTextKey));
    }

    // The new user must be stored first, since UpdateOrHideLoginButtons() reads it back from the
    // game data to hide the section just linked.
    GameManager::Instance()->RefreshUserData(reply.payload->data.user, reply.payload->data.token);
    UpdateOrHideLoginButtons();
    MessageBoxScreen::ShowDialogOK(Localized(kind.successTitleKey), Localized(reply.payload->message.code),
                                   Engine::Owned(this, [this, kind](int) { OnLinkAcknowledged(kind); }));
}

void LoginScreen::OnLinkAcknowledged(const LinkKind& kind)
{
    // Returns here, so the check below and the pop are for kinds that keep the current session.
    if (kind.signsInAgain) return GameManager::GetGameData().RelogUser();
    // The player may have left while the request was under way.
    if (BackStackManager::Instance()->PeekScene() == this) BackStackManager::Instance()->PopScene();
}

void LoginScreen::OnDeleteAccountClickEvent()
{
    PlayClickSound();
    // While a removal is under way the question is not asked again.
    if (removalCall.IsPending()) return;
    const auto answered = [this](int answer) {
        if (answer == MessageBoxScreen::DIALOG_YES) SendRemoval();
    };
    MessageBoxScreen::ShowRemoveAccountDialog(
        Localized("DELETE_WARNING_TITLE"), Localized("DELETE_WARNING_REMOVE_ACCOUNT_TEXT"),
        Engine::Owned(this, answered), true, MessageBoxScreen::DEFAULT_CAPTION,
        MessageBoxScreen::DEFAULT_CAPTION);
}

void LoginScreen::SendRemoval()
{
    removalCall = ClientServerManager::SendServerCall<QString>(
        this, {.Uri = RestApi::DeleteAPI_RemoveAccount(), .Method = "DELETE", .Headers = BearerHeaders()},
        [this](const QString&, int status) {
            // Any status but 200 leaves the local data untouched and shows the error.
            if (status == 200)
                OnAccountRemoved();
            else
                MessageBoxScreen::ShowDialogOK("", "ERROR in account delete.");
        });
}

void LoginScreen::OnAccountRemoved()
{
    ActionEvents::DeleteUser();
    // Downloads and saves that are still under way must not bring anything back.
    Device::Storage::SetSealed(true);
    Helpers::AssetCache::Instance()->RemoveAllFiles();
    Device::Preferences::DeleteAll();

    // Made once and kept, so a second run would reuse it.
    if (!removeAccountBG) removeAccountBG = Utils::Instantiate(removeAccountPrefab, nullptr);
    // The handler uses nothing of this screen, so unlike the other dialogs' handlers it is not
    // wrapped in Owned().
    MessageBoxScreen::ShowDialogOK("", Localized("ACC_REMOVE_SUCCESS"),
                                   [](int) { Engine::Scene::Instance()->Quit(); });
}

} // namespace Quillory::Screens::Login
