#include "app/GameApp.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/BotCommands.h"
#include "app/GameWindow.h"
#include "app/PlatformCommands.h"
#include "platform/PlatformComponents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferencesStore.h"
#include "platform/store/Settings.h"
#include "platform/widgets/UiEventSystem.h"
#include "runner/BotPlayer.h"
#include "runner/PowerUpCommands.h"
#include "sounds/SoundBank.h"
#include "state/GameSetup.h"
#include "state/SaveLoadData.h"
#include "track/TrackCommands.h"
#include "ui/KeyBindings.h"

namespace {

// The scenes the game cannot run without: the loading screen it opens with, and the game scene
// the loading screen goes on to. Without one it would wait on a scene that never comes.
constexpr const char* requiredScenes[] = {GameSetup::firstScene, "MainGame"};

// The content folder: the assetsDirectory setting, else assets/ beside the build folder the
// executable sits in, else the source tree it was built from.
std::filesystem::path AssetsDirectory() {
    std::string configured = Settings::Get("assetsDirectory", "");
    if (!configured.empty()) return configured;
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto beside = executable.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(beside / "scenes", error)) return beside;
    }
    return TARVOLO_ASSETS_DIR;
}

}  // namespace

GameApp::GameApp(LaunchOptions launchOptions) : options(std::move(launchOptions)) {}

GameApp::~GameApp() {
    console.reset();
    window.reset();
    world.reset();                    // objects' last hooks may still save
    SaveLoadData::UsePrefs(nullptr);  // they went with the world
    content.reset();
    audio.reset();
}

void GameApp::SetUpServices() {
    // The sounds take a moment to make: worker threads make them while the game runs; in a
    // window only once the first frame is on screen (see OpenWindow).
    if (options.headless) SoundBank::PrepareInBackground();
    Log::InitConsoleOnly();
    std::optional<std::filesystem::path> directory = DataDirectory::Resolve(options.dataDirectory);
    if (directory) Log::InitWithFile(*directory);

    if (auto file = Settings::DefaultFile(options.dataDirectory)) Settings::LoadFile(*file);
    for (const auto& [name, value] : options.settings) Settings::Set(name, value);

    Device::UseDataDirectory(directory);
    Device::OverrideIdentifier(options.deviceId);
    Device::OverrideLanguage(options.systemLanguage);
    Device::OverrideClock(options.clock);

    // Without a data directory the preferences live in memory for this session only.
    store = std::make_unique<PreferencesStore>(directory ? *directory / "prefs.db"
                                                         : std::filesystem::path());
    audio = std::make_unique<AudioDevice>();
    audio->Open(AudioDevice::ModeFor(options.headless));
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
}

bool GameApp::StartUp(std::ostream& out, std::ostream& err) {
    SetUpServices();
    world = std::make_unique<World>();
    world->Services().Provide(*audio);  // the device outlives the world (see ~GameApp)
    world->Services().Get<PlayerPrefs>().Bind(store.get());
    input = std::make_unique<InputSystem>();
    inputRegistration = world->AddSystem(*input);
    interfaceEvents = std::make_unique<UiEventSystem>();
    // Presses reach the interface after input is read.
    interfaceEventsRegistration = world->AddSystem(*interfaceEvents);
    world->Services().Provide(*interfaceEvents);  // game code asks what a press went to
    PhysicsWorld::Of(*world);  // the physics step joins the frame before any scene
    console = std::make_unique<Console>(*world, options.frameSeconds, out, err);
    if (options.maxFrames) console->LimitFrames(*options.maxFrames);
    PlatformCommands::Add(*console, *world, *store);
    KeyBindings::AddCommands(*console, *world);
    KeyBindings::Load(*world);
    PlatformComponents::Register();
    GameSetup::Register(*world, *console);

    content = std::make_unique<ContentLibrary>(*world);
    world->Services().Provide(*content);  // the content outlives the world (see ~GameApp)
    GameSetup::RegisterAssets(content->Assets());
    for (const char* scene : requiredScenes) content->RequireScene(scene);
    std::vector<std::string> errors = content->LoadAll(AssetsDirectory());
    if (!errors.empty()) {
        for (const std::string& line : errors) err << "content error: " << line << '\n';
        return false;
    }
    TrackCommands::Add(*console, *world, *content);
    BotCommands::Add(*console, *world);
    PowerUpCommands::Add(*console);
    BotPlayer::Of(*world).SetEnabled(options.bot);
    if (!world->LoadSceneNow(GameSetup::firstScene)) {
        err << "content error: there is no scene " << GameSetup::firstScene << '\n';
        return false;
    }
    return true;
}

bool GameApp::OpenWindow(std::ostream& err) {
    window = GameWindow::Open(*world, options);
    if (!window) {
        err << "error: cannot open a window with OpenGL 3.3 (see the log); try --headless\n";
        return false;
    }
    window->AddCommands(*console);
    window->UploadStaticMeshes(content->Assets());
    // Started only now: two cores busy synthesising slow this thread down by about a tenth
    // (bench/StartupBench.cpp), which the launch's first frame should not pay, while no sound
    // is wanted before the loading screen has been up for a second or more. A clip asked for
    // sooner is made when it is needed.
    window->AfterFirstFrame([] { SoundBank::PrepareInBackground(); });
    console->SetFrameRunner([this] { window->RunFrame(options.frameSeconds); });
    return true;
}

int GameApp::Run(std::istream& commands, std::ostream& out, std::ostream& err) {
    if (!StartUp(out, err)) return 1;
    if (!options.headless && !OpenWindow(err)) return 1;
    std::ifstream script;
    if (options.script) {
        // A folder opens as a stream on Linux and reads as empty: it would run nothing and pass.
        std::error_code ignored;
        if (!std::filesystem::is_directory(*options.script, ignored)) script.open(*options.script);
        if (!script.is_open()) {
            err << "error: cannot read script " << options.script->string() << '\n';
            return 1;
        }
    }
    if (options.headless) return console->Run(options.script ? script : commands);
    // In a window: a script runs first (tests, demos); then the player plays until closing.
    if (options.script) {
        int status = console->Run(script);
        if (status != 0 || console->QuitRequested()) return status;
    }
    if (window->IsOffscreen()) {
        // Nobody could see or close it.
        err << "no display to show the game on: set DISPLAY, or use --headless\n";
        return 1;
    }
    window->RunUntilClosed();
    return 0;
}

int GameApp::Main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<LaunchOptions> options = LaunchOptions::Parse(arguments, error);
    if (!options) {
        std::cerr << "tarvolo: " << error << '\n' << LaunchOptions::HelpText();
        return 2;
    }
    if (options->showHelp) {
        std::cout << LaunchOptions::HelpText();
        return 0;
    }
    if (options->showVersion) {
        std::cout << "tarvolo " << TARVOLO_VERSION << '\n';
        return 0;
    }
    GameApp app(std::move(*options));
    return app.Run(std::cin, std::cout, std::cerr);
}
