/*
 * Leads the player through a step's categories, previewing each item on top of the earlier picks.
 * A confirmation unlocks the item if it costs something, records it and shows the next category;
 * after the last one the picks go to the server and the merged picture to the story view. The
 * number of recorded picks drives all this, as it selects the current category and tells when the
 * outfit is complete. Requests, offers and the delayed hand-over hang on the visit object, so
 * resetting it drops them.
 */
#include "story/bubbles/wear/WearBubbleView.h"

#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "store/OfferCurrency.h"
#include "story/engine/StoryPlayer.h"
#include "story/views/AbstractStoryView.h"
#include "ui/assets/TextureMerger.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Story {
namespace {

using namespace Engine;

constexpr int STATUS_OK = 200;
/// The store offers its smallest pack here, whatever the item costs.
constexpr int OFFERED_AMOUNT = 1;

CurrencyType CurrencyOf(const StoryViewState::ChoiceWearItem& item)
{
    return item.currencyType == "hard" ? CurrencyType::HARD : CurrencyType::SOFT;
}

} // namespace

Task WearBubbleView::Show(StoryStep state)
{
    if (!Shows(state)) return {};

    // First, since only an active typewriter types.
    Task appearance = Appear();
    // A new visit also drops whatever the previous step still waited for.
    visit = std::make_unique<QObject>();
    wearChoices = state->wearChoices;
    // ShowChoiceItem reads the first item unchecked, so a category without items must not remain.
    // It would also keep the outfit from ever being complete.
    std::erase_if(wearChoices, [](const auto& category) { return category.choices.empty(); });
    selectedIds.clear();
    selectedUrls.clear();

    wearChoices.empty() ? PassOver() : ShowChoice();
    return appearance;
}

void WearBubbleView::OnHidden()
{
    visit.reset();
    storyView->SetCurrentTypeWriter(nullptr);
    image->SetSprite({});
}

void WearBubbleView::PassOver()
{
    // The picker stays, with the avatar as it is, only if the story cannot move on yet.
    typeWriterEffect->TypeText({});
    image->SetSprite(Player()->GetAvatarImage());
    txtCount.clear();
    costObj = false;
    SetConfirming(true);
    // Delayed by 0 rather than called directly, so that Show can return its appearance before the
    // story moves on.
    Clock::After(visit.get(), 0, [this] { HandOver(); });
}

void WearBubbleView::ShowChoice()
{
    storyView->SetCurrentTypeWriter(typeWriterEffect);
    typeWriterEffect->TypeText(Category().title);
    currentIndex = 0;
    // Set directly, since ShowChoiceItem emits the one change signal for all these fields.
    isConfirming = false;
    ShowChoiceItem();
}

void WearBubbleView::ShowChoiceItem()
{
    const Item& item = Category().choices[currentIndex];
    const auto count = std::ssize(Category().choices);
    image->SetSprite(GetMergedSprite(item.image));
    // The same in every language.
    txtCount = QString("Choice (%1/%2)").arg(currentIndex + 1).arg(count);
    costObj = item.cost > 0;
    txtCost = QString::number(item.cost);
    isCostHard = CurrencyOf(item) == CurrencyType::HARD;
    emit changed();
}

Sprite WearBubbleView::GetMergedSprite(const QString& url) const
{
    return Sprite(Helpers::TextureMerger::MergeCached(selectedUrls + QStringList{url}));
}

bool WearBubbleView::HasItem(int offset) const
{
    const int index = currentIndex + offset;
    // Completeness is tested first, because Category() would then index past the end. With 3 items
    // and index 2, an offset of 1 gives 3 and is refused, while -1 gives 1.
    return !IsOutfitComplete() && index >= 0 && index < std::ssize(Category().choices);
}

void WearBubbleView::Browse(int offset)
{
    if (isConfirming || !HasItem(offset)) return;
    currentIndex += offset;
    Guarded([this] { ShowChoiceItem(); });
}

void WearBubbleView::OnConfirmClickEvent()
{
    // There is no visit once the bubble is hidden or the story is left.
    if (isConfirming || !visit) return;
    PlayClickSound();
    SetConfirming(true);
    // If Confirm fails, the button is released at once; otherwise it stays blocked until a
    // callback or the next category releases it.
    if (!Guarded([this] { Confirm(); })) SetConfirming(false);
}

void WearBubbleView::Confirm()
{
    // A step with nothing to wear gets here after the hand-over begun by PassOver was refused, and
    // tries it again.
    if (wearChoices.empty()) return HandOver();
    // Every pick is recorded and paid for already; it is what followed that did not go through.
    if (IsOutfitComplete()) return StorePicks();

    const Item& item = Category().choices[currentIndex];
    // A free item needs no unlock. At a cost of 50, a balance of 50 unlocks it, while 49 opens the
    // store, whose first callback runs Confirm again and so checks the new balance.
    if (item.cost <= 0)
        SaveCurrentSelectedAndMoveForward();
    else if (Store::Balance(CurrencyOf(item)) >= item.cost)
        Unlock(item);
    else
        OfferCurrency(OFFERED_AMOUNT, CurrencyOf(item), Owned(visit.get(), [this] { Confirm(); }), {},
                      Owned(visit.get(), [this] { SetConfirming(false); }));
}

void WearBubbleView::Unlock(const Item& item)
{
    Put(RestApi::PutAPI_UnlockWearItem(Player()->GetGameId(), Player()->GetChapterId()),
        {{"item_id", item.id}}, [this](int status) {
            // On any other status nothing is recorded, and the player can confirm or browse again.
            status == STATUS_OK ? SaveCurrentSelectedAndMoveForward() : SetConfirming(false);
        });
}

void WearBubbleView::SaveCurrentSelectedAndMoveForward()
{
    // Taken before the pick is recorded, since each recorded id moves Category() on. With 3
    // categories, the second pick shows the third, and the third pick stores the outfit.
    const Item& item = Category().choices[currentIndex];
    selectedIds.push_back(item.id);
    selectedUrls.append(item.image);
    if (!IsOutfitComplete()) return ShowChoice();

    costObj = false;
    emit changed();
    StorePicks();
}

void WearBubbleView::StorePicks()
{
    // The story moves on whatever the reply's status. After a missing reply, the next confirmation
    // sends the same full list.
    Put(RestApi::PutAPI_SaveWearedItems(), {{"items_id", selectedIds}}, [this](int) { HandOver(); });
}

void WearBubbleView::HandOver()
{
    // A copy: the step that follows clears the preview.
    const Sprite finalAvatar = image->GetSprite();
    // A refused hand-over releases the button for another try.
    if (!storyView->ProcessWear(finalAvatar)) SetConfirming(false);
}

void WearBubbleView::Put(const QString& address, const Json::Value& body, std::function<void(int)> onReply)
{
    ClientServerManager::SendServerCall<QString>(
        visit.get(),
        {.Uri = address, .Method = "PUT", .Headers = BearerHeaders(), .BodyString = Json::Indented(body)},
        [onReply = std::move(onReply)](const QString&, int status) { onReply(status); },
        [this](CallOutcome outcome) {
            // After a delivered reply, onReply decides whether the confirmation ends.
            if (outcome != CallOutcome::Delivered) SetConfirming(false);
        });
}

void WearBubbleView::SetConfirming(bool value)
{
    isConfirming = value;
    emit changed();
}

} // namespace Quillory::Story
