/*
 * Sells media and clothing from a chapter, stores the chosen outfit, and shows what was bought as
 * free. The handlers look up the price in the content, never in the request, and record the
 * purchase in the user's two unlocked sets. ApplyUnlocks later reads those sets to adapt the
 * chapter copy that OpenChapter sends.
 */
#include "devserver/Endpoints.h"

#include "devserver/Replay.h"

namespace DevServer {
namespace {

// Taking the chapter as auto& serves both uses: lookups pass const content, while ApplyUnlocks
// passes its own copy and edits the entries in place.
void ForEachDialog(auto& chapter, const auto& visit)
{
    for (auto& sequence : chapter.at("sequences"))
        for (auto& plan : sequence.at("plans"))
            for (auto& dialog : plan.at("dialogs")) visit(dialog);
}

void ForEachWearItem(auto& chapter, const auto& visit)
{
    ForEachDialog(chapter, [&](auto& dialog) {
        if (Member(dialog, "type") != "wear") return;
        for (auto& category : dialog.at("display"))
            for (auto& item : category.at("items")) visit(item);
    });
}

// The result points into the given chapter and lives no longer than it does. Null means that no
// item has the id.
const Json* FindWearItem(const Json& chapter, const Json& id)
{
    const Json* found = nullptr;
    ForEachWearItem(chapter, [&](const Json& item) {
        if (item.at("id") == ToInt(id)) found = &item;
    });
    return found;
}

std::string MediaToken(const Json& dialog)
{
    return ToText(Member(Member(Member(dialog, "media"), "params"), "token"));
}

// The check comes before the change, so a refused payment leaves the balance as it was. A price
// equal to the balance is accepted and leaves 0.
void Pay(int& balance, int price)
{
    if (balance < price) throw Refusal{409, "NOT_ENOUGH_CURRENCY"};
    balance -= price;
}

} // namespace

Reply UnlockMedia(Call& call)
{
    const Json& story = call.Story();
    const std::string token = call.RequiredText("token");
    // Stays empty when no dialog has the token, which keeps unknown media apart from media with
    // the price 0.
    std::optional<int> price;
    ForEachDialog(story.at("chapters").at(call.ChapterIndex()), [&](const Json& dialog) {
        if (MediaToken(dialog) == token) price = PriceOf(dialog.at("display").at(0));
    });
    if (!price) throw Refusal{422, "UNKNOWN_MEDIA"};

    // The insert succeeds only the first time, so asking again returns the file without a second
    // charge. The token is in the set before Pay can throw, so a refused request's user must not
    // be saved.
    if (call.user->unlockedMedia.insert(token).second) Pay(call.user->hardCurrency, *price);
    return Success({{"file", story.at("unlockedMedia").at(token)}, {"user", call.View().UserRecord()}});
}

Reply UnlockWear(Call& call)
{
    const Json* item =
        FindWearItem(call.Story().at("chapters").at(call.ChapterIndex()), Member(call.body, "item_id"));
    if (!item) throw Refusal{422, "UNKNOWN_ITEM"};

    User& user = *call.user;
    if (user.unlockedWear.insert(item->at("id").get<int>()).second)
        Pay(item->at("currency") == "hard" ? user.hardCurrency : user.softCurrency, item->at("amount"));
    return Success({{"user", call.View().UserRecord()}});
}

Reply SaveOutfit(Call& call)
{
    const Json& ids = Member(call.body, "items_id");
    if (!ids.is_array() || ids.empty()) throw Refusal{400, "BAD_REQUEST"};

    // The address names no story, so it is the one whose wardrobe holds the items.
    for (const auto& [storyId, story] : call.content.Stories()) {
        for (const Json& chapter : story.at("chapters")) {
            // The first item picks the first chapter that has it. The other items must then be in
            // that same chapter, or the whole outfit is refused.
            if (!FindWearItem(chapter, ids[0])) continue;
            std::vector<int> outfit;
            for (const Json& id : ids) {
                const Json* item = FindWearItem(chapter, id);
                if (!item) throw Refusal{422, "UNKNOWN_ITEM"};
                // Items with the amount 0 can be worn without having been unlocked.
                if (item->at("amount") > 0 && !call.user->unlockedWear.contains(ToInt(id)))
                    throw Refusal{409, "ITEM_NOT_UNLOCKED"};
                outfit.push_back(ToInt(id));
            }
            // Stored only after each item has passed, so a refusal keeps the previous outfit.
            call.user->stories[storyId].outfit = std::move(outfit);
            return Success({{"user", call.View().UserRecord()}});
        }
    }
    throw Refusal{422, "UNKNOWN_ITEM"};
}

// Edits the chapter in place, so it must be the caller's copy; the story is only read, for the
// unlocked files.
void ApplyUnlocks(Json& chapter, const Json& story, const User& user)
{
    ForEachWearItem(chapter, [&](Json& item) {
        if (user.unlockedWear.contains(item.at("id").get<int>())) item["amount"] = 0;
    });
    ForEachDialog(chapter, [&](Json& dialog) {
        const std::string token = MediaToken(dialog);
        if (!user.unlockedMedia.contains(token)) return;
        dialog["media"]["params"]["file"] = story.at("unlockedMedia").at(token);
        // The purchase button stays but costs 0; other click actions keep their values.
        for (Json& click : dialog.at("display").at(0).at("onclick"))
            if (click.at("action") == "purchase") click["params"]["value"] = 0;
    });
}

} // namespace DevServer
