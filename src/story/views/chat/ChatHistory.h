#pragma once

#include "story/engine/StepPlace.h"

#include <QQuickItem>

#include <vector>

namespace Quillory::Story {

/// The messages of a chat, one below the other, as the content of a scroll view.
///
/// Qt walks all of an item's children, hidden or not, for every new child and every click. So only the
/// messages near the viewport are child items; the others wait outside the scene, and a step costs the same
/// however long the chat is. A message must therefore not bind to its `parent`.
class ChatHistory : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The Flickable whose content this is.
    Q_PROPERTY(QQuickItem* messagesScroll MEMBER messagesScroll REQUIRED)
    Q_PROPERTY(double spacing MEMBER spacing)

public:
    /// Takes a message that this item owns as the last one, and gives it the full width. `place` is that of
    /// the step that brought it.
    void Append(QQuickItem* message, const StepPlace& place);
    /// Lets go of the latest message that the step at `place` brought, and of every message after it.
    void RemoveFrom(const StepPlace& place);
    void Clear();
    int Count() const { return int(messages.size()); }

    void ScrollToEnd();

    Q_INVOKABLE void OnScrolled();
    /// Keeps the last message in view, unless the player has scrolled away from it.
    Q_INVOKABLE void OnResized();

private:
    void DropFrom(size_t first);
    void StackFrom(size_t first);
    void AttachThoseInView();
    double ScrollPosition() const;
    double EndPosition() const;

    QQuickItem* messagesScroll = nullptr;
    double spacing = 0;
    std::vector<QQuickItem*> messages;
    /// Of each message.
    std::vector<StepPlace> places;
    bool isAtEnd = true;
};

} // namespace Quillory::Story
