#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Single.h"

namespace Quillory::Helpers {

/// The scene's place for a loading caption. It hides itself.
class LoaderLabel : public Engine::Behaviour, public Engine::Single<LoaderLabel> {
    Q_OBJECT
    QML_ELEMENT

public:
    void EnableDisableObject(bool value) { SetActive(value); }

protected:
    void OnCreated() override { EnableDisableObject(false); }
};

/// The scene's place for technical messages. It hides itself, and shows players none of them.
class InfoPanel : public Engine::Behaviour, public Engine::Single<InfoPanel, Engine::Keep::Last> {
    Q_OBJECT
    QML_ELEMENT

public:
    void EnableDisableObject(bool value) { SetActive(value); }
    void ShowException(const std::exception& /*e*/, const QString& /*apiUrl*/) {}

protected:
    void OnCreated() override { EnableDisableObject(false); }
};

} // namespace Quillory::Helpers
