/*
 * Checks the development server's accounts over its HTTP interface: tokens, error codes, linking
 * an account to an email or a social id, removal and the daily gift. The fixture keeps the answer
 * of the first join and the current token, and Join() with another device name makes the later
 * requests come from that device. Restart() between steps shows that the result was written to the
 * data folder and not just held in memory.
 */
#include "DevServerFixture.h"

#include "devserver/Files.h"

namespace DevServer::Testing {
namespace {

class DevServerAccount : public DevServerFixture {
protected:
    Answer LinkEmail(const std::string& email, const std::string& password)
    {
        return Send("PUT", "users/current/assign", {{"email", email}, {"password", password}});
    }
};

int UserId(const Answer& answer)
{
    return answer.Payload().at("user").at("id");
}

TEST_F(DevServerAccount, ProtectedEndpointsNeedAKnownToken)
{
    // These requests carry no body, yet the expected answer is 401, not a complaint about the
    // contents. An unknown token and an empty one are treated alike.
    const std::pair<const char*, const char*> endpoints[] = {{"PUT", "users/current/assign"},
                                                             {"PUT", "users/current/assign/fb"},
                                                             {"PUT", "users/current/assign/apple"},
                                                             {"PUT", "users/current/language"},
                                                             {"DELETE", "users/current/remove"},
                                                             {"GET", "story/1/fetch"},
                                                             {"PUT", "story/1/play"},
                                                             {"PUT", "story/1/restart"},
                                                             {"PUT", "story/1/chapters/11/restart"},
                                                             {"POST", "story/1/save?leave=0"},
                                                             {"PUT", "story/1/save?leave=1"},
                                                             {"PUT", "story/2/chapters/21/unlock/media"},
                                                             {"PUT", "games/3/chapters/31/unlock/wear"},
                                                             {"PUT", "store/me/1"},
                                                             {"POST", "rewards/store/daily"},
                                                             {"POST", "rewards/store/video"},
                                                             {"POST", "rewards/events/stars"},
                                                             {"GET", "ad/rewarded/backfill?os=android"}};
    for (const char* wrong : {"not-a-token", ""}) {
        token = wrong;
        for (const auto& [method, path] : endpoints) EXPECT_EQ(Send(method, path).status, 401) << path;
    }
    // The token is still the empty one from the last pass, so these three endpoints must work
    // without signing in; support and error reports are needed before that.
    EXPECT_EQ(Send("POST", "support/conversations", {{"category_id", "2"}, {"email", "a@b.c"}}).status, 200);
    EXPECT_EQ(Send("GET", "notification/open/low-tide").status, 200);
    EXPECT_EQ(Send("POST", "logs/track/critical", {{"message", "before sign-in"}}).status, 200);
}

TEST_F(DevServerAccount, BadRequestsGetACodedErrorThatIsNotRetried)
{
    // The status tells the kind of mistake: 400 for a body of the wrong form, 413 for one too
    // large, 422 for a value that is not accepted and 409 for a request that the account's
    // progress does not allow. Chapter 21 belongs to story 2 and is unknown in story 1, while
    // chapter 12 exists there but has not been reached. The list avoids 403, 404, 405 and 503,
    // which the game's client retries.
    const struct {
        const char *method, *path;
        std::string body;
        int status;
        const char* code;
    } cases[] = {
        {"POST", "auth/join", "{", 400, "BAD_REQUEST"},
        {"POST", "auth/join", R"({"udid":7})", 400, "BAD_REQUEST"},
        {"POST", "auth/join",
         R"({"udid":"d","x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}", 400,
         "BAD_REQUEST"},
        {"POST", "auth/join", std::string(2 << 20, ' '), 413, "BAD_REQUEST"},
        {"PUT", "users/current/language", R"({"language_id":"8"})", 422, "UNKNOWN_LANGUAGE"},
        {"PUT", "users/current/assign", R"({"email":"wren","password":"longenough"})", 422,
         "ACCOUNT_EMAIL_INVALID"},
        {"PUT", "users/current/assign", R"({"email":"a@b.c","password":"five5"})", 422,
         "ACCOUNT_PASSWORD_SHORT"},
        {"PUT", "story/99999999999/play", "", 422, "UNKNOWN_STORY"},
        {"PUT", "story/1/chapters/21/restart", "", 422, "UNKNOWN_CHAPTER"},
        {"PUT", "story/1/chapters/12/restart", "", 409, "CHAPTER_NOT_REACHED"},
        {"POST", "story/1/save", R"({"data":{"game_id":1,"chapters":[3]}})", 400, "BAD_REQUEST"},
        {"PUT", "story/2/chapters/21/unlock/media", R"({"token":"masquerade-dance"})", 422, "UNKNOWN_MEDIA"},
        {"PUT", "games/3/chapters/31/unlock/wear", R"({"item_id":[]})", 422, "UNKNOWN_ITEM"},
        {"PUT", "store/me/1", R"({"items_id":[101,203]})", 409, "ITEM_NOT_UNLOCKED"},
        {"POST", "rewards/events/jackpot", "", 422, "UNKNOWN_EVENT"},
        {"POST", "support/conversations", R"({"category_id":"4","email":"a@b.c"})", 422, "UNKNOWN_CATEGORY"},
    };
    // Two cases test limits: 200,000 nested brackets must give an ordinary 400, and 2 << 20 =
    // 2,097,152 spaces a 413. The story id 99999999999 does not fit into 32 bits and must still be
    // answered as an unknown story.
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.path + (' ' + bad.body.substr(0, 60)));
        const Answer answer = Send(bad.method, bad.path, bad.body);
        ASSERT_EQ(answer.status, bad.status);
        EXPECT_EQ(answer.ErrorCode(), bad.code);
    }
}

