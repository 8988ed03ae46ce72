/*
 * Declares a bar that later steps leave alone, because Show returns early while it is active and
 * Hide does nothing.
 */
#pragma once

#include "story/views/AbstractSubView.h"
#include "story/views/chat/PopupMenuView.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Story {

/// Names the chat's partner: the one of the first step since the chat was emptied.
class ChatTopBarView : public Quillory::Story::AbstractSubView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtNPCName MEMBER txtNPCName NOTIFY partnerChanged)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgThumbnail MEMBER imgThumbnail CONSTANT)
    Q_PROPERTY(Quillory::Story::PopupMenuView* menuView MEMBER menuView REQUIRED)

public:
    void Init() override;
    Engine::Task Show(StoryStep state) override;
    Engine::Task Hide(StoryStep) override { return {}; }
    // The menu is closed here because it would otherwise still be open when a story is entered
    // again.
    void OnStoryLeft() override { menuView->SetActive(false); }

    Q_INVOKABLE void OnBackClickEvent();
    Q_INVOKABLE void OnSettingsClickEvent();

signals:
    void partnerChanged();

private:
    QString txtNPCName;
    // Created once with the bar, which lets the property be CONSTANT; only the picture in it
    // changes.
    PictureSlot* imgThumbnail = new PictureSlot(this);
    PopupMenuView* menuView = nullptr;
};

} // namespace Quillory::Story
