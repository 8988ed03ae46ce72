#pragma once

#include "platform/device/Json.h"

#include <QHash>
#include <QStringList>

namespace Quillory::Story {

/// The "assets" of a chapter document, indexed so that a lookup costs the same however many there are.
/// An asset that the chapter does not hold has an empty address; one without the picture asked for has the
/// bare prefix of its files.
class ChapterAssets {
public:
    explicit ChapterAssets(const Json::Value& assets);

    QString GetActorImage(const Json::Value& dialog) const;
    QString GetActorImage(const QString& title, const QString& variant) const;
    QString GetActorPhone(const QString& title) const { return actorsByTitle.value(title).phone; }
    QString GetBackgroundImage(const Json::Value& sequence) const;
    QString GetObjectImage(const Json::Value& item) const;

    /// Backgrounds, then actors, then objects; duplicates are kept.
    const QStringList& GetAllImageAssets() const { return allImages; }

private:
    struct Entry {
        QHash<QString, QString> imagesByVariant;
        QString fallbackImage;
        QString phone;
    };
    using Index = QHash<QString, Entry>;

    static Entry ReadEntry(const Json::Value& entry, const std::optional<QString>& variantFallback);
    static Index IndexBy(std::string_view key, const Json::Value::array_t& entries,
                         const std::optional<QString>& variantFallback);
    static QString GetAssetImage(const Index& index, const QString& id, const QString& variant);

    Index backgroundsByTitle;
    Index actorsById;
    Index actorsByTitle;
    Index objectsById;
    QStringList allImages;
};

} // namespace Quillory::Story
