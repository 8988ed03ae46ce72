/*
 * Offers a list to choose from, whose rows and callbacks are replaced by each Display. The rows
 * share one toggle group, and the confirming handler learns from it which row was chosen. The
 * layout has to supply the container and the row component.
 */
#pragma once

#include "platform/engine/Single.h"
#include "platform/engine/Sprite.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/Toggle.h"

#include <QQmlComponent>

namespace Quillory::Screens::SelectionPopup {

/// A modal single-choice list. A tap on a row confirms it at once.
class SelectionPopupScreen : public Quillory::UI::CustomCanvasSceneObject,
                             public Engine::Single<SelectionPopupScreen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleTxt MEMBER titleTxt NOTIFY titleChanged)
    Q_PROPERTY(QQuickItem* contentParent MEMBER contentParent REQUIRED)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER itemPrefab REQUIRED)

public:
    // One entry: the callback gets ID back, the row shows title, and an icon that is not valid
    // leaves the row's picture switched off.
    struct SelectionItem {
        QString ID;
        QString title;
        Engine::Sprite icon;
    };
    using Selected = std::function<void(const QString& id)>;

    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::ModalStyle; }
    bool DontAffectBars() const override { return true; }

    /// The back key closes the list without calling `onCancel`.
    void Display(const QString& title, const std::vector<SelectionItem>& itemsList, int selectedItem,
                 Selected onSelection, std::function<void()> onCancel = {});
    /// Each row's id is its index.
    void Display(const QString& title, const QStringList& itemsList, int selectedItem, Selected onSelection,
                 std::function<void()> onCancel = {});

    Q_INVOKABLE void OnOkClickEvent();
    Q_INVOKABLE void OnCancelClickEvent();

signals:
    void titleChanged();

private:
    QString titleTxt;
    QQuickItem* contentParent = nullptr;
    QQmlComponent* itemPrefab = nullptr;
    // Joined by each row in Init; OnOkClickEvent asks it for the active one.
    UI::ToggleGroup toggleGroup;
    // Like OnCancel, it may be empty and is then skipped.
    Selected OnItemSelected;
    std::function<void()> OnCancel;
};

} // namespace Quillory::Screens::SelectionPopup
