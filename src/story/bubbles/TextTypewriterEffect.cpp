/*
 * Types a text with a coroutine that raises the typed length by one and then waits an interval;
 * replacing, skipping or stopping ends that coroutine first.
 */
#include "story/bubbles/TextTypewriterEffect.h"

#include "core/Config.h"

namespace TypeWriter {

void TextTypewriterEffect::OnCreated()
{
    speed = Quillory::Api::Config::GetFloat("gamePlay-typingSpeed");
}

void TextTypewriterEffect::Init()
{
    Replace({});
}

void TextTypewriterEffect::TypeText(const QString& str)
{
    Replace(str);
    // The speed is a time for the whole text: 2 seconds over 40 characters gives 0.05 each. An
    // empty text gets 0 instead of a division by zero.
    interval = str.isEmpty() ? 0 : speed / double(str.size());
    if (IsActiveInHierarchy()) typing = SetText();
}

void TextTypewriterEffect::Skip()
{
    typing.Stop();
    Reveal(int(t2.size()));
    PrintCompleted.Raise();
}

void TextTypewriterEffect::Stop()
{
    typing.Stop();
    typedLength.reset();
}

void TextTypewriterEffect::Replace(const QString& text)
{
    Stop();
    shownLength = 0;
    t2 = text;
    emit wholeTextChanged();
    emit shownLengthChanged();
}

void TextTypewriterEffect::Reveal(int length)
{
    typedLength = length;
    // If the third of 5 units is a high surrogate, 2 are shown until the next step completes the
    // pair.
    const bool splitsPair = length > 0 && length < t2.size() && t2[length - 1].isHighSurrogate();
    shownLength = length - splitsPair;
    emit shownLengthChanged();
}

Engine::Task TextTypewriterEffect::SetText()
{
    for (int length = 1; length <= t2.size(); ++length) {
        Reveal(length);
        co_await Engine::Wait(interval);
    }
    PrintCompleted.Raise();
}

} // namespace TypeWriter
