#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "tests/support/GameTest.h"
#include "ui/LoadingPanel.h"

namespace Quillory::Testing {
namespace {

using testing::ElementsAre;

constexpr auto REPORTS = "logs/track/critical";

class RestClient : public GameTest {
protected:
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
        return WaitUntil([this] { return !outcomes.empty(); }, 1000);
    }

    QObject caller;
    std::vector<int> statuses;
    std::vector<CallOutcome> outcomes;
};

TEST_F(RestClient, EndsEachKindOfReplyInItsOwnWay)
{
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
        EXPECT_EQ(statuses, std::vector(expected.isDelivered, expected.reply.status));
        EXPECT_THAT(outcomes,
                    ElementsAre(expected.isDelivered ? CallOutcome::Delivered : CallOutcome::Failed));
        EXPECT_EQ(UI::LoadingPanel::Instance()->IsErrorNetworkShown(), expected.showsBanner);
        ASSERT_EQ(server.Count(REPORTS), expected.report ? 1 : 0);
        if (expected.report) {
            EXPECT_TRUE(server.Requests(REPORTS)[0].body.contains(QString("Error Type: ") + expected.report));
        }
        Advance(4);
    }
}

TEST_F(RestClient, SendsABodyWithEveryMethodButAnExactGet)
{
    for (const QString method : {"GET", "get", "POST", "put", "DELETE"}) {
        SCOPED_TRACE(method.toStdString());
        Send(method);
        ASSERT_TRUE(WaitForEnd());
        const RecordedRequest sent = server.Requests("call").at(0);
        EXPECT_EQ(sent.method, method.toUpper());
        EXPECT_EQ(sent.headers["content-type"], method == "GET" ? "" : "application/json; charset=UTF-8");
        EXPECT_EQ(sent.headers["content-length"], method == "GET" ? "" : "7");
    }
    EXPECT_THROW(Send(""), Engine::InvalidOperation);
    EXPECT_THROW(Send("HEAD"), Engine::NotImplemented);
    EXPECT_THROW(Send("PATCH"), Engine::FormatFailure);
}

TEST_F(RestClient, NeverRepeatsADroppedRequestBeforeItsRetryIsDue)
{
    server.On("call", {.fault = Fault::DropConnection});
    for (const QString body : {"", "{}"}) {
        server.ForgetRequests();
        const ServerCall call = ClientServerManager::SendServerCall<QString>(
            &caller, {.Uri = server.Url("call"), .Method = "POST", .BodyString = body});
        Advance(4.9);
        EXPECT_EQ(server.Count("call"), 1);
        Advance(0.2);
        EXPECT_EQ(server.Count("call"), 2);
        call.WithdrawRetries();
    }
}

} // namespace
} // namespace Quillory::Testing
