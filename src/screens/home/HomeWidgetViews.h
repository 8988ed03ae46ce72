#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Behaviour.h"
#include "ui/assets/PictureSlot.h"

#include <QQmlComponent>

namespace Quillory::Screens::Home {

/// One section of the home page: its title and its tiles.
class HomeWidgetContainerView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY titleChanged)
    Q_PROPERTY(QQmlComponent* itemPrefab MEMBER itemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER container REQUIRED)

public:
    void Init(const AppData::ScreenWidget& category);

signals:
    void titleChanged();

private:
    QString txtTitle;
    QQmlComponent* itemPrefab = nullptr;
    QQuickItem* container = nullptr;
};

/// The address of the picture that a tile of the item shows in a section of that type.
QString TilePicture(const QString& sectionType, const AppData::ScreenWidgetItem& item);

/// The base of the tiles. A tap runs the item's actions. The section's type decides which of the item's
/// pictures a tile shows, and the kind's layout which of its texts.
class HomeWidgetBaseView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tile is of one of the seven kinds")
    Q_PROPERTY(Quillory::Helpers::PictureSlot* coverImage MEMBER coverImage CONSTANT)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY itemChanged)
    Q_PROPERTY(QString txtCategory MEMBER txtCategory NOTIFY itemChanged)
    Q_PROPERTY(QString txtSummary MEMBER txtSummary NOTIFY itemChanged)
    Q_PROPERTY(QString txtViews MEMBER txtViews NOTIFY itemChanged)

public:
    using Item = AppData::ScreenWidgetItem;

    virtual void Initialize(const Item& widget, const QString& picture);
    Q_INVOKABLE void OnClickEvent();

signals:
    void itemChanged();

private:
    std::vector<Base::Action> actionsList;
    PictureSlot* const coverImage = new PictureSlot(this);
    QString txtTitle, txtCategory, txtSummary, txtViews;
};

class CarouselWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
};

class CategoryWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
};

class PanelWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
};

class CardWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
};

class ThumbWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
};

class CoverWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
};

class RankWidgetView : public Quillory::Screens::Home::HomeWidgetBaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtRank MEMBER txtRank NOTIFY rankChanged)

public:
    void Initialize(const Item& widget, const QString& picture) override;

signals:
    void rankChanged();

private:
    QString txtRank;
};

} // namespace Quillory::Screens::Home
