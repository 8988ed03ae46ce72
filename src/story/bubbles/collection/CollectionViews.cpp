/*
 * Shows a collection picture and lets the player unlock it, with at most one unlock under way in a
 * view.
 */
#include "story/bubbles/collection/CollectionViews.h"

#include "story/engine/StoryPlayer.h"

namespace Quillory::Story {

Engine::Task AbstractPictureView::ShowPicture(const StoryStep& state)
{
    // Drops an unlock begun for the previous picture, whose reply would otherwise replace the new
    // one.
    unlocking.reset();
    token = state->collectionToken;
    gameId = Player()->GetGameId();
    chapterId = Player()->GetChapterId();
    SetPicture(state->collectionFile, state->collectionPrice);
    return Appear();
}

void AbstractPictureView::ClearPicture()
{
    unlocking.reset();
    image->SetSprite({});
}

void AbstractPictureView::SetPicture(const QString& file, int newPrice)
{
    price = newPrice;
    emit priceChanged();
    image->Fetch(file);
}

void AbstractPictureView::OnUnlockClickEvent()
{
    if (!IsLocked() || unlocking) return;
    // Created before the request, so that a second click is refused from here on.
    unlocking = std::make_unique<QObject>();
    const auto unlock = [this] {
        // The price of 0 makes IsLocked false.
        Player()->UnlockMedia(
            unlocking.get(), token, price, gameId, chapterId,
            [this](const QString& file) { SetPicture(file, 0); }, [this] { unlocking.reset(); });
    };
    if (!Engine::Guarded(unlock)) unlocking.reset();
}

} // namespace Quillory::Story
