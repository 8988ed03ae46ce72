/*
 * Sends requests to the game server and repeats them until they are delivered, fail for good or
 * are withdrawn. Start checks the method and schedules the first attempt; each result then goes to
 * OnAttemptCompleted, which retries, gives up, logs the player out or passes the body on to the
 * caller's deliver function. The attempts share one PendingCall, whose retryCounter is used up by
 * connection failures, bad statuses and unreadable replies alike. Callbacks in a reply are queued
 * only after deliver has accepted it, and the end handler runs last.
 */
#include "core/net/ClientServerManager.h"

#include "core/ActionEvents.h"
#include "core/Config.h"
#include "core/Shell.h"
#include "core/net/ErrorReporting.h"
#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/engine/Clock.h"

#include <algorithm>

namespace Quillory::ClientServerCommunication {

namespace ErrorReporting = Helpers::ErrorReporting;

// The state of one call over its attempts. The pending timer or HTTP handler keeps it alive
// through its lambda; a ServerCall only observes it.
struct PendingCall {
    CSRequestHelper request;
    ClientServerManager::Delivery deliver;
    ClientServerManager::EndHandler onEnded;
    bool isWaitingToRetry = false;
    bool isWithdrawn = false;
    bool hasEnded = false;

    void End(CallOutcome outcome)
    {
        // The flag is set before the handler runs, so the first outcome wins and a nested End does
        // nothing.
        if (!std::exchange(hasEnded, true)) Engine::Guarded([&] { onEnded(outcome); });
    }
};

namespace {

// Throws a different type for an empty, a known but unsupported, and an unknown method. Case is
// ignored, and "PATCH" counts as unknown.
void CheckMethod(const QString& method)
{
    if (method.isEmpty()) {
        const QString complaint = "Request Method should not be NULL!!!";
        Log::Error(complaint);
        throw Engine::InvalidOperation(complaint);
    }
    if (QStringList{"HEAD", "OPTIONS", "CONNECT", "TRACE"}.contains(method.toUpper()))
        throw Engine::NotImplemented("Specified Method not Supported!!!");
    if (!QStringList{"GET", "POST", "PUT", "DELETE"}.contains(method.toUpper()))
        throw Engine::FormatFailure("Unidentified Request Method!!!");
}

bool ContainsAll(const QByteArray& text, std::initializer_list<QByteArrayView> words)
{
    return std::ranges::all_of(words, [&](QByteArrayView word) { return text.contains(word); });
}

/// Whether a failure says that the reply could not be read, so that the next one may be.
bool IsWorthRetrying(const std::exception& failure)
{
    // typeid compares the exact type, so a subclass does not match through its base:
    // std::out_of_range is not retried, although std::logic_error is.
    const std::type_info& kind = typeid(failure);
    return kind == typeid(Json::Error) || kind == typeid(Engine::Failure) ||
           kind == typeid(std::runtime_error) || kind == typeid(std::invalid_argument) ||
           kind == typeid(std::logic_error) || kind == typeid(std::exception);
}

void QueueCallbacksOf(const QString& body)
{
    // Most replies have none, and a large one takes a while to read again.
    if (!body.contains(u"callbacks")) return;
    std::optional<Base::BaseRootObject> envelope;
    try {
        envelope = Json::Deserialize<Base::BaseRootObject>(body);
    } catch (const Json::Error&) {
        // A reply that is read as text need not be an envelope.
    }
    // Empty both when the body is no envelope and when parsing failed, so either way nothing is
    // queued.
    if (envelope && envelope->callbacks)
        Engine::Guarded([&] { Shell::Instance()->QueueCallbacks(*envelope->callbacks); });
}

} // namespace

bool ServerCall::IsPending() const
{
    // The lock also fails once the call has been released, which counts as not pending.
    const auto pending = call.lock();
    return pending && !pending->hasEnded;
}

void ServerCall::WithdrawRetries() const
{
    const auto pending = call.lock();
    if (!pending) return;
    // An attempt already under way is not cancelled, and a good reply to it is still delivered;
    // the flag only stops further attempts.
    pending->isWithdrawn = true;
    // Between attempts no result will arrive to notice the flag, so the call has to end here.
    if (pending->isWaitingToRetry) pending->End(CallOutcome::Withdrawn);
}

ServerCall ClientServerManager::Start(CSRequestHelper request, Delivery deliver, EndHandler onEnded)
{
    // Comes first, so a bad method throws to the caller before anything is scheduled and neither
    // handler runs.
    CheckMethod(request.Method);
    const auto call = std::make_shared<PendingCall>(
        PendingCall{std::move(request), std::move(deliver), std::move(onEnded)});
    SendCall(call, 0);
    return ServerCall(call);
}

void ClientServerManager::SendCall(const Call& call, double delay)
{
    Engine::Clock::After(Instance(), delay, [call] {
        call->isWaitingToRetry = false;
        // The call may have been withdrawn while the timer ran; without this test an ended call
        // would send another request.
        if (!call->hasEnded) SendHttpRequest(call);
    });
}

void ClientServerManager::SendHttpRequest(const Call& call)
{
    const CSRequestHelper& request = call->request;
    Device::HttpRequest http{.url = request.Uri,
                             .method = request.Method.toUpper().toLatin1(),
                             .headers = request.Headers.value_or(Device::HttpHeaders()),
                             .connectTimeout = double(request.Timeout)};
    if (request.Method != "GET") {
        // DELETE carries the body too, and a "Content-Type" among the caller's headers is
        // overwritten.
        http.body = request.BodyString.toUtf8();
        http.headers["Content-Type"] = "application/json; charset=UTF-8";
    }
    Device::Http::Instance()->Send(Instance(), std::move(http),
                                   [call](const auto& result) { OnAttemptCompleted(call, result); });
}

void ClientServerManager::OnAttemptCompleted(const Call& call, const Device::HttpResult& result)
{
    CSRequestHelper& request = call->request;
    // Also true when there is no response at all, so the branches below that are reached with
    // isBroken false can dereference it.
    const bool isMalformed = IsMalformedResponse(result.response);
    const bool isBroken = isMalformed || !result.failure.isEmpty();
    // Read before the counter changes. With the default of 5, attempts run with 5, 4, 3, 2, 1 and
    // 0 left, so a call that keeps failing is sent six times.
    const bool isLastAttempt = request.retryCounter <= 0;

    // Tested before the retry branches, so a withdrawn call ends without an error message or a
    // report.
    if (call->isWithdrawn && (isBroken || IsStatusCodeToRetry(result.response))) {
        call->End(CallOutcome::Withdrawn);
    } else if (isBroken && !isLastAttempt) {
        --request.retryCounter;
        Retry(call);
    } else if (isBroken) {
        if (isMalformed) ErrorReporting::Send(request, result, "Malformed Response = ");
        NewNetworkError();
        call->End(CallOutcome::Failed);
    } else if (IsStatusCodeToRetry(result.response)) {
        if (isLastAttempt) ErrorReporting::Send(request, result, "Server error");
        // The lambda is called before Response_ErrorRetry returns, so it may capture by reference.
        // The result must be stored, since that function does not touch the request.
        request.retryCounter = Response_ErrorRetry(
            request.retryCounter, [&] { Retry(call); }, result.failure, result.response, ERROR_TYPE_NETWORK);
        if (isLastAttempt) call->End(CallOutcome::Failed);
    } else if (result.response->status == 401) {
        // A 401 is not among the statuses to retry: it logs the player out at once.
        Engine::Guarded(ActionEvents::LogoutPlayer);
        call->End(CallOutcome::Failed);
    } else {
        // Other statuses get here as well, such as 422 or an ordinary 400, so deliver receives the
        // status and has to judge it.
        ParseResponseWithCallback(call, *result.response);
    }
}

void ClientServerManager::ParseResponseWithCallback(const Call& call, const Device::HttpResponse& response)
{
    CSRequestHelper& request = call->request;
    const QString body = QString::fromUtf8(response.body);
    try {
        // False means the reply was understood but refused, which ends the call without a retry.
        // An exception may bring another attempt, so deliver can run more than once for one call.
        const bool isDelivered = call->deliver(body, response.status);
        if (isDelivered) {
            // Reads the body a second time, because deliver reports only whether it accepted the
            // text.
            QueueCallbacksOf(body);
            Log::Info("Succeeded => " + request.Uri);
        }
        call->End(isDelivered ? CallOutcome::Delivered : CallOutcome::Failed);
    } catch (const std::exception& failure) {
        // Draws on the same counter as network failures, so a reply that stays unreadable cannot
        // be requested endlessly.
        if (IsWorthRetrying(failure) && request.retryCounter > 0) {
            --request.retryCounter;
            return call->isWithdrawn ? call->End(CallOutcome::Withdrawn) : Retry(call);
        }
        const QString message = failure.what();
        const QString stack = Log::StackTrace();
        Log::Error("ClientServerManager error: " + message + "\nStacktrace: " + stack);
        ErrorReporting::Send(request, response.status,
                             "Scripting error: " + message + "\nStack trace" + stack, body);
        NewNetworkError();
        call->End(CallOutcome::Failed);
    }
}

void ClientServerManager::Retry(const Call& call)
{
    Log::Info("Retrying.. => " + call->request.Uri);
    // Marks the pause in which WithdrawRetries may end the call at once; SendCall clears it when
    // the timer fires. Callers lower the counter themselves.
    call->isWaitingToRetry = true;
    SendCall(call, Api::Config::GetFloat("retryDelay"));
}

// A reply needs a content type and a body to pass, so an empty 204 counts as malformed. A page
// that is not JSON is rejected only if it contains all three words.
bool ClientServerManager::IsMalformedResponse(const std::optional<Device::HttpResponse>& response)
{
    if (!response || !response->headers.contains("content-type") || response->body.isEmpty()) return true;
    // The page that a hijacked router serves in place of the reply.
    return !response->headers["content-type"].contains("application/json") &&
           ContainsAll(response->body.toLower(), {"<html", "<iframe", "miner"});
}

bool ClientServerManager::IsStatusCodeToRetry(const std::optional<Device::HttpResponse>& resp)
{
    // Retries 403, 404 and 405 but neither 401 nor 406. A missing response is retried too, and
    // testing for it first allows the dereferences that follow.
    if (!resp || resp->status >= 500 || (resp->status >= 403 && resp->status <= 405)) return true;
    // A 400 is normally the server's own answer; it is retried only when the body looks like a
    // Cloudflare error page. Unlike the malformed check, this search is case-sensitive.
    return resp->status == 400 && ContainsAll(resp->body, {"<html", "cloudflare", "400"});
}

int ClientServerManager::Response_ErrorRetry(int retryCounter, const std::function<void()>& retryEvent,
                                             const QString&, const std::optional<Device::HttpResponse>& resp,
                                             int errorType)
{
    // With a counter of 5 the action runs and 4 is returned; with 0 the error is shown instead. A
    // status below 500 also stops the retries at once, unless errorType is ERROR_TYPE_NETWORK, as
    // OnAttemptCompleted passes it.
    if (retryCounter <= 0 || (resp && resp->status < 500 && errorType != ERROR_TYPE_NETWORK)) {
        NewNetworkError();
        return 0;
    }
    retryEvent();
    Log::Info("Retrying... " + QString::number(retryCounter - 1));
    return retryCounter - 1;
}

void ClientServerManager::NewNetworkError()
{
    // Goes through Shell because this layer does not know the screens above it.
    Shell::Instance()->ShowNetworkError();
}

} // namespace Quillory::ClientServerCommunication
