#pragma once

#include "ui/Toggle.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::SelectionPopup {

/// One row of a single-choice list. It is named after its id.
class SelectionItemView : public Quillory::UI::Toggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY titleChanged)
    Q_PROPERTY(QColor toggleBG READ IndicatorColor NOTIFY isOnChanged)
    Q_PROPERTY(QColor titleColor READ TitleColor NOTIFY isOnChanged)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* imgIcon MEMBER imgIcon CONSTANT)

public:
    /// Runs after a tap has switched the row on.
    std::function<void()> onTapped;

    void Init(UI::ToggleGroup* group, const QString& id, const QString& languageName, bool isOn,
              const Engine::Sprite& icon = {});
    Q_INVOKABLE void OnClickEvent();

    QColor IndicatorColor() const;
    QColor TitleColor() const;

signals:
    void titleChanged();

private:
    QString txtTitle;
    PictureSlot* const imgIcon = new PictureSlot(this);
};

} // namespace Quillory::Screens::SelectionPopup
