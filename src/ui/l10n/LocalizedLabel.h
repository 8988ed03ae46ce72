#pragma once

#include "platform/engine/Behaviour.h"

namespace Quillory::Localization {

/// Keeps `text` filled from the dictionary: from a key, or from a template. A `text` that the layout begins
/// with "!!" is a template, in which each key stands between two "$$".
class LocalizedLabel : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localizedKey MEMBER localizedKey NOTIFY keyChanged)
    Q_PROPERTY(bool shouldCapitalize MEMBER shouldCapitalize NOTIFY keyChanged)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    void SetTextFromKey();

signals:
    void keyChanged();
    void textChanged();

protected:
    void OnCreated() override;
    void OnActivated() override { Refresh(); }

private:
    void Refresh();

    QString localizedKey;
    bool shouldCapitalize = true;
    QString text;
    std::optional<QString> stringParseText;
};

} // namespace Quillory::Localization
