/*
 * Stacks the messages by setting their y and keeps only those near the viewport as child items.
 * `messages` and `places` run in parallel, index for index. A new, removed or resized message
 * leads through StackFrom to OnResized, which follows the end or keeps the scroll position, and
 * both ways finish in AttachThoseInView.
 */
#include "story/views/chat/ChatHistory.h"

#include "platform/engine/Scene.h"

#include <algorithm>

namespace Quillory::Story {
namespace {

/// How far beyond the viewport a message is still part of the scene.
constexpr double VIEW_MARGIN = 300;
/// A scroll view comes to rest on whole units.
constexpr double END_TOLERANCE = 2;

double LowerEdge(const QQuickItem* item)
{
    return item->y() + item->height();
}

} // namespace

void ChatHistory::Append(QQuickItem* message, const StepPlace& place)
{
    const size_t index = messages.size();
    message->setWidth(width());
    messages.push_back(message);
    places.push_back(place);
    // The captured index stays right because messages are only ever removed from the tail, and
    // DropFrom disconnects those.
    connect(message, &QQuickItem::heightChanged, this, [this, index] { StackFrom(index); });
    StackFrom(index);
}

void ChatHistory::RemoveFrom(const StepPlace& place)
{
    const auto latest = std::ranges::find(places.rbegin(), places.rend(), place);
    // Turns the reverse iterator into an index: with five messages and the match at index 3, rend
    // - latest is 4, and one less is 3.
    if (latest != places.rend()) DropFrom(places.rend() - latest - 1);
}

void ChatHistory::Clear()
{
    // Set before the drop, so that the restacking it causes scrolls to the end.
    isAtEnd = true;
    DropFrom(0);
}

void ChatHistory::DropFrom(size_t first)
{
    for (size_t i = first; i < messages.size(); ++i) {
        messages[i]->disconnect(this);
        messages[i]->setParentItem(nullptr);
        Engine::Destroy(messages[i]);
    }
    messages.resize(first);
    places.resize(first);
    StackFrom(first);
}

void ChatHistory::ScrollToEnd()
{
    messagesScroll->setProperty("contentY", EndPosition());
    OnScrolled();
}

void ChatHistory::OnScrolled()
{
    // With a content height of 1000 and a viewport of 600 the end is 400, and from 398 on the view
    // counts as being there.
    isAtEnd = ScrollPosition() >= EndPosition() - END_TOLERANCE;
    AttachThoseInView();
}

void ChatHistory::OnResized()
{
    isAtEnd ? ScrollToEnd() : OnScrolled();
}

void ChatHistory::StackFrom(size_t first)
{
    for (size_t i = first; i < messages.size(); ++i)
        messages[i]->setY((i == 0 ? 0 : LowerEdge(messages[i - 1])) + spacing);
    setImplicitHeight(messages.empty() ? 0 : LowerEdge(messages.back()) + spacing);
    OnResized();
}

void ChatHistory::AttachThoseInView()
{
    const double top = ScrollPosition() - VIEW_MARGIN;
    const double bottom = ScrollPosition() + messagesScroll->height() + VIEW_MARGIN;

    for (QQuickItem* message : childItems())
        if (LowerEdge(message) < top || message->y() > bottom) message->setParentItem(nullptr);

    // A binary search is possible because stacking leaves the lower edges in ascending order.
    auto next = std::ranges::lower_bound(messages, top, {}, LowerEdge);
    for (; next != messages.end() && (*next)->y() <= bottom; ++next) (*next)->setParentItem(this);
}

double ChatHistory::ScrollPosition() const
{
    return messagesScroll->property("contentY").toDouble();
}

double ChatHistory::EndPosition() const
{
    return std::max(0.0, implicitHeight() - messagesScroll->height());
}

} // namespace Quillory::Story
