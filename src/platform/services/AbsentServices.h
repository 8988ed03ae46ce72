/*
 * Implementations that hold no advert, sign nobody in and show no review dialog, yet still answer
 * whoever waits. Each completion callback goes through ReportLater, so the caller has returned
 * before the answer comes.
 */
#pragma once

#include "platform/services/Suite.h"

/// The services that a desktop lacks.
namespace Services {

/// Never holds an advert.
class AbsentAdverts : public AdvertService {
public:
    void Start() override
    {
        // The flag is set before OnReady is raised, so a handler already finds IsStarted() true.
        ReportLater([this] {
            isStarted = true;
            OnReady.Raise({});
        });
    }
    bool IsStarted() const override { return isStarted; }
    void SetConsent(bool) override {}
    void LoadPlugins(AdFormat, const QString&) override {}
    void Request(AdFormat, const QString&, const AdTargeting&) override {}
    bool Holds(AdFormat, const QString&) const override { return false; }
    // Holds is false for every ad unit, so a caller that asks it first does not get here.
    void Show(AdFormat, const QString&) override { throw Engine::InvalidOperation("No advert is held"); }
    void RequestBanner(const QString&, Qt::Corner, QSize) override {}
    void SetBannerShown(const QString&, bool) override {}

private:
    bool isStarted = false;
};

/// Never starts.
class AbsentSocial : public SocialService {
public:
    // The callback runs although IsStarted stays false, so a caller has to ask IsStarted and not
    // take the callback for success.
    void Start(std::function<void()> done) override { ReportLater(std::move(done)); }
    bool IsStarted() const override { return false; }
    void ReportActivation() override {}
    bool IsSignedIn() const override { return false; }
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void SignIn(const QStringList&, Completion done) override { Refuse(std::move(done)); }
    void SignOut() override {}
    void Query(const QString&, Completion done) override { Refuse(std::move(done)); }
    void FetchDeferredAppLink(std::function<void(const QString&)> done) override
    {
        ReportLater([done] { done({}); });
    }
    void Share(const FeedShare&, Completion done) override { Refuse(std::move(done)); }

private:
    static void Refuse(Completion done)
    {
        // The result is present, with an error and isCancelled left false, so a refusal can be
        // told from a sign-in that the player broke off.
        ReportLater([done] { done(SocialResult{.error = "This device has no social sign-in."}); });
    }
};

/// Always ends in an error.
class AbsentReview : public ReviewService {
public:
    void RequestFlow(std::function<void(const Error&, const ReviewInfo&)> done) override
    {
        // The set error means failure; the blank ReviewInfo merely fills the second parameter.
        ReportLater([done] { done(NO_STORE, {}); });
    }
    void LaunchFlow(const ReviewInfo&, std::function<void(const Error&)> done) override
    {
        ReportLater([done] { done(NO_STORE); });
    }

private:
    static constexpr auto NO_STORE = "StoreNotFound";
};

} // namespace Services
