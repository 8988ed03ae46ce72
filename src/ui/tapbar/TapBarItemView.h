#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Behaviour.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::UI::TapBar {

/// A colour from the server, or the two-colour gradient that takes its place.
struct Tint {
    Q_GADGET
    QML_VALUE_TYPE(tapBarTint)
    Q_PROPERTY(QColor start MEMBER start)
    Q_PROPERTY(QColor end MEMBER end)
    Q_PROPERTY(bool isVertical MEMBER isVertical)

public:
    QColor start = Qt::gray;
    QColor end = Qt::gray;
    bool isVertical = false;

    static Tint Plain(const QString& color);
    /// A gradient that is absent, or has the same colour at both ends, changes nothing.
    Tint& SetGradient(const std::optional<AppData::TapBarGradient>& gradient);
    bool operator==(const Tint&) const = default;
};

/// An icon is an address, or else the name of a packaged picture under "Icons/".
inline bool IsRemoteIcon(const QString& image)
{
    return image.contains("http");
}

/// One tab of the tab bar.
class TapBarItemView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* icon MEMBER icon CONSTANT)
    Q_PROPERTY(Quillory::UI::TapBar::Tint iconGradient MEMBER iconGradient NOTIFY selectionChanged)
    Q_PROPERTY(bool isSelected MEMBER isSelected NOTIFY selectionChanged)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY itemChanged)
    Q_PROPERTY(bool badgeObject MEMBER badgeObject NOTIFY itemChanged)
    Q_PROPERTY(QColor badgeImage MEMBER badgeImage NOTIFY itemChanged)
    Q_PROPERTY(QString txtBadge MEMBER txtBadge NOTIFY itemChanged)
    Q_PROPERTY(QColor txtBadgeColor MEMBER txtBadgeColor NOTIFY itemChanged)

public:
    void Init(const AppData::TapBarItem& item);
    void EnableDisableSelected(bool isSelected);
    /// The name of the page that it opens.
    QString Target() const { return item.actions.empty() ? QString() : item.actions.front().target; }
    Q_INVOKABLE void OnClickEvent();

signals:
    void itemChanged();
    void selectionChanged();

private:
    void InitBadge(const AppData::TapBarBadge& badgeUI);
    void LoadIcon(const AppData::TapBarIconUI& state);

    AppData::TapBarItem item;
    PictureSlot* const icon = new PictureSlot(this);
    Tint iconGradient;
    bool isSelected = false;
    QString txtTitle, txtBadge;
    bool badgeObject = false;
    QColor badgeImage, txtBadgeColor;
};

} // namespace Quillory::UI::TapBar
