/*
 * Shows each story step on the classic stage and passes the player's answers on to the story
 * player. UpdateSubViews starts Present, which closes the stage to taps while the old step leaves
 * and the new one enters. The Process methods hand over an answer together with the callback from
 * ShowNextStep, which sets up the next scene.
 */
#include "story/views/classic/ClassicStoryView.h"

#include "story/engine/StoryPlayer.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Story {
namespace {

/// The other steps advance through their own buttons, or by themselves.
bool AdvancesByTap(StoryViewState::BubbleType type)
{
    using enum StoryViewState::BubbleType;
    return type == Me || type == MeThoughts || type == Narrative || type == Actor ||
           type == CollectionImage || type == CollectionVideo || type == CollectioAudio;
}

} // namespace

Engine::Task ClassicStoryView::Present(StoryStep state)
{
    isTapable = false;
    co_await HideThenShow(state);
    // Decided only once the new step is shown; a type outside AdvancesByTap leaves it false.
    isTapable = AdvancesByTap(state->bubbleType);
}

std::function<void()> ClassicStoryView::ShowNextStep() const
{
    // Captures the player and not the view, so the callback does not depend on this view still
    // being there.
    return [player = storyPlayer] { player->SetupScene(); };
}

bool ClassicStoryView::ProcessTap()
{
    return storyPlayer->ProcessTap(ShowNextStep());
}

bool ClassicStoryView::ProcessInput(const QString& value)
{
    return storyPlayer->ProcessInput(value, ShowNextStep());
}

bool ClassicStoryView::ProcessChoice(int choice, int price, const QString&)
{
    return storyPlayer->ProcessChoice(choice, price, ShowNextStep());
}

bool ClassicStoryView::ProcessInventory(int choice, int price)
{
    return storyPlayer->ProcessInventory(choice, price, ShowNextStep());
}

bool ClassicStoryView::ProcessWear(const Engine::Sprite& finalAvatar)
{
    return storyPlayer->ProcessWear(finalAvatar, ShowNextStep());
}

void ClassicTopBarView::Init()
{
    // Stays hidden until the first Show. Hide does nothing, so the bar then remains between steps.
    SetActive(false);
    softCurrencyContainer->setVisible(true);
    hardCurrencyContainer->setVisible(false);
}

Engine::Task ClassicTopBarView::Show(StoryStep)
{
    SetActive(true);
    return {};
}

void ClassicTopBarView::OnBackClickEvent()
{
    PlayClickSound();
    Engine::Guarded([this] { Player()->OnGamePlayClosed(); });
}

} // namespace Quillory::Story
