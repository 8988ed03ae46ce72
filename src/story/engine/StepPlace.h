#pragma once

namespace Quillory::Story {

/// Where a step stands in its story. A chapter that is opened again goes on from the place where it was left.
struct StepPlace {
    int chapterId = 0;
    int sequence = 0;
    int plan = 0;
    int dialog = 0;

    bool operator==(const StepPlace&) const = default;
};

} // namespace Quillory::Story