TEST_F(DevServerAccount, AnEmailLinkBringsTheAccountToAnotherDeviceAndStoresNoPassword)
{
    const std::string password = "limpets-and-toast";
    // The address is linked with a capital W and found again below in lower case, so the two
    // spellings must mean the same account.
    EXPECT_EQ(LinkEmail("Wren@gull.example", password).Payload().at("message").at("code"), "ACCOUNT_LINKED");
    Restart();

    EXPECT_NE(UserId(Join("second-device")), UserId(joined));
    EXPECT_EQ(LinkEmail("wren@gull.example", "a-wrong-guess").ErrorCode(), "ACCOUNT_PASSWORD_WRONG");
    // With the right password the second device receives the first account, and a later join from
    // that device leads there too. The wrong password just before must not have moved it.
    EXPECT_EQ(LinkEmail("wren@gull.example", password).Payload().at("data").at("user").at("id"),
              UserId(joined));
    EXPECT_EQ(UserId(Join("second-device")), UserId(joined));
    EXPECT_EQ(UserId(Join("first-device")), UserId(joined));

    std::string stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataDir))
        stored += ReadFile(file.path()).value_or("");
    // Finding the address proves that the search reads the files where the account is kept.
    // Without that, a missing password would prove nothing.
    EXPECT_NE(stored.find("wren@gull.example"), std::string::npos);
    EXPECT_EQ(stored.find(password), std::string::npos);
}

TEST_F(DevServerAccount, ASocialIdLeadsToTheAccountThatLinkedItFirst)
{
    const auto link = [&](const char* id) {
        return Send("PUT", "users/current/assign/fb", {{"facebook_id", id}});
    };
    EXPECT_EQ(link("41").Payload().at("data").at("user").at("facebook_id"), "41");
    // An account holds one social id: after 41, linking 42 is refused.
    EXPECT_EQ(link("42").ErrorCode(), "ACCOUNT_ALREADY_LINKED");
    Join("second-device");
    // Another device that links 41 is given the token of the account that had it first, and so
    // continues as that user.
    EXPECT_EQ(link("41").Payload().at("data").at("token"), joined.Payload().at("token"));
}

TEST_F(DevServerAccount, ARemovedAccountStaysGone)
{
    // The stars change the balance before the removal, so anything left of the old account would
    // show when the device joins again.
    Send("POST", "rewards/events/stars");
    EXPECT_EQ(Send("DELETE", "users/current/remove").status, 200);
    Restart();
    // The old token must be refused after the restart as well. The same device can join again, but
    // it begins with the starting balance.
    EXPECT_EQ(Send("GET", "story/1/fetch").status, 401);
    EXPECT_EQ(Join("first-device").Soft(), joined.Soft());
}

TEST_F(DevServerAccount, TheDailyGiftIsGrantedOnceAndThenCountsDown)
{
    const Answer first = Send("POST", "rewards/store/daily");
    EXPECT_EQ(first.Hard(), joined.Hard() + 10);
    // The timer is in seconds: 24 * 60 * 60 = 86,400, one day.
    EXPECT_EQ(first.Payload().at("gift").at("timer"), 24 * 60 * 60);
    Restart();

    const Answer second = Send("POST", "rewards/store/daily");
    EXPECT_EQ(second.ErrorCode(), "REWARD_NOT_READY");
    // A refused answer still carries the balance, which shows that the second request granted
    // nothing.
    EXPECT_EQ(second.Hard(), first.Hard());
    // The daily gift and the video reward sit in the same offer but wait separately: taking the
    // gift makes only the gift inactive.
    const Json diamonds = Join("first-device").Payload().at("screens").at("offers").at("items").at(0);
    EXPECT_EQ(diamonds.at("gifts").at(0).at("is_active"), false);
    EXPECT_EQ(diamonds.at("videoRewards").at(0).at("is_active"), true);
}

} // namespace
} // namespace DevServer::Testing
