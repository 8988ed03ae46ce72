#pragma once

#include "core/model/AppData.h"

#include <memory>

namespace Quillory::UI {

/// Runs the actions that the server attaches to buttons and tiles.
///
/// A copy is the same interpreter. That is how one outlives its user while it waits for a rewarded video.
class DynamicButtonActions {
public:
    /// Runs the list on a fresh interpreter.
    static void RunActions(std::vector<Base::Action> actions);

    /// Runs each action in turn, at once. One that fails is logged and does not hold back the rest. The list
    /// is a copy because an action may close whatever it came from.
    void ProcessActions(std::vector<Base::Action> actions) const;
    void ProcessAction(const Base::Action& action) const;

private:
    using FollowUps = std::vector<Base::OnCompletedAction>;

    void ShowRewardedVideo(const Base::Action& action) const;
    void RunFollowUps() const;

    std::shared_ptr<FollowUps> onCompletedActions = std::make_shared<FollowUps>();
};

enum class StoryStart { ReadOn, RestartChapter, RestartStory };

/// Opens the title screen of the chapter that the player has reached in that story.
void LaunchStory(const AppData::ScreenWidgetItem& story, StoryStart start = StoryStart::ReadOn);

} // namespace Quillory::UI
