#pragma once

#include "core/model/Envelope.h"
#include "platform/engine/Single.h"

#include <functional>

namespace Quillory {

/// Everything that a lower layer asks of a higher one. app/GameShell implements it.
class Shell : public Engine::Single<Shell> {
public:
    /// Pushes the splash screen, which signs in.
    virtual void ShowSplash() = 0;
    virtual void ReplaceAllWithSplash() = 0;
    virtual void ReplaceAllWithHome() = 0;
    virtual bool IsSplashOnTop() const = 0;
    virtual bool IsHomeOnTop() const = 0;
    /// From the opening of the splash screen until just before OnGameLoadedCompletely is raised.
    virtual bool AreFirstPagesPending() const = 0;

    virtual void ShowNetworkError() = 0;
    virtual void HideLoading() = 0;
    /// `answered` may be empty; it gets true for Yes.
    virtual void AskYesNo(const QString& title, const QString& message, std::function<void(bool)> answered,
                          bool showNo = true) = 0;
    virtual QString Localize(const QString& key) const = 0;

    virtual void QueueCallbacks(const std::vector<Base::Callback>& callbacks) = 0;
    virtual void DispatchCallback(const Base::Callback& callback) = 0;
    /// Sends the progress file that an earlier run left on the device.
    virtual void PushDeviceSave() = 0;

    virtual qint64 CachedFileSize(const QString& key) const = 0;
    virtual void DeleteCachedFile(const QString& key) = 0;
};

} // namespace Quillory
