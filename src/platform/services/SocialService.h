#pragma once

#include "platform/device/Json.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace Services {

struct AccessToken {
    QString text, userId;
};

/// How a sign-in, a query or a share ended.
struct SocialResult {
    bool isCancelled = false;
    QString error;
    QString rawText;
    Json::Value values; ///< of a query
    QString postId;     ///< of a share
};

struct FeedShare {
    QString recipient, link, linkName, caption, description, picture, mediaSource;

    bool operator==(const FeedShare&) const = default;
};

/// Sign-in with a social network.
class SocialService {
public:
    using Completion = std::function<void(const std::optional<SocialResult>&)>;

    virtual ~SocialService() = default;

    /// `done` is called whether or not the service could start.
    virtual void Start(std::function<void()> done) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ReportActivation() = 0;

    virtual bool IsSignedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void SignIn(const QStringList& readPermissions, Completion done) = 0;
    virtual void SignOut() = 0;

    /// A GET of a path of the network's graph.
    virtual void Query(const QString& path, Completion done) = 0;
    /// The address is empty when no link led to the installation.
    virtual void FetchDeferredAppLink(std::function<void(const QString& address)> done) = 0;
    virtual void Share(const FeedShare& share, Completion done) = 0;
};

} // namespace Services
