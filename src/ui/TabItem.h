#pragma once

#include "platform/engine/Event.h"
#include "ui/Toggle.h"

#include <QQmlComponent>

namespace Quillory::UI {

/// One tab of a TabRow.
class TabItem : public Quillory::UI::Toggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryText MEMBER categoryText NOTIFY categoryChanged)

public:
    /// Switches the tab on without telling its row.
    void SetSelected() { SetOn(true); }
    void Init(const QString& category, int index);
    Q_INVOKABLE void OnClickEvent();

signals:
    void categoryChanged();

private:
    QString categoryText;
    int index = 0;
};

/// A row of tabs. Each row has its own event, so a page hears only its own tabs.
class TabRow : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* tabPrefab MEMBER tabPrefab REQUIRED)

public:
    /// The player has switched to the tab of that index.
    Engine::Event<int> OnTabChanged;

    /// Replaces the tabs; that of index `selected` is on.
    void Fill(const QStringList& categories, int selected);

private:
    QQuickItem* container = nullptr;
    QQmlComponent* tabPrefab = nullptr;
    ToggleGroup group;
};

} // namespace Quillory::UI
