/*
 * Starts one run of the game from its launch options. The constructor applies the configuration,
 * services and fonts first and only then loads the first scene, so that what the layout creates
 * finds them ready. The back key and the built-in texts follow once the scene is there.
 */
#include "app/Application.h"

#include "integrations/standins/StandInServices.h"
#include "platform/device/Storage.h"
#include "platform/services/DesktopServices.h"
#include "ui/BackStackManager.h"
#include "ui/l10n/LocalizationManager.h"

#include <QCoreApplication>
#include <QFont>

namespace Quillory {
namespace {

Api::Config::Table ConfigOverrides(const LaunchOptions& options)
{
    Api::Config::Table overrides = options.config;
    if (!options.apiUrl.isEmpty()) {
        // The base must end in a slash: "host/api" becomes "host/api/", and an address that has
        // one is kept. Reporting goes to the same place.
        const QString base = options.apiUrl.endsWith('/') ? options.apiUrl : options.apiUrl + '/';
        overrides.insert({{"apiUrlBase", base}, {"apiUrlReporting", base}});
    }
    return overrides;
}

void InstallServices(const LaunchOptions& options)
{
    Services::Suite& suite = *Services::Suite::Instance();
    Services::InstallDesktopServices(suite, {.push = options.push,
                                             .link = options.link,
                                             .busAddress = options.notificationBus,
                                             .logsEvents = options.localServices});
    if (options.localServices) ThirdParty::StandIns::Install(suite, options.link);
    if (options.replaceServices) options.replaceServices(suite);
}

/// Left to itself, Qt takes an emoji from the first font that has it, which may be one without colours.
void PreferColorEmoji()
{
    for (const char* family : {"Inter", "Vollkorn"}) QFont::insertSubstitution(family, "Noto Color Emoji");
}

} // namespace

// The shell is declared before the scene, so it is built first and destroyed last. Both exist
// before the body runs, which is why nothing in their constructors may count on the overrides or
// services set below.
Application::Application(const LaunchOptions& options, std::unique_ptr<Device::Host> host,
                         Engine::Clock::Drive drive)
    : shell(options.startWithSplash), scene(std::move(host), drive, FIRST_SCENE)
{
    QCoreApplication::setApplicationVersion(Version());
    Device::Storage::SetSealed(false);
    Api::Config::SetLaunchOverrides(ConfigOverrides(options));
    InstallServices(options);
    PreferColorEmoji();

    scene.Load(scene.Template(FIRST_SCENE.layout));
    // From here on the back key is heard.
    UI::BackStackManager::Instance();
    // Until a sign-in says which texts are current, the banner and the exit question need some.
    Localization::LocalizationManager::Instance()->LoadStreamingAssetsDictionary();
}

const Engine::Scene::FirstScene Application::FIRST_SCENE = {
    .layout = "Quillory/App/MainScene.qml",
    .modules = {"QtQuick", "QtQuick.Layouts", "QtQuick.Templates", "Quillory.Platform", "Quillory.Core",
                "Quillory.UI", "Quillory.Integrations", "Quillory.Store", "Quillory.Story",
                "Quillory.Screens", "Quillory.App"}};

QString Application::Version()
{
    return QUILLORY_VERSION;
}

} // namespace Quillory
