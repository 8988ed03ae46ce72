/*
 * Implements the Shell interface, through which core code reaches the user interface without
 * including any screen header. Calls arrive through the base class and are forwarded to the
 * screen, panel or cache concerned. The one piece of state is the launch choice.
 */
#pragma once

#include "core/Shell.h"

namespace Quillory {

/// Answers the lower layers with the real screens.
class GameShell : public Shell {
public:
    explicit GameShell(bool startWithSplash) : startWithSplash(startWithSplash) {}

    void ShowSplash() override;
    void ReplaceAllWithSplash() override;
    void ReplaceAllWithHome() override;
    bool IsSplashOnTop() const override;
    bool IsHomeOnTop() const override;
    bool AreFirstPagesPending() const override;

    void ShowNetworkError() override;
    void HideLoading() override;
    void AskYesNo(const QString& title, const QString& message, std::function<void(bool)> answered,
                  bool showNo) override;
    QString Localize(const QString& key) const override;

    void QueueCallbacks(const std::vector<Base::Callback>& callbacks) override;
    void DispatchCallback(const Base::Callback& callback) override;
    void PushDeviceSave() override;

    qint64 CachedFileSize(const QString& key) const override;
    void DeleteCachedFile(const QString& key) override;

private:
    // Fixed at construction and read by ShowSplash alone, so it affects the first screen but no
    // later return to the splash screen.
    const bool startWithSplash;
};

} // namespace Quillory
