/*
 * Builds a dialog from a QML layout and ends it through Answer, which the countdown, the back key
 * and the layout itself can reach. Answer queues the report before it destroys the dialog.
 */
#include "integrations/standins/StandInDialog.h"

#include "platform/engine/Scene.h"
#include "platform/services/Suite.h"
#include "ui/util/SceneUtils.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Quillory::ThirdParty::StandIns {

StandInDialog* StandInDialog::Open(const QString& layout, const TextKeys& keys, Answered answered)
{
    Engine::Scene* scene = Engine::Scene::Instance();
    auto* dialog =
        Utils::Instantiate<StandInDialog>(scene->Template("Quillory/Integrations/" + layout), nullptr);
    dialog->titleKey = keys.title;
    dialog->textKey = keys.text;
    dialog->acceptKey = keys.accept;
    dialog->answered = std::move(answered);
    emit dialog->changed();
    // The filter installed last hears a key first: before the scene, and before any dialog beneath.
    scene->Window()->installEventFilter(dialog);
    return dialog;
}

Engine::Task StandInDialog::CountDown(int seconds)
{
    // With 3 the layout shows 3, 2 and 1 for a second each; 0 or less accepts at once.
    for (secondsLeft = seconds; secondsLeft > 0; --secondsLeft) {
        emit changed();
        co_await Engine::Wait(1);
    }
    Answer(true);
}

void StandInDialog::Answer(bool isAccepted)
{
    if (!IsActive()) return;
    // The lambda holds its own copy of `answered`, as the dialog is closed by the time it runs.
    Services::ReportLater([report = answered, isAccepted] { report(isAccepted); });
    Engine::Destroy(this);
}

bool StandInDialog::eventFilter(QObject*, QEvent* event)
{
    if (!IsActive() || event->type() != QEvent::KeyPress) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const bool isBack = press->key() == Qt::Key_Escape || press->key() == Qt::Key_Back;
    // The repeats of a key held down are swallowed too, but do not dismiss the dialog.
    if (isBack && !press->isAutoRepeat()) Answer(false);
    return true;
}

} // namespace Quillory::ThirdParty::StandIns
