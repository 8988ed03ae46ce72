#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace TypeWriter {

/// Reveals a text one character at a time. TypewriterText.qml draws it.
class TextTypewriterEffect : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString wholeText MEMBER t2 NOTIFY wholeTextChanged)
    /// How much of the whole text is shown. It never ends in the middle of a surrogate pair.
    Q_PROPERTY(int shownLength MEMBER shownLength NOTIFY shownLengthChanged)

public:
    /// A text has been typed to its end, or skipped.
    Engine::Event<> PrintCompleted;

    void Init();
    void TypeText(const QString& str);
    void Skip();
    /// Also true for a text that never began, an empty one included, until it is skipped.
    bool IsTyping() const { return typedLength != t2.size(); }
    double GetTimeToPrint() const { return interval * double(t2.size()); }

signals:
    void wholeTextChanged();
    void shownLengthChanged();

protected:
    void OnCreated() override;
    void OnDeactivated() override { Stop(); }

private:
    void Stop();
    void Replace(const QString& text);
    void Reveal(int length);
    Engine::Task SetText();

    QString t2;
    /// None before the first character.
    std::optional<int> typedLength;
    int shownLength = 0;
    /// Seconds for a whole text, and for each of its characters.
    double speed = 0;
    double interval = 0;
    Engine::Routine typing;
};

} // namespace TypeWriter

namespace Quillory::Story {
using TypeWriter::TextTypewriterEffect;
}
