/*
 * Binds an answer and a click action to a button; a direction button first finds its answer in a
 * list, and an inventory button also fetches a picture.
 */
#include "story/bubbles/answers/AnswerViews.h"

#include "platform/engine/Failure.h"

#include <algorithm>

namespace Quillory::Story {

void AnswerView::Init(const Answer& answer, ClickAction clickAction)
{
    this->answer = answer;
    this->clickAction = std::move(clickAction);
    emit answerChanged();
}

// On copies: the step that follows may set this very button up again.
void AnswerView::OnClickEvent()
{
    if (IsActive() && clickAction)
        Engine::Guarded([action = clickAction, picked = answer] { action(picked); });
}

void DirectionView::Init(const std::vector<Answer>& directionsArr, ClickAction clickAction)
{
    // Only the name is lowered: a button called "North" matches the value "north" but not "North".
    const auto direction = std::ranges::find(directionsArr, objectName().toLower(), &Answer::value);
    SetActive(direction != directionsArr.end());
    // A hidden button keeps its former answer, which OnClickEvent ignores.
    if (IsActive()) Init(*direction, std::move(clickAction));
}

void InventoryView::Init(const Answer& inventoryItem, ClickAction clickAction)
{
    AnswerView::Init(inventoryItem, std::move(clickAction));
    image->Fetch(inventoryItem.file);
}

} // namespace Quillory::Story
