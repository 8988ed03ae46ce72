/*
 * Changes the stage picture by fading the old one out, loading the new one and fading that in,
 * after which the camera pulls back to rest. Show starts this only for a new, non-empty address
 * outside a black plan. The tweens have routines of their own, apart from the awaited task, so
 * OnStoryLeft stops them itself.
 */
#include "story/views/classic/BackgroundSubView.h"

#include "platform/engine/Tween.h"
#include "ui/assets/AssetCache.h"

#include <cmath>

namespace Quillory::Story {

using namespace Engine;

void BackgroundSubView::Init()
{
    SetActive(false);
    connect(camera, &QQuickItem::heightChanged, this, &BackgroundSubView::pictureChanged);
}

Task BackgroundSubView::Show(StoryStep state)
{
    isBlack = state->mode == StoryViewState::PlanMode::Black;
    emit tintChanged();
    const QString& address = state->background.image;
    return isBlack || address.isEmpty() || address == imageUrl ? Task() : ChangePicture(address);
}

// The story may be closed in the middle of a change.
void BackgroundSubView::OnStoryLeft()
{
    pictureFade.Stop();
    zoomOut.Stop();
    spRenderer->setOpacity(1);
    camera->SetOrthographicSize(StageCamera::REST_SIZE);
}

Task BackgroundSubView::ChangePicture(QString address)
{
    pictureFade = Tween::Fade(spRenderer, 0, BACKGROUND_FADE_DURATION);
    co_await Wait(BACKGROUND_FADE_DURATION);

    sprite = Helpers::AssetCache::Instance()->LoadSprite(address);
    // Set only once the picture is loaded, so a change cut short during the fade-out does not
    // count as done.
    imageUrl = address;
    emit pictureChanged();
    pictureFade = Tween::Fade(spRenderer, 1, BACKGROUND_FADE_DURATION);

    // Always from the size at rest, or a change during the zoom before would leave the camera closer for
    // good.
    const auto pullBack = [this](double progress) {
        constexpr double ZOOMED_SIZE = StageCamera::REST_SIZE / 1.25;
        camera->SetOrthographicSize(std::lerp(ZOOMED_SIZE, StageCamera::REST_SIZE, progress));
    };
    zoomOut.Stop();
    // Jumps to 0.8 of the rest size and stays there during the fade-in; the tween starts
    // afterwards.
    pullBack(0);
    co_await Wait(BACKGROUND_FADE_DURATION);
    zoomOut = Tween::Run(this, BACKGROUND_FADE_DURATION, pullBack);
}

QSizeF BackgroundSubView::WorldSize() const
{
    constexpr double MIN_HEIGHT = 765;
    constexpr double MIN_WIDTH_PER_ASPECT = 900 * 1.1;
    if (!sprite || camera->height() <= 0) return {0, 0};
    const QSizeF texture = sprite.Texture().size();
    // The larger scale wins, so that both minimums are met. For a 1000 by 1000 picture and a
    // camera half as wide as high, 0.765 for the height beats 0.495 for the width.
    const double scale = std::max(MIN_HEIGHT / texture.height(), MIN_WIDTH_PER_ASPECT * camera->width() /
                                                                     camera->height() / texture.width());
    return texture * scale / Sprite::PIXELS_PER_UNIT;
}

} // namespace Quillory::Story
