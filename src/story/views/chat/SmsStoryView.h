#pragma once

#include "platform/engine/Failure.h"
#include "story/views/AbstractStoryView.h"

namespace Quillory::Story {

/// The view of the SMS mode. The story player never picks it: SMS chapters are played in the chat.
class SmsStoryView : public Quillory::Story::AbstractStoryView {
    Q_OBJECT
    QML_ELEMENT

public:
    StoryMode Mode() const override { return StoryMode::SMS; }
    void Init() override {}
    void UpdateSubViews(StoryStep) override {}

    bool ProcessTap() override { Refuse(); }
    bool ProcessInput(const QString&) override { Refuse(); }
    bool ProcessChoice(int, int, const QString&) override { Refuse(); }
    bool ProcessInventory(int, int) override { Refuse(); }
    bool ProcessWear(const Engine::Sprite&) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw Engine::NotImplemented("The SMS view takes no action"); }
};

} // namespace Quillory::Story
