#pragma once

#include "story/engine/StoryPlayer.h"

namespace Quillory::Story {

/// Plays a chapter from a file, without the title screen.
class Example : public QObject {
public:
    explicit Example(StoryPlayer* player) : player(player) {}

    Engine::Task Start(QString chapterPath);

private:
    void SignIn();

    StoryPlayer* player;
};

} // namespace Quillory::Story
