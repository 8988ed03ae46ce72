#pragma once

#include "story/views/AbstractSubView.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Story {

/// The overlay of a plan that is a phone call. It keeps the caller of the call's first step.
class CallModeSubView : public Quillory::Story::AbstractSubView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* thumbnail MEMBER thumbnail CONSTANT)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY callerChanged)
    Q_PROPERTY(QString txtPhone MEMBER txtPhone NOTIFY callerChanged)

public:
    static constexpr double PHONE_FADE_DURATION = 0.35;

    int SortOrder() const override { return 15; }
    Engine::Task Show(StoryStep state) override;
    Engine::Task Hide(StoryStep state) override;
    void OnChapterStarted() override { Conceal(); }

signals:
    void callerChanged();

private:
    PictureSlot* const thumbnail = new PictureSlot(this);
    QString txtTitle, txtPhone;
};

} // namespace Quillory::Story
