#pragma once

#include "platform/engine/Sprite.h"
#include "story/views/AbstractSubView.h"
#include "story/views/classic/StageCamera.h"

namespace Quillory::Story {

/// Puts the step's background on the stage, with a fade and a short zoom.
class BackgroundSubView : public Quillory::Story::AbstractSubView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* spRenderer MEMBER spRenderer REQUIRED)
    Q_PROPERTY(Quillory::Story::StageCamera* camera MEMBER camera REQUIRED)
    Q_PROPERTY(Engine::Sprite sprite MEMBER sprite NOTIFY pictureChanged)
    /// The size at which the picture covers the camera's view, in the world's units.
    Q_PROPERTY(QSizeF worldSize READ WorldSize NOTIFY pictureChanged)
    Q_PROPERTY(bool isBlack MEMBER isBlack NOTIFY tintChanged)

public:
    static constexpr double BACKGROUND_FADE_DURATION = 0.35;

    int SortOrder() const override { return 10; }
    void Init() override;
    Engine::Task Show(StoryStep state) override;
    Engine::Task Hide(StoryStep) override { return {}; }
    void OnStoryLeft() override;

signals:
    void pictureChanged();
    void tintChanged();

private:
    Engine::Task ChangePicture(QString address);
    QSizeF WorldSize() const;

    QQuickItem* spRenderer = nullptr;
    StageCamera* camera = nullptr;
    Engine::Sprite sprite;
    QString imageUrl;
    bool isBlack = false;
    Engine::Routine pictureFade, zoomOut;
};

} // namespace Quillory::Story
