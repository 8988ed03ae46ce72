/*
 * Opens, restarts and saves chapters for a reader. Play and the two restarts settle which chapter
 * is current, through Begin when it starts anew, and then share OpenChapter, which builds the
 * reply from the story and the bookmark. SaveStory takes the client's cursor back, replays the way
 * to it in order to charge for it, and may announce the chapter's end. All of them work on the
 * user's StoryProgress, whose reading number ties a save to the chapter start it belongs to.
 */
#include "devserver/Endpoints.h"

#include "devserver/Replay.h"

namespace DevServer {
namespace {

constexpr int STEP_COST = 10;
constexpr int ANNOUNCEMENT_GAP_MS = 2000;
constexpr int MAX_CURSOR_VALUE = 100'000;

// The map's operator[] adds a default progress on the first request for a story, so a new reader
// needs no special case.
StoryProgress& ProgressOf(Call& call)
{
    return call.user->stories[call.Story().at("id")];
}

/// Starts a chapter that has been reached, forgetting what came after its opening.
void Begin(StoryProgress& progress, size_t chapterIndex)
{
    // The index has to be below openings.size(), or resize would invent blank openings. With three
    // openings, index 1 keeps two and the bookmark returns to the start of the second chapter.
    progress.openings.resize(chapterIndex + 1);
    progress.bookmark = progress.openings.back();
    progress.endAnnouncedAt = 0;
    // From here on SaveStory ignores saves that carry the earlier number.
    ++progress.reading;
    if (chapterIndex == 0) progress.outfit.clear();
}

Json AvatarLayers(const Json& story, const StoryProgress& progress)
{
    if (progress.outfit.empty()) return story.value("avatar", Json::array());
    Json layers = Json::array();
    // The outfit is the outer loop, so the layers follow the order in which its items were saved,
    // not that of the assets.
    for (const int id : progress.outfit) {
        for (const Json& object : story.at("assets").at("objects")) {
            const Json& asset = object.at("asset");
            if (object.at("id") == id)
                layers.push_back(ToText(asset.at("path_root")) + ToText(asset.at("files").at(0).at("url")));
        }
    }
    return layers;
}

Reply OpenChapter(Call& call)
{
    const Json& story = call.Story();
    const StoryProgress& progress = ProgressOf(call);
    const Bookmark& at = progress.bookmark;
    call.user->openStory = story.at("id");

    // This is a copy: the unlocks and the move below must not touch the content shared by all
    // users.
    Json chapter = story.at("chapters").at(progress.ChapterIndex());
    ApplyUnlocks(chapter, story, *call.user);
    // Completed can be a fixed 0, because PlayStory and Begin have already left any finished
    // bookmark behind.
    const Json cursor{{"sequence_num", at.sequence},
                      {"plan_num", at.plan},
                      {"dialog_num", at.dialog},
                      {"completed", 0},
                      {"reading", progress.reading}};

    Json payload;
    payload["scenario"]["sequences"] = std::move(chapter["sequences"]);
    // The move leaves an empty entry behind, which would otherwise be sent along with the chapter.
    chapter.erase("sequences");
    payload["chapter"] = std::move(chapter);
    payload["assets"] = story.at("assets");
    payload["avatar"]["asset"]["images"]["default"] = AvatarLayers(story, progress);
    payload["infos"]["userData"] = {{"game_id", story.at("id")},
                                    {"chapters", Json::array({cursor})},
                                    {"inputs", at.inputs},
                                    {"choices", at.choices}};
    if (story.contains("topbar")) payload["topbar"] = story["topbar"];
    return Success(std::move(payload));
}

const Json& SavedCursor(const Json& data)
{
    const Json& chapters = Member(data, "chapters");
    if (!chapters.is_array() || chapters.empty()) throw Refusal{400, "BAD_REQUEST"};
    return chapters[0];
}

Bookmark SavedBookmark(const Json& data)
{
    const Json& cursor = SavedCursor(data);
    const auto position = [&](const char* key, int lowest) {
        const int value = ToInt(Member(cursor, key));
        // Both ends are allowed: sequence 1 and 100,000 pass, sequence 0 is refused, while dialog
        // 0 is a valid start.
        if (value < lowest || value > MAX_CURSOR_VALUE) throw Refusal{400, "BAD_REQUEST"};
        return value;
    };
    Bookmark saved;
    saved.sequence = position("sequence_num", 1);
    saved.plan = position("plan_num", 1);
    saved.dialog = position("dialog_num", 0);
    saved.completed = ToInt(Member(cursor, "completed")) == 1;
    saved.inputs = Member(data, "inputs");
    saved.choices = Member(data, "choices");
    const Json& inventory = Member(saved.inputs, "inventory");
    if (!saved.inputs.is_object() || !saved.choices.is_array() ||
        !(inventory.is_null() || inventory.is_array()))
        throw Refusal{400, "BAD_REQUEST"};
    return saved;
}

/// Moves the bookmark and charges for the way. Saves overtake one another, so an older one is ignored.
void TakeOver(User& user, StoryProgress& progress, const Json& chapter, const Bookmark& saved)
{
    if (const auto journey = Replay(chapter, progress.bookmark, saved)) {
        // A way of 3 steps costs 30, and a balance of 25 then ends at 0, not -5. Saving never
        // fails for lack of currency.
        user.softCurrency = std::max(0, user.softCurrency - STEP_COST * journey->steps);
        user.hardCurrency = std::max(0, user.hardCurrency - journey->answerPrices);
    } else if (Replay(chapter, saved, progress.bookmark)) {
        return;
    }
    // A place that no replay reaches is kept all the same, free: the script may have been edited since.
    progress.bookmark = saved;
}

} // namespace

Reply FetchStory(Call& call)
{
    return Success(call.View().Tile(call.Story()));
}

Reply PlayStory(Call& call)
{
    StoryProgress& progress = ProgressOf(call);
    if (progress.bookmark.completed) {
        // The index wraps after the last chapter: of three chapters, index 1 leads to 2, and index
        // 2 leads to 0, which starts the story over.
        const size_t next = (progress.ChapterIndex() + 1) % call.Story().at("chapters").size();
        // The new opening must be there before Begin cuts the list to size. It keeps the inputs
        // and choices made so far but starts at the default position.
        if (next > 0)
            progress.openings.push_back(
                {.inputs = progress.bookmark.inputs, .choices = progress.bookmark.choices});
        Begin(progress, next);
    }
    return OpenChapter(call);
}

Reply RestartStory(Call& call)
{
    Begin(ProgressOf(call), 0);
    return OpenChapter(call);
}

Reply RestartChapter(Call& call)
{
    StoryProgress& progress = ProgressOf(call);
    const size_t index = call.ChapterIndex();
    // After an ending, the story's tile already names the chapter that follows.
    if (progress.bookmark.completed && index == progress.ChapterIndex() + 1) return PlayStory(call);
    if (index > progress.ChapterIndex()) throw Refusal{409, "CHAPTER_NOT_REACHED"};
    Begin(progress, index);
    return OpenChapter(call);
}

Reply SaveStory(Call& call)
{
    const Json& story = call.Story();
    const int storyId = story.at("id");
    const Json& data = Member(call.body, "data");
    const Bookmark saved = SavedBookmark(data);
    if (ToInt(Member(data, "game_id")) != storyId) throw Refusal{422, "UNKNOWN_STORY"};

    User& user = *call.user;
    StoryProgress& progress = ProgressOf(call);
    const Json& reading = Member(SavedCursor(data), "reading");
    // A save from an earlier chapter start is answered as a success and changes nothing. One
    // without a reading number counts as current.
    if (!reading.is_null() && ToInt(reading) != progress.reading)
        return Success({{"user", call.View().UserRecord()}});

    const Json& chapter = story.at("chapters").at(progress.ChapterIndex());
    // In a chapter of 4 sequences, a save at 5 is refused unless it is marked as completed.
    if (!saved.completed && saved.sequence > std::ssize(chapter.at("sequences")))
        throw Refusal{422, "UNKNOWN_STEP"};

    // Once the end is saved, further saves neither move the bookmark nor charge, until Begin
    // resets it.
    if (!progress.bookmark.completed) TakeOver(user, progress, chapter, saved);
    if (call.leaving)
        user.openStory = 0;
    else if (!saved.completed)
        user.openStory = storyId;

    // The popup's buttons pop the top screen, so it must never appear once the story has left it. One ending
    // is saved several times in a row; a save after the gap is a player who dismissed the popup and taps.
    Json callbacks = Json::array();
    // A completed save does not set openStory again, so one that arrives after the reader has left
    // stays silent. Measured from the last announcement, a repeat after 1999 ms is silent and one
    // after 2000 ms announces again. Begin sets the time to 0, so the next chapter's end is not
    // held back.
    if (saved.completed && user.openStory == storyId &&
        call.now - progress.endAnnouncedAt >= ANNOUNCEMENT_GAP_MS) {
        progress.endAnnouncedAt = call.now;
        callbacks.push_back(
            call.View().Fill(call.content.Document("endings").at(ToText(chapter.at("slug")))));
    }
    return Success({{"user", call.View().UserRecord()}}, std::move(callbacks));
}

} // namespace DevServer
