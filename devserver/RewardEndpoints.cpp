/*
 * Credits timed rewards and events to the user's balances, and builds each reply's user record
 * after the change so that it shows the new amounts.
 */
#include "devserver/Endpoints.h"

namespace DevServer {
namespace {

Reply Claim(Call& call, const std::string& name)
{
    const Json& reward = call.content.Document("economy").at("timedRewards").at(name);
    // A name not yet in the map starts at 0, so a first claim is due at once.
    std::int64_t& dueAt = call.user->rewardsDueAt[name];
    const bool isDue = dueAt <= call.now;
    if (isDue) {
        call.user->hardCurrency += reward.at("record").at("reward").get<int>();
        // Milliseconds, counted from this claim: a wait of 60 seconds adds 60000, and time left
        // unclaimed earns nothing extra.
        dueAt = call.now + 1000 * reward.at("waitSeconds").get<std::int64_t>();
    }
    // A refusal has the payload too: it may answer the repeat of a claim whose first reply was lost.
    Reply reply = isDue ? Success() : Refusal{409, "REWARD_NOT_READY"}.ToReply();
    reply.body["payload"] = {{"user", call.View().UserRecord()}, {name, call.View().TimedReward(name)}};
    return reply;
}

} // namespace

Reply ClaimGift(Call& call)
{
    return Claim(call, "gift");
}

Reply ClaimVideoReward(Call& call)
{
    return Claim(call, "videoReward");
}

Reply TriggerEvent(Call& call)
{
    const Json& event = Member(call.content.Document("events"), call.arguments.at(0));
    // Thrown before either balance is touched.
    if (event.is_null()) throw Refusal{422, "UNKNOWN_EVENT"};
    call.user->softCurrency += event.value("grantSoft", 0);
    call.user->hardCurrency += event.value("grantHard", 0);
    return Success({{"user", call.View().UserRecord()}}, call.View().Fill(event.at("callbacks")));
}

Reply Backfill(Call& call)
{
    return Success(call.View().Fill(call.content.Document("backfill")));
}

} // namespace DevServer
