#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Quillory::Story {

/// One step of a chapter as the views show it. The parser builds it; nothing changes it afterwards.
/// A text or an address that the step does not have is empty.
struct StoryViewState {
    /// The kind of story view.
    enum class StoryMode { Classic = 0, Chat = 1, SMS = 2 };

    /// How the step's plan is presented.
    enum class PlanMode { Default = 0, SMS = 1, Call = 2, Black = 3 };

    enum class BubbleType {
        Me = 0,
        MeThoughts = 1,
        Narrative = 2,
        Actor = 3,
        InputDialog = 4,
        CollectionImage = 5,
        CollectionVideo = 6,
        CollectioAudio = 7,
        ChoicesNormal = 8,
        ChoicesDirections = 9,
        ChoicesInventory = 10,
        Vibrations = 11,
        Shaking = 12,
        ChoicesWear = 13,
    };

    struct Actor {
        QString image;
        QString name;
    };

    struct Background {
        QString image;
    };

    struct ChoiceBubble {
        QString text;
        int choice = 0;
        /// In hard currency.
        int price = 0;
        QString value;
        QString file;
    };

    struct ChoiceWearItem {
        int id = 0;
        /// "hard" for hard currency; anything else is soft currency.
        QString currencyType;
        int cost = 0;
        QString image;
    };

    /// One category of an outfit.
    struct ChoiceWear {
        QString title;
        std::vector<ChoiceWearItem> choices;
    };

    PlanMode mode = PlanMode::Default;
    BubbleType bubbleType = BubbleType::Me;
    QString bubbleHeader;
    QString bubbleText;
    /// An HTML colour; while it is empty the header keeps its own.
    QString bubbleHeaderColor;
    std::vector<ChoiceBubble> choices;
    /// In order of appearance.
    std::vector<Actor> actors;
    Background background;

    QString inputLabel;
    QString inputDefaultValue;
    QString inputVariableName;

    std::vector<ChoiceWear> wearChoices;

    QString collectionFile;
    QString collectionToken;
    /// In hard currency; 0 when the medium is free.
    int collectionPrice = 0;

    /// The pattern of a vibration or a shake, in milliseconds.
    std::vector<int> vibrations;

    QString phoneTitle;
    QString phoneThumbnail;
    QString phoneNumber;

    /// Puts an actor at `index`; at the end when that is negative or beyond it.
    void AddActor(const QString& image, const QString& name, int index)
    {
        const bool append = index < 0 || index > std::ssize(actors);
        actors.insert(append ? actors.end() : actors.begin() + index, {image, name});
    }

    void AddBackground(const QString& imageUrl) { background = {imageUrl}; }

    void AddBubble(const QString& header, const QString& text)
    {
        bubbleHeader = header;
        bubbleText = text;
    }
};

/// A step as it is handed to the views, whose routines may outlast it being the current one.
using StoryStep = std::shared_ptr<const StoryViewState>;

} // namespace Quillory::Story
