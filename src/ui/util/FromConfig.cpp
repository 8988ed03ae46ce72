/*
 * Writes a configured colour or font size into the matching property of the parent item when the
 * behaviour starts.
 */
#include "ui/util/FromConfig.h"

#include "core/Config.h"

#include <QQmlProperty>

namespace Quillory::UI {

void ColorFromConfig::OnStarted()
{
    QQmlProperty::write(parentItem(), "color", Api::Config::GetColor(key));
}

void FontSizeFromConfig::OnStarted()
{
    const int size = Api::Config::GetInt(key);
    if (size > 0) QQmlProperty::write(parentItem(), "font.pixelSize", size);
}

} // namespace Quillory::UI
