/*
 * Turns the answers of a story step into buttons or an input field and passes the player's answer
 * to the story view. Show fills the bubble before enabling it, and Hide disables it before the
 * base class takes over. A click on a button runs Pick, which either opens the currency offer or
 * calls the subclass's Pass, where the kinds of bubble differ.
 */
#include "story/bubbles/answers/AnswerBubbleViews.h"

#include "core/GameManager.h"
#include "store/OfferCurrency.h"
#include "story/engine/StoryPlayer.h"
#include "story/views/AbstractStoryView.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Story {

Engine::Task AnswerBubbleView::Show(StoryStep state)
{
    if (!Shows(state)) return {};
    Fill(*state);
    setEnabled(true);
    return Appear();
}

Engine::Task AnswerBubbleView::Hide(StoryStep state)
{
    setEnabled(false);
    return AbstractBubbleView::Hide(state);
}

AnswerView::ClickAction AnswerBubbleView::Picker()
{
    return [this](const Answer& answer) { Pick(answer); };
}

void AnswerBubbleView::ListAnswers(const std::vector<Answer>& answers, QQmlComponent* prefab,
                                   QQuickItem* container)
{
    Utils::RemoveAllChildren(container);
    for (const Answer& answer : answers)
        Utils::Instantiate<AnswerView>(prefab, container)->Init(answer, Picker());
}

// The story player takes the price, and only for a step that it carries out.
void AnswerBubbleView::Pick(const Answer& answer)
{
    // Stops clicks between two steps, and also the retry after an offer if the bubble has been
    // disabled meanwhile.
    if (!isEnabled()) return;
    const auto& user = GameManager::GetGameData().User;
    const bool isTooDear = answer.price > 0 && user && user->HardCurrency < answer.price;
    // With a price of 30 and a balance of 20 the offer opens, and its callback repeats the whole
    // check on a copy of the answer. A completed chapter makes no offer.
    if (isTooDear && !Player()->IsChapterCompleted())
        OfferCurrency(answer.price, CurrencyType::HARD, Engine::Owned(this, [=, this] { Pick(answer); }));
    else
        Pass(answer);
}

void ChoicesBubbleView::Pass(const Answer& answer)
{
    storyView->ProcessChoice(answer.choice, answer.price, answer.text);
}

void DirectionsBubbleView::Fill(const StoryViewState& state)
{
    // Each button gets the whole list and finds its own answer in it.
    for (DirectionView* direction : Engine::FindInChildren<DirectionView>(this))
        direction->Init(state.choices, Picker());
}

void DirectionsBubbleView::Pass(const Answer& answer)
{
    storyView->ProcessChoice(answer.choice, answer.price, "");
}

void InventoryBubbleView::Pass(const Answer& answer)
{
    storyView->ProcessInventory(answer.choice, answer.price);
}

void InputBubbleView::Fill(const StoryViewState& state)
{
    txtLabel = state.inputLabel;
    emit labelChanged();
    inputField->setProperty("text", state.inputDefaultValue);
}

void InputBubbleView::OnOkClickEvent()
{
    if (isEnabled())
        Engine::Guarded([this] { storyView->ProcessInput(inputField->property("text").toString()); });
}

} // namespace Quillory::Story
