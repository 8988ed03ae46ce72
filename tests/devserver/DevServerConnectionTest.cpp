/*
 * Checks how the development server copes with idle, stalled and cut connections and with a port
 * in use. The tests set the beforeRequest hook or the port in options and then call Restart, which
 * builds the server that the later requests go to.
 */
#include "DevServerFixture.h"

#include <future>

namespace DevServer::Testing {
namespace {

using namespace std::chrono_literals;
using DevServerConnection = DevServerFixture;

TEST_F(DevServerConnection, IdleConnectionsAndDelayedRequestsHoldUpNeitherCallsNorStopping)
{
    std::promise<void> delaying;
    options.beforeRequest = [&](const RequestInfo& request) {
        if (!request.path.ends_with("/slow")) return Fault{};
        delaying.set_value();
        return Fault{.delay = 1h};
    };
    Restart();
    const auto start = std::chrono::steady_clock::now();

    std::vector<httplib::Client> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(Connect());
        idle.back().set_keep_alive(true);
        ASSERT_TRUE(idle.back().Get("/sounds/ring.wav"));
    }
    auto slow =
        std::async(std::launch::async, [client = Connect()]() mutable { return bool(client.Get("/slow")); });
    delaying.get_future().wait();
    EXPECT_EQ(Send("GET", "story/1/fetch").status, 200);

    // The hook still has most of its hour to wait here. Stopping must cut that request short, so
    // the client gets no reply and slow turns false.
    server.reset();
    EXPECT_FALSE(slow.get());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST_F(DevServerConnection, TheHookDropsARequestBeforeOrAfterItIsCarriedOut)
{
    for (const auto& [drop, granted] : {std::pair{Fault::Drop::Request, 0}, {Fault::Drop::Reply, 500}}) {
        options.beforeRequest = [drop = drop](const RequestInfo& request) {
            return request.path.ends_with("/stars") ? Fault{.drop = drop} : Fault{};
        };
        Restart();
        // The client sees status 0 either way. Only signing in again tells whether the 500 was
        // granted before the reply was lost.
        EXPECT_EQ(Send("POST", "rewards/events/stars").status, 0);
        EXPECT_EQ(Join("first-device").Soft(), joined.Soft() + granted);
    }
}

TEST_F(DevServerConnection, APortIsRefusedWhileTakenAndFreeAtOnceAfterwards)
{
    options.port = server->Port();
    EXPECT_THROW(GameServer{options}, std::runtime_error);
    Restart();
    EXPECT_EQ(Send("GET", "story/1/fetch").status, 200);
}

} // namespace
} // namespace DevServer::Testing
