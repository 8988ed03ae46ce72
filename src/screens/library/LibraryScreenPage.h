/*
 * Declares the library page and the view of a single story in it. The page holds the tab row, the
 * list and the prefab that QML hands in, and creates a view for each story of the chosen category.
 * It keeps no stories itself, while a view holds what it needs to show its story and answer a tap.
 */
#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Single.h"
#include "screens/BalancePage.h"
#include "ui/TabItem.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::Library {

/// One story of the library's list.
class LibraryCategoryItemView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* image MEMBER image CONSTANT)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY storyChanged)
    Q_PROPERTY(QString txtSummary MEMBER txtSummary NOTIFY storyChanged)

public:
    void Init(const AppData::ScreenWidgetItem& widget);
    Q_INVOKABLE void OnClickEvent();

signals:
    void storyChanged();

private:
    PictureSlot* const image = new PictureSlot(this);
    QString txtTitle, txtSummary;
    // Filled by Init(), so a tap before that has no actions to run.
    std::vector<Base::Action> actionsList;
};

/// The library: a tab for each category of stories, the player's id, and the way to the settings.
class LibraryScreenPage : public Quillory::Screens::BalancePage, public Engine::Single<LibraryScreenPage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtUserID MEMBER txtUserID NOTIFY userChanged)
    Q_PROPERTY(Quillory::UI::TabRow* tabsContainer MEMBER tabsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* itemsContainer MEMBER itemsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER itemPrefab REQUIRED)

public:
    int Index() const override { return 3; }
    void OnScreenInit(const QStringList& parameters) override;

    // Replaces the whole list rather than adding to it.
    void PopuplateData(int index);
    Q_INVOKABLE void OnSettingsClickeEvent();

signals:
    void userChanged();

private:
    void OnCreated() override;
    void Build() override;

    QString txtUserID;
    // This and the two pointers below are required QML properties, and the page uses them without
    // a null check.
    UI::TabRow* tabsContainer = nullptr;
    QQuickItem* itemsContainer = nullptr;
    QQmlComponent* itemPrefab = nullptr;
};

} // namespace Quillory::Screens::Library
