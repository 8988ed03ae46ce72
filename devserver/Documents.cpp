/*
 * Builds the JSON that a user gets by filling the {{...}} placeholders of the content's documents.
 * Fill walks a document and passes its strings to FillText, which has Resolve look up each
 * placeholder. Resolve may call Fill again, for another file or a pack, tile or reward. The
 * methods store nothing: their results depend on the content, the user and the time given.
 */
#include "devserver/Documents.h"

namespace DevServer {
namespace {

int PercentRead(const Json& story, const StoryProgress& progress)
{
    const Json& chapters = story.at("chapters");
    const double sequences = chapters.at(progress.ChapterIndex()).at("sequences").size();
    // sequence counts from 1, so at the first one nothing is read yet. In the second of 4
    // chapters, at sequence 6 of 10, this is 0.5, and 100 * 1.5 / 4 is cut to 37.
    const double ofChapter = progress.bookmark.completed ? 1 : (progress.bookmark.sequence - 1) / sequences;
    return static_cast<int>(100 * (progress.ChapterIndex() + ofChapter) / chapters.size());
}

} // namespace

Json Documents::Fill(const Json& document) const
{
    if (document.is_string()) return FillText(document);
    Json filled = document;
    if (!filled.is_structured()) return filled;
    // The members come first, so that a "like" given as a placeholder has become an object before
    // it is merged.
    for (Json& member : filled) member = Fill(member);
    if (!filled.contains("like")) return filled;

    Json merged = filled["like"];
    filled.erase("like");
    // The document's own members win: {"x": 2} with a "like" of {"x": 1, "y": 3} gives {"x": 2,
    // "y": 3}. A nested object is replaced whole, not merged.
    merged.update(filled);
    return merged;
}

Json Documents::FillText(std::string text) const
{
    for (size_t open = 0; (open = text.find("{{", open)) != std::string::npos;) {
        const size_t close = text.find("}}", open);
        // A "{{" that is never closed stays in the text as it is.
        if (close == std::string::npos) break;
        const Json value = Resolve(text.substr(open + 2, close - open - 2));
        // A value that is no string takes the place of the whole text, so "{{user}}" becomes an
        // object.
        if (!value.is_string()) return value;
        text.replace(open, close + 2 - open, ToText(value));
        // Skips what was put in, so a "{{" inside a value is not filled again.
        open += ToText(value).size();
    }
    return text;
}

Json Documents::Resolve(const std::string& placeholder) const
{
    if (placeholder == "user") return UserRecord();
    const size_t colon = placeholder.find(':');
    if (colon == std::string::npos) return content.Text(placeholder, user.languageId);

    const std::string kind = placeholder.substr(0, colon);
    const std::string name = placeholder.substr(colon + 1);
    if (kind == "file") return Fill(content.Document(name));
    if (kind == "story") return Tile(content.Stories().at(std::stoi(name)));
    if (kind == "pack") return Fill(content.Document("economy").at("packs").at(name));
    if (kind == "reward") return TimedReward(name);
    throw std::runtime_error("Unknown placeholder " + placeholder);
}

Json Documents::UserRecord() const
{
    return {{"id", user.id},
            {"username", user.username},
            {"udid", user.devices.empty() ? "" : *user.devices.begin()},
            {"facebook_id", user.facebookId},
            {"apple_id", user.appleId},
            {"email", user.email},
            {"picture", ""},
            {"share_code", "QUILL" + std::to_string(user.id)},
            {"email_enabled", user.email.empty() ? 0 : 1},
            {"notifications_enabled", 1},
            {"gdpr_enabled", 0},
            {"app_rated", 0},
            {"soft_currency", user.softCurrency},
            {"hard_currency", user.hardCurrency},
            {"language_id", user.languageId}};
}

Json Documents::Tile(const Json& story) const
{
    const auto started = user.stories.find(story.at("id"));
    // A story that the user has not begun gets default progress, which is not recorded.
    const StoryProgress progress = started == user.stories.end() ? StoryProgress{} : started->second;
    // The tile names the chapter that reading on would open.
    const Json& chapters = story.at("chapters");
    // A completed chapter adds 1, and the remainder leads from the last chapter back to the first:
    // with 5 chapters, index 4 completed gives 5 % 5 = 0.
    const size_t index = (progress.ChapterIndex() + progress.bookmark.completed) % chapters.size();

    Json tile = Fill(story.at("tile"));
    // Set after the fill, so these win over members of the same name in the story's tile.
    tile["id"] = story.at("id");
    tile["chapter_id"] = chapters[index].at("id");
    tile["chapter"] = content.Text("CHAPTER", user.languageId) + ' ' + std::to_string(index + 1) + " · " +
                      ToText(chapters[index].at("title"));
    tile["progress"] = PercentRead(story, progress);
    tile["actions"] =
        Json::array({{{"name", "openScreen"}, {"target", "gamesheet"}, {"id", story.at("id")}}});
    return tile;
}

Json Documents::TimedReward(const std::string& name) const
{
    const auto due = user.rewardsDueAt.find(name);
    // No due time, or one that has passed, means a wait of 0.
    const std::int64_t wait =
        due == user.rewardsDueAt.end() ? 0 : std::max<std::int64_t>(0, due->second - now);
    Json record = Fill(content.Document("economy").at("timedRewards").at(name).at("record"));
    record["is_active"] = wait == 0;
    // Rounds up to whole seconds: 1 ms shows as 1 and 1001 ms as 2, so only an active reward shows
    // 0.
    record["timer"] = (wait + 999) / 1000;
    return record;
}

} // namespace DevServer
