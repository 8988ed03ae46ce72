#include "story/views/chat/ChatStoryView.h"

#include "story/engine/StoryPlayer.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Story {

void ChatStoryView::UpdateSubViews(StoryStep state)
{
    shownPlace = storyPlayer->GetCurrentPlace();
    // A chapter opened again goes on from where it was left, which the chat may show already. What it showed
    // from there on is shown afresh, so that no message stands twice.
    if (std::exchange(isChapterStarting, false)) messagesContainer->RemoveFrom(shownPlace);
    presentation = Present(std::move(state), shownPlace);
}

Engine::Task ChatStoryView::Present(StoryStep state, StepPlace place)
{
    isTapable = false;
    // At once as well, so that what the step brings appears where it is seen.
    messagesContainer->ScrollToEnd();
    co_await HideThenShow(state);

    QQmlComponent* prefab = GetPrefab(state->bubbleType);
    if (!prefab) co_return;

    auto* message = Helpers::Utils::Instantiate<AbstractSubView>(prefab, messagesContainer);
    message->Init();
    messagesContainer->Append(message, place);
    co_await message->Show(state);
    messagesContainer->ScrollToEnd();
    isTapable = true;
}

QQmlComponent* ChatStoryView::GetPrefab(StoryViewState::BubbleType bubbleType) const
{
    using enum StoryViewState::BubbleType;
    switch (bubbleType) {
    case Me:
    case MeThoughts: return prefabMe;
    case Narrative: return prefabNarrative;
    case Actor: return prefabOthers;
    case CollectionImage: return prefabImage;
    case CollectionVideo: return prefabVideo;
    case CollectioAudio: return prefabAudio;
    default: return nullptr;
    }
}

bool ChatStoryView::ProcessTap()
{
    if (!std::exchange(extraTapRequired, false))
        return storyPlayer->ProcessTap([this] { storyPlayer->SetupScene(); });
    storyPlayer->SetupScene();
    return true;
}

bool ChatStoryView::ProcessInput(const QString& value)
{
    return storyPlayer->ProcessInput(value, [this, value] { AddDummyBubbleMe(value); });
}

bool ChatStoryView::ProcessChoice(int choice, int price, const QString& text)
{
    return storyPlayer->ProcessChoice(choice, price, [this, text] { AddDummyBubbleMe(text); });
}

void ChatStoryView::AddDummyBubbleMe(const QString& text)
{
    AddAsBubble(text);
    extraTapRequired = true;
}

void ChatStoryView::AddAsBubble(const QString& text)
{
    auto echo = std::make_shared<StoryViewState>();
    echo->bubbleType = StoryViewState::BubbleType::Me;
    echo->AddBubble("ME", text);
    presentation = Present(echo, shownPlace);
}

void ChatStoryView::CleanUp()
{
    // The sub-views have to be collected first: a top bar that is already hidden would be passed over.
    Init();
    messagesContainer->Clear();
    topBar->Init();
}

void ChatStoryView::OnChapterStarted()
{
    AbstractStoryView::OnChapterStarted();
    extraTapRequired = false;
    isChapterStarting = true;
}

void ChatStoryView::SetupDelayed()
{
    storyPlayer->SetupScene();
}

} // namespace Quillory::Story
