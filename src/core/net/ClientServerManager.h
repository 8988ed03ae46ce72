#pragma once

#include "core/net/CSRequestHelper.h"
#include "platform/device/JsonRecord.h"
#include "platform/engine/Owned.h"
#include "platform/engine/Service.h"

#include <memory>

namespace Quillory::ClientServerCommunication {

/// How a request ended.
enum class CallOutcome {
    Delivered, ///< the continuation got its reply, whatever the status
    Failed,    ///< for good, with a 401, or with a reply that is JSON null
    Withdrawn, ///< it would have been retried, but its caller had withdrawn it
};

struct PendingCall;

/// A request on its way. Nothing has to keep it.
class ServerCall {
public:
    ServerCall() = default;
    explicit ServerCall(std::weak_ptr<PendingCall> call) : call(std::move(call)) {}

    bool IsPending() const;

    /// No retry is sent from now on, and no banner shown for giving up. A first attempt still goes out, and
    /// an attempt under way still delivers its reply. A request that is waiting to retry ends in this call.
    void WithdrawRetries() const;

private:
    std::weak_ptr<PendingCall> call;
};

/// Sends requests to the game server, retries them, and hands on the callbacks of their replies.
class ClientServerManager : public Engine::Service<ClientServerManager> {
public:
    static constexpr int ERROR_TYPE_NETWORK = 0;
    static constexpr int ERROR_TYPE_SERVER = 1;
    static constexpr int ERROR_TYPE_LOCAL_SCRIPT = 2;

    template <class T>
    using Continuation = std::function<void(const T& record, int status)>;
    using EndHandler = std::function<void(CallOutcome)>;

    ClientServerManager() : Service("_ClientServerManager") {}

    /// Sends the request in the next frame. `T` is QString for the body as it is, or a reply record.
    ///
    /// The continuation gets every reply that is not retried, except a 401. A request that fails for good
    /// shows the network banner instead. `onEnded` runs once, last, however the request ends. Both are
    /// dropped when `owner` has gone; the request goes on without them.
    ///
    /// Throws for a method other than GET, POST, PUT and DELETE.
    template <class T>
    static ServerCall SendServerCall(const QObject* owner, CSRequestHelper request,
                                     Continuation<T> continuation = {}, EndHandler onEnded = {})
    {
        auto deliver = [next = Engine::Owned(owner, std::move(continuation))](const QString& body,
                                                                              int status) {
            std::optional<T> record;
            if constexpr (std::is_same_v<T, QString>)
                record = body;
            else
                record = Json::Deserialize<T>(body);
            if (record) next(*record, status);
            return record.has_value();
        };
        return Start(std::move(request), std::move(deliver), Engine::Owned(owner, std::move(onEnded)));
    }

    static bool IsMalformedResponse(const std::optional<Device::HttpResponse>& response);
    static bool IsStatusCodeToRetry(const std::optional<Device::HttpResponse>& resp);

    /// Runs `retryEvent` and gives the lowered counter, or gives up with the banner and 0.
    static int Response_ErrorRetry(int retryCounter, const std::function<void()>& retryEvent,
                                   const QString& errorMessage,
                                   const std::optional<Device::HttpResponse>& resp, int errorType);
    static void NewNetworkError();

    /// Reads the body and calls the continuation; false when the body holds no record.
    using Delivery = std::function<bool(const QString& body, int status)>;

private:
    using Call = std::shared_ptr<PendingCall>;

    static ServerCall Start(CSRequestHelper request, Delivery deliver, EndHandler onEnded);
    static void SendCall(const Call& call, double delay);
    static void SendHttpRequest(const Call& call);
    static void OnAttemptCompleted(const Call& call, const Device::HttpResult& result);
    static void ParseResponseWithCallback(const Call& call, const Device::HttpResponse& response);
    static void Retry(const Call& call);
};

} // namespace Quillory::ClientServerCommunication

namespace Quillory {
using ClientServerCommunication::CallOutcome;
using ClientServerCommunication::ClientServerManager;
using ClientServerCommunication::ServerCall;
} // namespace Quillory
