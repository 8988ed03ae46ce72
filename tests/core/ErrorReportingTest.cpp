/*
 * Checks the reports that the game sends about failed requests and caught errors, and its warning
 * about a full disk. The tests trigger a report and then read back from the test server what
 * arrived, both the message text and the headers. Passwords and tokens must appear neither there
 * nor in the local log.
 */
#include "core/net/ErrorReporting.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

namespace ErrorReporting = Helpers::ErrorReporting;

class ErrorReports : public GameTest {
protected:
    // Settling first lets a report that is still under way arrive. At least one must have been
    // sent, because the index is -1 for an empty list.
    RecordedRequest LastReport()
    {
        Settle();
        const auto reports = server.Requests("logs/track/critical");
        return reports.at(reports.size() - 1);
    }
    QString LastText() { return Json::Text(LastReport().JsonBody(), "message"); }
};

TEST_F(ErrorReports, NameTheRequestTheDeviceAndOnceSignedInTheUser)
{
    const QString version = Application::Version();
    const QString device = "\n\nApp Version: " + version + "\nDevice: Test Phone\nOS Version: Test OS 1\n\n" +
                           "buildVersion: " + version;
    ErrorReporting::Send({.Uri = "U", .Method = "PUT", .BodyString = "B"}, {.failure = "refused"}, "T");
    EXPECT_EQ(LastText(), "URL: U\nBODY: B\nMETHOD: PUT\nStatus Code: 0\nError Type: T\n"
                          "HTTPRequest.Exception: refused\nData: \nnull\n" +
                              device);
    EXPECT_FALSE(LastReport().headers.contains("authorization"));

    SignIn();
    ErrorReporting::SendSoftErrorInfo("E", "M");
    EXPECT_EQ(LastText(), "Try/Catch error: E\nM" + device + "\n\nUser ID: 7\nUDID: test-device\n");
    EXPECT_EQ(LastReport().headers["authorization"], QString("Bearer ") + TOKEN);
}

TEST_F(ErrorReports, NoCredentialReachesAReportOrTheLog)
{
    SignIn();
    ErrorReporting::Send({.Uri = RestApi::PutAPI_AssignEmail(), .BodyString = "hidden"}, 500, "T", "hidden");
    EXPECT_TRUE(LastText().contains("BODY: \nMETHOD"));
    EXPECT_TRUE(LastText().contains("Data: \n\n"));
    ErrorReporting::Send({.Uri = RestApi::PostAPI_Auth()}, 200, "T", "hidden");
    // The password holds an escaped quote, so a filter that stops at the first quote character
    // would leave "hidden" in the report. The log line below is harder still: a space stands
    // before the colon and the text ends without a closing quote.
    ErrorReporting::Send({.Uri = "other"}, 200, "T",
                         QString(R"({"password":"a\"hidden","echo":"%1"})").arg(TOKEN));
    Log::Info(QString(R"(ret={"echo":"%1","token" : "hidden and cut off)").arg(TOKEN));
    Settle();

    QString everything = LogLines().join('\n');
    for (const RecordedRequest& report : server.Requests()) everything += report.body;
    // The harmless word "echo" must have come through; otherwise the next check would also pass if
    // nothing had been recorded.
    EXPECT_TRUE(everything.contains("echo"));
    EXPECT_FALSE(everything.contains("hidden") || everything.contains(TOKEN)) << everything.toStdString();
}

TEST_F(ErrorReports, NineMegabytesLeftAsksWhetherToQuit)
{
    constexpr qint64 MEGABYTE = 1024 * 1024;
    // Exactly 10 * 1,048,576 = 10,485,760 free bytes raise no question. One byte fewer does, as
    // that is only nine whole megabytes.
    phone.freeBytes = 10 * MEGABYTE;
    ErrorReporting::CheckDiskIfLow();
    EXPECT_FALSE(Shows("Running out of space"));

    phone.freeBytes = 10 * MEGABYTE - 1;
    ErrorReporting::CheckDiskIfLow();
    Settle();
    Click("Yes");
    EXPECT_TRUE(phone.hasQuit);
}

} // namespace
} // namespace Quillory::Testing
