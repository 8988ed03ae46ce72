/*
 * Replaces the outside services with objects that note the calls made to them and answer from
 * values a test has set. Requests that expect an answer go through ReportLater, so the result
 * arrives after the call has returned, and most answers are read only then. Install lends these
 * same objects to each run of the application, which is why they must outlive it.
 */
#include "tests/support/FakeServices.h"

namespace Quillory::Testing {
namespace {

using Services::ReportLater;

// Relies on the enum's order: banner is 0, interstitial 1 and rewarded video 2.
QString Name(Services::AdFormat format)
{
    return QStringList{"banner", "interstitial", "video"}[int(format)];
}

// The deleter does nothing, since the fake belongs to the test and must survive the suite letting
// go of it.
template <class T>
std::shared_ptr<T> Lend(T& fake)
{
    return {&fake, [](T*) {}};
}

} // namespace

// The call is noted before it may throw, so a failed call still appears in the list.
void Recorder::Record(const QStringList& words)
{
    calls.append(words.join(' '));
    FailIfAsked(calls.last());
}

// Matches by prefix: "Request" stops "RequestBanner" too, while "Request video" stops only
// requests for videos.
void Recorder::FailIfAsked(const QString& call) const
{
    for (const QString& start : failing)
        if (call.startsWith(start)) throw Engine::InvalidOperation(start + " failed");
}

void FakeAdverts::FinishVideo(bool isWatchedOut)
{
    if (isWatchedOut) OnRewardGranted.Raise({}, "coins", 1);
    OnRewardedVideoClosed.Raise({});
}

void FakeAdverts::Start()
{
    Record({"Start"});
    ReportLater([this] {
        isStarted = true;
        OnReady.Raise({});
    });
}

// Queries like this one can be made to fail but are not noted, so frequent polling does not fill
// the list.
bool FakeAdverts::IsStarted() const
{
    FailIfAsked("IsStarted");
    return isStarted;
}

void FakeAdverts::LoadPlugins(AdFormat format, const QString& adUnitId)
{
    Record({"LoadPlugins", Name(format), adUnitId});
}

void FakeAdverts::Request(AdFormat format, const QString& adUnitId, const Services::AdTargeting&)
{
    Record({"Request", Name(format), adUnitId});
    // Without fill the request is noted and nothing ever arrives.
    if (hasFill) ReportLater([this, format] { held.insert(format); });
}

// Adverts are held by format alone; the unit does not matter.
bool FakeAdverts::Holds(AdFormat format, const QString&) const
{
    FailIfAsked("Holds " + Name(format));
    return held.contains(format);
}

// The advert is used up before the call may throw, so a failed show still loses it but is not
// counted as shown.
void FakeAdverts::Show(AdFormat format, const QString& adUnitId)
{
    held.erase(format);
    Record({"Show", Name(format), adUnitId});
    ++(format == AdFormat::RewardedVideo ? videosShown : interstitialsShown);
}

void FakeAdverts::RequestBanner(const QString& adUnitId, Qt::Corner corner, QSize maximumSize)
{
    Record({"RequestBanner", adUnitId, corner == Qt::BottomRightCorner ? "bottom-right" : "elsewhere",
            QString("%1x%2").arg(maximumSize.width()).arg(maximumSize.height())});
}

void FakeAdverts::SetBannerShown(const QString& adUnitId, bool isShown)
{
    Record({isShown ? "ShowBanner" : "HideBanner", adUnitId});
}

// When the start is made to fail, the handler is not kept.
void FakeNotifications::Start(const QString& applicationId, Opened handler)
{
    Record({"Start", applicationId});
    onOpened = std::move(handler);
}

void FakeNotifications::SetExternalUserId(const QString& id)
{
    Record({"SetExternalUserId", id});
    userId = id;
}

void FakeNotifications::Initialize(bool cancelPending)
{
    openedFrom.clear();
    if (cancelPending) pending.clear();
}

// Gives, for example, "TrackEvent abc step=2" for token abc with one parameter.
void FakeAnalytics::TrackEvent(const QString& token, const Parameters& callbackParameters)
{
    QStringList words{"TrackEvent", token};
    for (const auto& [key, value] : callbackParameters) words.append(key + '=' + value);
    Record(words);
}

void FakeAnalytics::TrackDesignEvent(const QString& name, std::optional<double> value)
{
    Record({"TrackDesignEvent", value ? name + '=' + QString::number(*value) : name});
}

void FakeAnalytics::TrackAdEvent(Services::AdAction, Services::AdKind, const QString&, const QString&)
{
    Record({"TrackAdEvent"});
}

void FakeAnalytics::CheckDependencies(std::function<void(const Services::DependencyStatus&)> done)
{
    // The status is read when the answer is given, so a test may still change it after the call.
    ReportLater([this, done] { done(dependencies); });
}

void FakeSocial::Start(std::function<void()> done)
{
    Record({"Start"});
    ReportLater([this, done] {
        // Set before the callback, which may ask at once whether the service has started.
        isStarted = canStart;
        done();
    });
}

void FakeSocial::SignIn(const QStringList& readPermissions, Completion done)
{
    Record(QStringList{"SignIn"} + readPermissions);
    ReportLater([this, done] {
        // A cancelled or failed sign-in also clears an earlier one.
        isSignedIn = !signInResult.isCancelled && signInResult.error.isEmpty();
        done(signInResult);
    });
}

void FakeSocial::Query(const QString& path, Completion done)
{
    Record({"Query", path});
    ReportLater([this, done] { done(queryResult); });
}

void FakeSocial::FetchDeferredAppLink(std::function<void(const QString&)> done)
{
    ReportLater([this, done] { done(appLink); });
}

void FakeSocial::Share(const Services::FeedShare& share, Completion done)
{
    shares.push_back(share);
    ReportLater([this, done] { done(shareResult); });
}

void FakeReview::RequestFlow(std::function<void(const Error&, const Services::ReviewInfo&)> done)
{
    Record({"RequestFlow"});
    // The ticket is passed along even with an error, so the caller has to check the error first.
    ReportLater([this, done] { done(requestError, {"ticket"}); });
}

void FakeReview::LaunchFlow(const Services::ReviewInfo& info, std::function<void(const Error&)> done)
{
    Record({"LaunchFlow", info.ticket});
    ReportLater([this, done] { done(launchError); });
}

void FakeServices::Install(Services::Suite& suite)
{
    // Starting and held adverts belong to one run and are cleared; recorded calls, the sign-in and
    // the prepared results carry over to the next.
    adverts.isStarted = social.isStarted = false;
    adverts.held.clear();

    suite.adverts = Lend(adverts);
    // One object serves all three roles, so push, local notifications and links share a single
    // list of calls. The same goes for analytics below.
    suite.push = Lend(notifications);
    suite.localNotifications = Lend(notifications);
    suite.deepLinks = Lend(notifications);
    suite.attribution = Lend(analytics);
    suite.gameAnalytics = Lend(analytics);
    suite.analytics = Lend(analytics);
    suite.social = Lend(social);
    suite.review = Lend(review);
}

} // namespace Quillory::Testing
