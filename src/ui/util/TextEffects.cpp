/*
 * Changes text elements from outside, by upper-casing, shortening or graying them. ToUpper follows
 * the change signal of its parent's text, which its own write sets off again; the second pass
 * yields the same text, so the cycle ends there.
 */
#include "ui/util/TextEffects.h"

#include <QFontMetricsF>
#include <QQmlProperty>

namespace Quillory::Helpers {

void ToUpper::OnCreated()
{
    QQmlProperty(parentItem(), "text").connectNotifySignal(this, SLOT(Apply()));
}

void ToUpper::Apply()
{
    // Not QQmlProperty::write, which would remove the text's binding.
    if (IsActive()) parentItem()->setProperty("text", parentItem()->property("text").toString().toUpper());
}

void TextTruncExt::SetTextWithEllipsis(const QString& s)
{
    const QString ellipsis = "...";
    QQuickItem* element = parentItem();
    const QFontMetricsF metrics(element->property("font").value<QFont>());
    if (metrics.horizontalAdvance(s) < element->width()) {
        element->setProperty("text", s);
        return;
    }

    QString kept = s;
    // A character outside the basic plane takes two UTF-16 units, which have to go together, or
    // half a pair would be left.
    const auto removeLast = [&kept] { kept.chop(!kept.isEmpty() && kept.back().isLowSurrogate() ? 2 : 1); };
    removeLast();
    // Measuring comes before removing, which leaves one character's width to spare.
    for (bool isTooWide = true; isTooWide && !kept.isEmpty(); removeLast())
        isTooWide = metrics.horizontalAdvance(kept + ellipsis) > element->width();
    // If "abc..." is the first to fit, "ab..." is shown.
    element->setProperty("text", kept + ellipsis);
}

void Utils::EnableDisableGrayscale(bool value, QQuickItem* text, const QColor& color)
{
    text->setProperty("color", value ? QColor::fromRgbF(0.4F, 0.4F, 0.4F) : color);
}

void Utils::EnableDisableGrayscale(bool value, const QList<QQuickItem*>& texts, const QList<QColor>& colors)
{
    // A text beyond the end of the colour list gets white back.
    for (qsizetype i = 0; i < texts.size(); ++i)
        EnableDisableGrayscale(value, texts[i], colors.value(i, Qt::white));
}

} // namespace Quillory::Helpers
