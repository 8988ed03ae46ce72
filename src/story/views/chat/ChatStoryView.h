#pragma once

#include "story/views/AbstractStoryView.h"
#include "story/views/chat/ChatHistory.h"
#include "story/views/chat/ChatTopBarView.h"

#include <QQmlComponent>

namespace Quillory::Story {

/// Plays a chapter as a phone chat: every line and every medium joins a history of messages.
class ChatStoryView : public Quillory::Story::AbstractStoryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Story::ChatHistory* messagesContainer MEMBER messagesContainer REQUIRED)
    Q_PROPERTY(Quillory::Story::ChatTopBarView* topBar MEMBER topBar REQUIRED)
    Q_PROPERTY(QQmlComponent* prefabMe MEMBER prefabMe)
    Q_PROPERTY(QQmlComponent* prefabOthers MEMBER prefabOthers)
    Q_PROPERTY(QQmlComponent* prefabNarrative MEMBER prefabNarrative)
    Q_PROPERTY(QQmlComponent* prefabImage MEMBER prefabImage)
    Q_PROPERTY(QQmlComponent* prefabVideo MEMBER prefabVideo)
    Q_PROPERTY(QQmlComponent* prefabAudio MEMBER prefabAudio)

public:
    StoryMode Mode() const override { return StoryMode::Chat; }
    void UpdateSubViews(StoryStep state) override;

    bool ProcessTap() override;
    bool ProcessInput(const QString& value) override;
    bool ProcessChoice(int choice, int price, const QString& text) override;
    // A chat has neither an inventory nor a wardrobe.
    bool ProcessInventory(int, int) override { return false; }
    bool ProcessWear(const Engine::Sprite&) override { return false; }

    void CleanUp() override;
    void OnChapterStarted() override;

    void SetupDelayed();

private:
    /// `place` is that of the step that the message is for.
    Engine::Task Present(StoryStep state, StepPlace place);
    /// Null for a step that leaves no message.
    QQmlComponent* GetPrefab(StoryViewState::BubbleType bubbleType) const;
    void AddAsBubble(const QString& text);
    void AddDummyBubbleMe(const QString& text);

    ChatHistory* messagesContainer = nullptr;
    ChatTopBarView* topBar = nullptr;
    QQmlComponent* prefabMe = nullptr;
    QQmlComponent* prefabOthers = nullptr;
    QQmlComponent* prefabNarrative = nullptr;
    QQmlComponent* prefabImage = nullptr;
    QQmlComponent* prefabVideo = nullptr;
    QQmlComponent* prefabAudio = nullptr;
    /// An answer has been echoed: the next tap shows the step it led to, which is already paid for.
    bool extraTapRequired = false;
    /// Until the first step of a chapter is shown.
    bool isChapterStarting = false;
    /// Of the step shown last, which an echo answers.
    StepPlace shownPlace;
};

} // namespace Quillory::Story
