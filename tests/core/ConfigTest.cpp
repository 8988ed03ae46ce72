/*
 * Checks how configuration values are read by type and how server addresses are built from them
 * and from outside texts. A missing key gives the type's empty value, but a value that is there
 * and does not fit the type throws.
 */
#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "core/net/RestApi.h"
#include "platform/engine/Failure.h"
#include "tests/support/GameTest.h"

namespace Quillory::Testing {
namespace {

using namespace Api;
using Configuration = GameTest;

TEST_F(Configuration, ReadsTypedValuesAndDefaultsForMissingKeys)
{
    EXPECT_EQ(Config::GetFloat("retryDelay"), 5);
    EXPECT_EQ(Config::GetColor("selectionPopup-selectedItem"), QColor("#FB4A65"));
    EXPECT_TRUE(Config::GetBool("gamePlay-textTyperEnabled"));
    EXPECT_EQ(Config::GetString("none"), "");
    EXPECT_EQ(Config::GetInt("none"), 0);
    EXPECT_FALSE(Config::GetBool("none"));
    EXPECT_THROW(Config::GetInt("devMode"), Engine::FormatFailure);
    EXPECT_THROW(Config::GetBool("retryDelay"), Engine::FormatFailure);
}

TEST_F(Configuration, AddressesStandOnTheLaunchAddressAndOutsideTextsStayOneSegment)
{
    // The address is set ahead of Launch(), since the addresses below must stand on the one given
    // at launch.
    options.apiUrl = "https://game.invalid/v1";
    Launch();
    Utils::SetLocale("../x?y");
    // A slash in an outside text becomes %2F, so it cannot start a new path segment.
    // Percent-encoding leaves dots alone, and even "%2E%2E" counts as a parent folder in a URL, so
    // ".." is encoded twice: its dots become %2E and the percent signs then %25, giving
    // "%252E%252E".
    const std::pair<QString, QString> cases[] = {
        {RestApi::PutAPI_SaveStory(12, 1), "story/12/save?leave=1"},
        {RestApi::PutAPI_RestartChapter(12, 3), "story/12/chapters/3/restart"},
        {RestApi::PostAPI_ReportError(), "logs/track/critical"},
        {RestApi::GetAPI_Notification("a/../b#c"), "notification/open/a%2F..%2Fb%23c"},
        {RestApi::GetAPI_Notification(".."), "notification/open/%252E%252E"},
        {RestApi::GetAPI_DownloadLocalizationJson(), "translations/i18n/files/..%2Fx%3Fy"},
    };
    for (const auto& [address, path] : cases) EXPECT_EQ(address, "https://game.invalid/v1/" + path);
}

} // namespace
} // namespace Quillory::Testing
