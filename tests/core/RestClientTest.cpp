/*
 * Checks how ClientServerManager carries a server call to its end: a reply goes to the
 * continuation with its status, a passing failure is retried, and the outcome callback finally
 * says whether the call was delivered, failed or withdrawn. Send() records both callbacks in the
 * fixture, where the tests read them beside the requests counted by the test server. Time is
 * advanced by the tests, so the retry delays can be checked exactly.
 */
#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"
#include "ui/LoadingPanel.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;

constexpr auto REPORTS = "logs/track/critical";

class RestClient : public GameTest {
protected:
    // T is the type that the reply is read into: QString takes the text, while a structured type
    // can also fail on a reply of the wrong shape. The records and the server's request list are
    // cleared first, so counts belong to the latest call alone.
    template <class T = QString>
    ServerCall Send(const QString& method = "POST")
    {
        statuses.clear();
        outcomes.clear();
        server.ForgetRequests();
        return ClientServerManager::SendServerCall<T>(
            &caller, {.Uri = server.Url("call"), .Method = method, .BodyString = R"({"a":1})"},
            [this](const T&, int status) { statuses.push_back(status); },
            [this](CallOutcome outcome) { outcomes.push_back(outcome); });
    }

    bool WaitForEnd()
    {
        // The long limit leaves room for all the attempts of a call that keeps failing, with the
        // pauses between them.
        return WaitUntil([this] { return !outcomes.empty(); }, 1000);
    }

    QObject caller;
    std::vector<int> statuses;
    std::vector<CallOutcome> outcomes;
};

TEST_F(RestClient, EndsEachKindOfReplyInItsOwnWay)
{
    // Six attempts are the first one and five retries. A 400 with a JSON body is the server's own
    // answer and is delivered at once, while an HTML page with the same status comes from
    // something in between and is retried. A null report means that none is sent; a reply cut
    // short is retried and shows the banner, but goes unreported.
    const struct {
        const char* name;
        Reply reply;
        int attempts;
        bool isDelivered, showsBanner;
        const char* report;
    } cases[] = {
        {"success", {}, 1, true, false, nullptr},
        {"charset", {.contentType = "application/json; charset=utf-8"}, 1, true, false, nullptr},
        {"refusal", {.status = 400}, 1, true, false, nullptr},
        {"signed out", {.status = 401}, 1, false, false, nullptr},
        {"dropped", {.fault = Fault::DropConnection}, 6, false, true, "Malformed Response = "},
        {"no type", {.fault = Fault::NoContentType}, 6, false, true, "Malformed Response = "},
        {"empty", {.body = ""}, 6, false, true, "Malformed Response = "},
        {"hijacked", {200, "<HTML><iframe miner>", "text/html"}, 6, false, true, "Malformed Response = "},
        {"cut short", {.fault = Fault::CutShort}, 6, false, true, nullptr},
        {"403", {.status = 403}, 6, false, true, "Server error"},
        {"404", {.status = 404}, 6, false, true, "Server error"},
        {"405", {.status = 405}, 6, false, true, "Server error"},
        {"503", {.status = 503}, 6, false, true, "Server error"},
        {"proxy's 400", {400, "<html>400 cloudflare", "text/html"}, 6, false, true, "Server error"},
        {"not JSON", {.body = "{oops"}, 6, false, true, "Scripting error: "},
        {"wrong shape", {.body = R"({"errors":[1]})"}, 6, false, true, "Scripting error: "},
        {"too deep", {.body = QByteArray(200000, '[')}, 6, false, true, "Scripting error: "},
        {"null", {.body = "null"}, 1, false, false, nullptr},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        server.On("call", expected.reply);
        Send<Base::BaseRootObject>();
        ASSERT_TRUE(WaitForEnd());

        EXPECT_EQ(server.Count("call"), expected.attempts);
        // The vector is built from a count and a value, and the flag serves as the count: a
        // delivered 400 gives {400}, while an undelivered 503 gives an empty list.
        EXPECT_EQ(statuses, std::vector(expected.isDelivered, expected.reply.status));
        EXPECT_THAT(outcomes,
                    ElementsAre(expected.isDelivered ? CallOutcome::Delivered : CallOutcome::Failed));
        EXPECT_EQ(UI::LoadingPanel::Instance()->IsErrorNetworkShown(), expected.showsBanner);
        // There is one report for the whole call, not one for each of its attempts.
        ASSERT_EQ(server.Count(REPORTS), expected.report ? 1 : 0);
        if (expected.report) {
            EXPECT_TRUE(server.Requests(REPORTS)[0].body.contains(QString("Error Type: ") + expected.report));
        }
        Advance(4);
    }
}

TEST_F(RestClient, SendsABodyWithEveryMethodButAnExactGet)
{
    // Only the upper-case spelling drops the body. "get" still goes out as GET, but with the body
    // {"a":1}, which is 7 bytes long.
    for (const QString method : {"GET", "get", "POST", "put", "DELETE"}) {
        SCOPED_TRACE(method.toStdString());
        Send(method);
        ASSERT_TRUE(WaitForEnd());
        const RecordedRequest sent = server.Requests("call").at(0);
        EXPECT_EQ(sent.method, method.toUpper());
        EXPECT_EQ(sent.headers["content-type"], method == "GET" ? "" : "application/json; charset=UTF-8");
        EXPECT_EQ(sent.headers["content-length"], method == "GET" ? "0" : "7");
    }
    // These methods are refused by an exception from the call itself, so no request has to be
    // waited for.
    EXPECT_THROW(Send(""), Engine::InvalidOperation);
    EXPECT_THROW(Send("HEAD"), Engine::NotImplemented);
    EXPECT_THROW(Send("PATCH"), Engine::FormatFailure);
}

