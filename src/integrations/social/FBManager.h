#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Service.h"
#include "platform/services/SocialService.h"

namespace Quillory::ThirdParty::Facebook {

/// Social sign-in, the deferred app link and sharing. A screen subscribes to the events before it asks.
class FBManager : public Engine::Service<FBManager> {
public:
    static constexpr int ERROR_NO_RESULT = 1;
    static constexpr int ERROR_EMAIL = 2;
    static constexpr int ERROR_FB_ID = 3;
    static constexpr int ERROR_USERNAME = 4;
    static constexpr int ERROR_USER_CANCELLED = 5;
    static constexpr int ERROR_ACCESS_TOKEN = 6;
    static constexpr int ERROR_UNKNOWN = 7;

    using AppLinkCallback = std::function<void(const std::optional<QString>& gameId)>;

    FBManager();

    /// With whether the service started.
    Engine::Event<bool> OnFacebookInitialized;
    /// With the access token, the id, the e-mail address and the name.
    Engine::Event<QString, QString, QString, QString> OnFacebookProfileLoaded;
    /// With one of the ERROR_ codes and a message.
    Engine::Event<int, QString> OnFacebookProfileError;

    /// Starts the service, once. It is asked again at every return from a pause.
    void Init();

    /// `callback` gets all that follows "game=" in the deferred app link. It is never called when the service
    /// has not started.
    void GetAppLinks(const QObject* owner, AppLinkCallback callback);

    /// Does nothing when the service has not started.
    void LoginWithReadPerm(bool isProfileRequired);
    bool IsLoggedIn() const;
    void LogoutUser();

    void ShareLink(const QString& caption);
    void ShareScreenshot(const QString& caption, const QString& screenshot);

private:
    using Result = std::optional<Services::SocialResult>;

    /// A member as a completion for the service.
    template <class Member>
    auto Completion(Member member);

    void InitCallback();
    void AuthCallbackWithProfile(const Result& result);
    void AuthOnlyCallback(const Result& result);
    void HandleResult(const Result& result);
    void DeepLinkCallback(const QString& address);
    void ShareCallback(const Result& result);

    void TakeAccessToken(const Services::AccessToken& token);
    void ReadProfile(const Json::Value& profile);
    void Share(Services::FeedShare share);
    void Fail(int code, const QString& message) { OnFacebookProfileError.Raise(code, message); }
    static void ShowDebug(const QString& message);

    QString accToken, fbId, fbEmail, fbUsername;
    bool wasInit = false;
    AppLinkCallback appLinkCallBack;
};

} // namespace Quillory::ThirdParty::Facebook

namespace Quillory {
using ThirdParty::Facebook::FBManager;
}
