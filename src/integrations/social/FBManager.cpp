/*
 * Wraps the social service and turns its completions into events. LoginWithReadPerm signs in if
 * needed and continues in one of two callbacks: AuthOnlyCallback raises the profile event from the
 * access token alone, while AuthCallbackWithProfile queries the profile, which HandleResult and
 * ReadProfile check before raising the same event. Failures on the way go out through Fail or to
 * the debug log. Links, sign-in and sharing do nothing while the service has not started.
 */
#include "integrations/social/FBManager.h"

#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/engine/Owned.h"
#include "platform/engine/Scene.h"
#include "platform/services/Suite.h"

namespace Quillory::ThirdParty::Facebook {
namespace {

constexpr auto PROFILE_PATH = "/me?fields=name,email";
constexpr QStringView GAME_MARKER = u"game=";

Services::SocialService& Social()
{
    return *Services::Suite::Instance()->social;
}

} // namespace

// The return type is deduced, so this definition has to stand above its first use. Owned ties the
// bound member to this object.
template <class Member>
auto FBManager::Completion(Member member)
{
    return Engine::Owned(this, std::bind_front(member, this));
}

FBManager::FBManager() : Service("_FBManager")
{
    Engine::Scene::Instance()->OnPause.Add(this, [this](bool isPaused) {
        if (!isPaused) Init();
    });
}

void FBManager::Init()
{
    if (wasInit) return;
    // Reached while this object has not called Start itself: a service already running skips to
    // the callback.
    if (Social().IsStarted()) return InitCallback();
    Social().Start(Completion(&FBManager::InitCallback));
    wasInit = true;
}

void FBManager::InitCallback()
{
    const bool isStarted = Social().IsStarted();
    if (isStarted) {
        Social().ReportActivation();
        // A player who is already signed in counts as having just done so. OnFacebookProfileLoaded
        // can thus come before OnFacebookInitialized, and without a call to LoginWithReadPerm.
        if (Social().IsSignedIn()) AuthOnlyCallback(std::nullopt);
    } else {
        ShowDebug("Failed to Initialize the Facebook SDK");
    }
    OnFacebookInitialized.Raise(isStarted);
}

void FBManager::GetAppLinks(const QObject* owner, AppLinkCallback callback)
{
    if (!Social().IsStarted()) return;
    appLinkCallBack = Engine::Owned(owner, std::move(callback));
    Social().FetchDeferredAppLink(Completion(&FBManager::DeepLinkCallback));
}

void FBManager::DeepLinkCallback(const QString& address)
{
    const qsizetype position = address.indexOf(GAME_MARKER);
    // A copy, since the callback may ask again.
    const AppLinkCallback callback = appLinkCallBack;
    callback(position < 0 ? std::nullopt : std::optional(address.mid(position + GAME_MARKER.size())));
}

void FBManager::LoginWithReadPerm(bool isProfileRequired)
{
    if (!Social().IsStarted()) return;
    const auto signedIn =
        Completion(isProfileRequired ? &FBManager::AuthCallbackWithProfile : &FBManager::AuthOnlyCallback);
    // For a player already signed in the callbacks get no result, which they take as neither
    // cancelled nor failed.
    if (Social().IsSignedIn())
        signedIn(std::nullopt);
    else
        Social().SignIn({"email", "public_profile"}, signedIn);
}

void FBManager::AuthCallbackWithProfile(const Result& result)
{
    if (result && result->isCancelled) {
        ShowDebug("User Cancelled...");
        Fail(ERROR_USER_CANCELLED, "User Cancelled.");
    } else if (result && !result->error.isEmpty()) {
        ShowDebug("AuthCallbackWithProfile " + result->error);
        Fail(ERROR_UNKNOWN, result->error);
    }
    if (!Social().IsSignedIn())
        return ShowDebug("User not logged in: result = " + (result ? result->rawText : ""));

    const auto token = Social().CurrentAccessToken();
    if (!token) return Fail(ERROR_ACCESS_TOKEN, "Access Token is null.");
    TakeAccessToken(*token);
    Social().Query(PROFILE_PATH, Completion(&FBManager::HandleResult));
}

void FBManager::AuthOnlyCallback(const Result& result)
{
    if (result && result->isCancelled) {
        ShowDebug("User Cancelled...");
        Fail(ERROR_USER_CANCELLED, "User Cancelled");
    } else if (result && !result->error.isEmpty()) {
        ShowDebug(result->error);
        Fail(ERROR_UNKNOWN, result->error);
    }
    if (!Social().IsSignedIn()) return;

    const auto token = Social().CurrentAccessToken();
    if (!token) return Fail(ERROR_ACCESS_TOKEN, "Access Token is null");
    TakeAccessToken(*token);
    // The id comes from the token, so this path needs no profile query.
    fbId = token->userId;
    OnFacebookProfileLoaded.Raise(accToken, fbId, "", "");
}

void FBManager::TakeAccessToken(const Services::AccessToken& token)
{
    accToken = token.text;
    // Both sign-in paths come through here, so no token is kept without being passed to
    // KeepSecret.
    Log::KeepSecret(accToken);
}

void FBManager::HandleResult(const Result& result)
{
    if (!result) return Fail(ERROR_NO_RESULT, "There is no result returned.");
    if (!result->error.isEmpty()) return Fail(ERROR_UNKNOWN, result->error);
    if (result->isCancelled) {
        ShowDebug("Cancelled Response:\n" + result->rawText);
        return Fail(ERROR_USER_CANCELLED, "User Cancelled.");
    }
    if (result->rawText.isEmpty()) return ShowDebug("Else part....");
    ReadProfile(result->values);
}

void FBManager::ReadProfile(const Json::Value& profile)
{
    // A field is overwritten only when its key yields text; otherwise it keeps its earlier value.
    const auto read = [&profile](std::string_view key, QString& field) {
        const auto text = Json::AsText(Json::Member(profile, key));
        if (text) field = *text;
        return text.has_value();
    };
    // The first missing value ends the reading, and only its error is raised: a profile with
    // neither e-mail nor name reports ERROR_EMAIL.
    if (!read("email", fbEmail)) return Fail(ERROR_EMAIL, "Email is null.");
    if (!read("name", fbUsername)) return Fail(ERROR_USERNAME, "Username is null.");
    if (!read("id", fbId)) return Fail(ERROR_FB_ID, "FB ID is null.");
    OnFacebookProfileLoaded.Raise(accToken, fbId, fbEmail, fbUsername);
}

bool FBManager::IsLoggedIn() const
{
    return Social().IsStarted() && Social().IsSignedIn();
}

void FBManager::LogoutUser()
{
    if (Social().IsStarted()) Social().SignOut();
}

void FBManager::ShareLink(const QString& caption)
{
    Share({.link = Utils::GetStoreLinkForFB(), .caption = caption});
}

void FBManager::ShareScreenshot(const QString& caption, const QString& screenshot)
{
    Share({.caption = caption, .picture = screenshot});
}

void FBManager::Share(Services::FeedShare share)
{
    if (!Social().IsStarted()) return;
    // Set here so that links and screenshots both carry the product name; `share` is a copy and
    // may be changed.
    share.linkName = Device::DeviceInfo::ProductName();
    Social().Share(share, Completion(&FBManager::ShareCallback));
}

void FBManager::ShareCallback(const Result& result)
{
    if (!result || result->isCancelled || !result->error.isEmpty())
        ShowDebug("FeedShare Error: " + (result ? result->error : ""));
    else if (result->postId.isEmpty())
        ShowDebug("FeedShare success!");
    else
        ShowDebug("Share post id = " + result->postId);
}

void FBManager::ShowDebug(const QString& message)
{
    if (Api::Config::IS_DEV_MODE()) Log::Info("FBManager -> " + message);
}

} // namespace Quillory::ThirdParty::Facebook