TEST_F(RestClient, NeverRepeatsADroppedRequestBeforeItsRetryIsDue)
{
    server.On("call", {.fault = Fault::DropConnection});
    // An HTTP library may repeat a request by itself when the connection drops. With the retry due
    // after 5 seconds, one request must have arrived at 4.9 and two at 5.1, both with and without
    // a body.
    for (const QString body : {"", "{}"}) {
        server.ForgetRequests();
        const ServerCall call = ClientServerManager::SendServerCall<QString>(
            &caller, {.Uri = server.Url("call"), .Method = "POST", .BodyString = body});
        Advance(4.9);
        EXPECT_EQ(server.Count("call"), 1);
        Advance(0.2);
        EXPECT_EQ(server.Count("call"), 2);
        // Left alone, this call would go on retrying and add its requests to the next pass's
        // count.
        call.WithdrawRetries();
    }
}

TEST_F(RestClient, RetriesAContinuationOnlyForFailuresThatAnotherReplyMayCure)
{
    // A standard exception from the continuation may be due to the reply, so the request is sent
    // again, up to six calls in all. InvalidOperation ends it after one. Both ways lead to a
    // report.
    const struct {
        std::exception_ptr failure;
        int calls;
    } cases[] = {{std::make_exception_ptr(std::invalid_argument("bad")), 6},
                 {std::make_exception_ptr(std::runtime_error("bad")), 6},
                 {std::make_exception_ptr(Engine::InvalidOperation("bad")), 1}};
    for (const auto& [failure, expectedCalls] : cases) {
        server.ForgetRequests();
        int calls = 0;
        ClientServerManager::SendServerCall<QString>(&caller, {.Uri = server.Url("call"), .Method = "GET"},
                                                     [&](const QString&, int) {
                                                         ++calls;
                                                         std::rethrow_exception(failure);
                                                     });
        // The report comes after the last attempt, so the count is final here. Waiting for it also
        // keeps the local counter alive for as long as the continuation refers to it.
        ASSERT_TRUE(WaitUntil([&] { return server.Count(REPORTS) == 1; }));
        EXPECT_EQ(calls, expectedCalls);
        EXPECT_TRUE(server.Requests(REPORTS)[0].body.contains("Scripting error: bad"));
    }
}

TEST_F(RestClient, A401LogsThePlayerOut)
{
    int logouts = 0;
    ActionEvents::OnLogoutPlayer.Add(&caller, [&] { ++logouts; });
    server.On("call", {.status = 401});
    Send();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(logouts, 1);
}

TEST_F(RestClient, AWithdrawnRequestIsNotRetriedButStillDeliversAReplyOnItsWay)
{
    // Only the first reply is a 503, so a retry would show up as a second request. One second
    // later the call is waiting for its retry, and withdrawing it then ends it without another
    // attempt even after 30 seconds.
    server.Once("call", {.status = 503});
    const ServerCall waiting = Send();
    Advance(1);
    waiting.WithdrawRetries();
    Advance(30);
    EXPECT_THAT(outcomes, ElementsAre(CallOutcome::Withdrawn));
    EXPECT_EQ(server.Count("call"), 1);

    // Here the request is still unanswered when its retries are withdrawn. A 200 that arrives
    // later is delivered all the same, while a 503 ends as withdrawn and shows no banner.
    for (const int status : {200, 503}) {
        server.Once("call", {.status = status, .fault = Fault::Hold});
        const ServerCall underWay = Send();
        Advance(1);
        underWay.WithdrawRetries();
        server.Release();
        ASSERT_TRUE(WaitForEnd());
        EXPECT_THAT(outcomes, ElementsAre(status == 200 ? CallOutcome::Delivered : CallOutcome::Withdrawn));
        EXPECT_FALSE(UI::LoadingPanel::Instance()->IsErrorNetworkShown());
    }
}

TEST_F(RestClient, QueuesTheCallbacksOfAReplyEvenWhenItsCallerHasGone)
{
    UI::BackStackManager* stack = UI::BackStackManager::Instance();
    stack->SetAsCallbackPopupOpened();
    server.Once("call", {.status = 400, .body = R"({"callbacks":[{"type":"a"},{"type":"b"}]})"});
    {
        // The caller is destroyed at the end of this block, before the reply is handled. The
        // continuation must not run, but the reply's two callbacks are still queued.
        const QObject shortLived;
        ClientServerManager::SendServerCall<QString>(&shortLived,
                                                     {.Uri = server.Url("call"), .Method = "GET"},
                                                     [](const QString&, int) { ADD_FAILURE(); });
    }
    Settle();
    EXPECT_EQ(stack->WaitingCallbacks(), 2u);

    // The 5 is not a callback. The reply is delivered with its 200 even so, but the count stays at
    // 2, so the valid entry beside it is not queued either.
    server.Once("call", Reply::Ok(R"({"callbacks":[{"type":"a"},5]})"));
    Send<Base::BaseRootObject>();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_THAT(statuses, ElementsAre(200));
    EXPECT_EQ(stack->WaitingCallbacks(), 2u);
}

} // namespace
} // namespace Quillory::Testing
