#pragma once

#include "platform/services/Suite.h"

#include <set>

/// Outside services that a test sets up and then inspects. Each answers in the next frame.
namespace Quillory::Testing {

/// A fake writes what it is asked into `calls`, as the call's name and its arguments with spaces between.
class Recorder {
public:
    QStringList calls;
    /// Calls that begin with one of these throw.
    QStringList failing;

protected:
    void Record(const QStringList& words);
    void FailIfAsked(const QString& call) const;
};

/// To reward a video: set `hasFill`, Init() the manager, Settle(), have it shown, then call
/// FinishVideo(true).
class FakeAdverts : public Services::AdvertService, public Recorder {
public:
    using AdFormat = Services::AdFormat;

    /// Whether a request brings an advert.
    bool hasFill = false;
    bool isStarted = false;
    std::set<AdFormat> held;
    int videosShown = 0;
    int interstitialsShown = 0;

    /// Reports the reward, when the video was watched out, and then its closing.
    void FinishVideo(bool isWatchedOut);

    void Start() override;
    bool IsStarted() const override;
    void SetConsent(bool isGiven) override { Record({"SetConsent", isGiven ? "yes" : "no"}); }
    void LoadPlugins(AdFormat format, const QString& adUnitId) override;
    void Request(AdFormat format, const QString& adUnitId, const Services::AdTargeting&) override;
    bool Holds(AdFormat format, const QString&) const override;
    void Show(AdFormat format, const QString& adUnitId) override;
    void RequestBanner(const QString& adUnitId, Qt::Corner corner, QSize maximumSize) override;
    void SetBannerShown(const QString& adUnitId, bool isShown) override;
};

/// Push notifications, local notifications and deep links.
class FakeNotifications : public Services::PushService,
                          public Services::LocalNotificationService,
                          public Services::DeepLinkReceiver,
                          public Recorder {
public:
    QString userId;
    /// The local notifications that were sent and not cancelled.
    std::vector<Services::LocalNotification> pending;
    QString openedFrom;
    Engine::Event<QString> OnLink;

    void OpenPush(const QString& data) { onOpened({Json::Parse(data)}); }

    void Start(const QString& applicationId, Opened handler) override;
    void ShowWhileInFront() override { Record({"ShowWhileInFront"}); }
    void SetExternalUserId(const QString& id) override;
    void SendTag(const QString& key, const QString& value) override { Record({"SendTag", key, value}); }

    void Initialize(bool cancelPending) override;
    void Send(const Services::LocalNotification& notification) override { pending.push_back(notification); }
    QString OpenedFrom() const override { return openedFrom; }

    void Subscribe(const QObject* owner, Activated handler) override
    {
        OnLink.Set(owner, std::move(handler));
    }

private:
    Opened onOpened;
};

/// Attribution, game analytics and analytics. Its `calls` are the events alone.
class FakeAnalytics : public Services::AttributionService,
                      public Services::GameAnalyticsService,
                      public Services::AnalyticsService,
                      public Recorder {
public:
    std::optional<QString> deviceId;
    Services::DependencyStatus dependencies{true, "Available"};
    std::optional<Services::AttributionConfig> attribution;
    bool isGameAnalyticsStarted = false;

    void Start(Services::AttributionConfig config) override { attribution = std::move(config); }
    std::optional<QString> DeviceId() const override { return deviceId; }
    void TrackEvent(const QString& token, const Parameters& callbackParameters) override;

    void Start() override { isGameAnalyticsStarted = true; }
    void TrackDesignEvent(const QString& name, std::optional<double> value) override;
    void TrackAdEvent(Services::AdAction, Services::AdKind, const QString&, const QString&) override;

    void CheckDependencies(std::function<void(const Services::DependencyStatus&)> done) override;
    void LogEvent(const QString& name) override { Record({"LogEvent", name}); }
};

/// As it comes, it starts, and a sign-in succeeds with the whole profile.
class FakeSocial : public Services::SocialService, public Recorder {
public:
    using Result = std::optional<Services::SocialResult>;

    static Result Profile(const QString& json) { return {{.rawText = json, .values = Json::Parse(json)}}; }

    bool canStart = true;
    bool isStarted = false;
    bool isSignedIn = false;
    QString appLink;
    std::optional<Services::AccessToken> token{{"social-token-7c1e", "555"}};
    Services::SocialResult signInResult;
    Result queryResult = Profile(R"({"id": "555", "name": "Robin Reader", "email": "robin@example.com"})");
    Services::SocialResult shareResult;
    std::vector<Services::FeedShare> shares;

    void Start(std::function<void()> done) override;
    bool IsStarted() const override { return isStarted; }
    void ReportActivation() override { Record({"ReportActivation"}); }
    bool IsSignedIn() const override { return isSignedIn; }
    std::optional<Services::AccessToken> CurrentAccessToken() const override { return token; }
    void SignIn(const QStringList& readPermissions, Completion done) override;
    void SignOut() override { isSignedIn = false; }
    void Query(const QString& path, Completion done) override;
    void FetchDeferredAppLink(std::function<void(const QString&)> done) override;
    void Share(const Services::FeedShare& share, Completion done) override;
};

class FakeReview : public Services::ReviewService, public Recorder {
public:
    Error requestError, launchError;

    void RequestFlow(std::function<void(const Error&, const Services::ReviewInfo&)> done) override;
    void LaunchFlow(const Services::ReviewInfo& info, std::function<void(const Error&)> done) override;
};

/// What is set here outlives the application; what a service holds for one run does not.
struct FakeServices {
    FakeAdverts adverts;
    FakeNotifications notifications;
    FakeAnalytics analytics;
    FakeSocial social;
    FakeReview review;

    void Install(Services::Suite& suite);
};

} // namespace Quillory::Testing
