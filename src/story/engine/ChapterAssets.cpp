/*
 * Indexes a chapter's JSON assets once, in the constructor, so that later lookups need no walk
 * through the JSON. Backgrounds are found by title, objects by id, and actors by either. The image
 * getters end in GetAssetImage, which gives the entry's fallback for an unknown variant and an
 * empty string for an unknown entry.
 */
#include "story/engine/ChapterAssets.h"

namespace Quillory::Story {

using Json::Items;
using Json::Member;
using Json::Text;

// The last argument names the variant that stands in for unknown ones. Objects, and actors found
// by title, have none and fall back to the bare root path.
ChapterAssets::ChapterAssets(const Json::Value& assets)
    : backgroundsByTitle(IndexBy("title", Items(assets, "backgrounds"), "day")),
      actorsById(IndexBy("id", Items(assets, "actors"), "stay")),
      objectsById(IndexBy("id", Items(assets, "objects"), std::nullopt))
{
    // An actor without pictures still has a phone number.
    for (const Json::Value& actor : Items(assets, "actors"))
        if (const QString title = Text(actor, "title"); !actorsByTitle.contains(title))
            actorsByTitle.insert(title, ReadEntry(actor, std::nullopt));

    // Reads the JSON again instead of the indexes, which leave out repeated entries and variants;
    // this list keeps them.
    for (const char* assetType : {"backgrounds", "actors", "objects"}) {
        for (const Json::Value& entry : Items(assets, assetType)) {
            const Json::Value& asset = Member(entry, "asset");
            for (const Json::Value& file : Items(asset, "files"))
                allImages.append(Text(asset, "path_root") + Text(file, "url"));
        }
    }
}

QString ChapterAssets::GetActorImage(const Json::Value& dialog) const
{
    return GetAssetImage(actorsById, Text(dialog, "id"), Text(dialog, "emotion"));
}

QString ChapterAssets::GetActorImage(const QString& title, const QString& variant) const
{
    return GetAssetImage(actorsByTitle, title, variant);
}

QString ChapterAssets::GetBackgroundImage(const Json::Value& sequence) const
{
    return GetAssetImage(backgroundsByTitle, Text(sequence, "title"), Text(sequence, "variant"));
}

QString ChapterAssets::GetObjectImage(const Json::Value& item) const
{
    return GetAssetImage(objectsById, Text(item, "id"), QStringLiteral("default"));
}

// Of several files with one key, the first answers for the variant and the last for the fallback.
ChapterAssets::Entry ChapterAssets::ReadEntry(const Json::Value& entry,
                                              const std::optional<QString>& variantFallback)
{
    const Json::Value& asset = Member(entry, "asset");
    const QString root = Text(asset, "path_root");
    Entry read{.fallbackImage = root, .phone = Text(entry, "phone")};
    for (const Json::Value& file : Items(asset, "files")) {
        const QString variant = Text(file, "key");
        const QString address = root + Text(file, "url");
        // With the files day=a, night=b, day=c and the fallback "day", asking for "day" gives a
        // and an unknown "rain" gives c.
        if (!read.imagesByVariant.contains(variant)) read.imagesByVariant.insert(variant, address);
        // An empty optional equals no string, so without a fallback name the root stays.
        if (variant == variantFallback) read.fallbackImage = address;
    }
    return read;
}

ChapterAssets::Index ChapterAssets::IndexBy(std::string_view key, const Json::Value::array_t& entries,
                                            const std::optional<QString>& variantFallback)
{
    Index index;
    for (const Json::Value& entry : entries) {
        const QString id = Text(entry, key);
        // The first entry with a files array wins. One without it is skipped and does not block a
        // later entry of the same id, while an empty array counts and yields the root.
        if (Member(Member(entry, "asset"), "files").is_array() && !index.contains(id))
            index.insert(id, ReadEntry(entry, variantFallback));
    }
    return index;
}

QString ChapterAssets::GetAssetImage(const Index& index, const QString& id, const QString& variant)
{
    const auto entry = index.constFind(id);
    return entry == index.cend() ? QString() : entry->imagesByVariant.value(variant, entry->fallbackImage);
}

} // namespace Quillory::Story
