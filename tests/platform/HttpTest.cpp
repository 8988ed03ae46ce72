/*
 * Checks the HTTP client against servers on the loopback interface: redirects, refused addresses,
 * timeouts, certificates and parallel downloads. Send turns the callback interface into a plain
 * call by waiting until the result has arrived. A result carries either a response or a failure
 * text, and the tests tell the outcomes apart by that.
 */
#include "platform/device/Http.h"
#include "tests/support/GameTest.h"

#include <QProcess>
#include <httplib.h>

#include <thread>

namespace Quillory::Testing {
namespace {

using namespace Device;

class HttpClient : public GameTest {
protected:
    HttpResult Send(HttpRequest request)
    {
        std::optional<HttpResult> result;
        Http::Instance()->Send(&caller, std::move(request), [&](const HttpResult& ended) { result = ended; });
        // The limit of 200 lies above the 90 of the timeout test, so the request's own timeout
        // strikes first.
        EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }, 200));
        return result.value_or(HttpResult());
    }

    // Status 307 obliges the client to repeat the method and body, which is why the PUT body can
    // be checked at the last stop.
    void Redirect(const QString& path, const QString& target, int status = 307)
    {
        server.On(path, {.status = status, .headers = {{"Location", target.toUtf8()}}});
    }

    QObject caller;
};

TEST_F(HttpClient, TheBearerHeaderFollowsARedirectOnlyWithinItsOrigin)
{
    LoopbackServer elsewhere;
    Redirect("first", "/second");
    // The second hop leads to another server and so to another origin: the body still travels, the
    // bearer header must not.
    Redirect("second", elsewhere.Url("third"));
    const HttpResult result = Send({server.Url("first"), "PUT", {{"Authorization", "Bearer x"}}, "body"});

    EXPECT_EQ(result.response->status, 200);
    EXPECT_EQ(server.Requests("second").at(0).headers["authorization"], "Bearer x");
    EXPECT_FALSE(elsewhere.Requests("third").at(0).headers.contains("authorization"));
    EXPECT_EQ(elsewhere.Requests("third").at(0).body, "body");
}

TEST_F(HttpClient, FetchesNothingButHttpAddressesAndNoEndlessRedirect)
{
    // One address leads from HTTP to a local file and the other back to itself, so the rules must
    // hold for redirect targets and not only for the first address.
    Redirect("local", "file:///etc/hostname", 302);
    Redirect("circle", "/circle", 302);
    for (const QString& url : {QString("file:///etc/hostname"), QString("qrc:/packaged/Icons/star.svg"),
                               QString("data:,x"), QString(), server.Url("local"), server.Url("circle")}) {
        const HttpResult result = Send({.url = url});
        EXPECT_FALSE(result.response) << url.toStdString();
        EXPECT_FALSE(result.failure.isEmpty());
    }
}

TEST_F(HttpClient, AReplyThatNeverComesIsATimeout)
{
    server.On("slow", Reply::Held());
    EXPECT_TRUE(Send({.url = server.Url("slow"), .timeout = 90}).failure.contains("timeout"));
    // The timeout is measured on the engine's clock, which therefore stands at 90 when the failure
    // arrives.
    EXPECT_NEAR(Engine::Clock::Now(), 90, 0.1);
}

TEST_F(HttpClient, RefusesACertificateThatItDoesNotTrust)
{
    const QString key = ScratchPath("key.pem"), certificate = ScratchPath("certificate.pem");
    QProcess openssl;
    // The certificate names the right IP address, so the only thing wrong with it is that nobody
    // trusted has signed it.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
    ASSERT_TRUE(openssl.waitForFinished());
    httplib::SSLServer impostor(qPrintable(certificate), qPrintable(key));
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { impostor.listen_after_bind(); });

    const HttpResult result = Send({.url = QString("https://127.0.0.1:%1/").arg(port)});
    // Must come before the end of the scope: the thread is joined there and would otherwise wait
    // for a server that goes on listening.
    impostor.stop();
    EXPECT_FALSE(result.response);
    EXPECT_TRUE(result.failure.contains("certificate")) << result.failure.toStdString();
}

TEST_F(HttpClient, DownloadsRunInParallelAndNeverHoldUpACall)
{
    constexpr int DOWNLOADS = 60;
    server.On("picture", Reply::Held());
    int finished = 0;
    for (int i = 0; i < DOWNLOADS; ++i)
        Http::Instance()->Download(&caller, server.Url("picture"), [&](const HttpResult&) { ++finished; });

    // All downloads are still held here, so the call gets through only if they do not use up its
    // connections. The held count then shows that all 60 were under way at once.
    EXPECT_TRUE(Send({.url = server.Url("call")}).response);
    EXPECT_EQ(server.HeldCount(), DOWNLOADS);
    server.Release();
    EXPECT_TRUE(WaitUntil([&] { return finished == DOWNLOADS; }));
}

} // namespace
} // namespace Quillory::Testing
