#include "app/GameApp.h"

#include <fstream>
#include <iostream>
#include <random>

#include "platform/core/Console.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/DataDirectory.h"
#include "state/GameSetup.h"

GameApp::GameApp(LaunchOptions launchOptions) : options(std::move(launchOptions)) {}

GameApp::~GameApp() = default;

void GameApp::StartUp(std::ostream& out, std::ostream& err) {
    Log::InitConsoleOnly();
    if (auto directory = DataDirectory::Resolve(options.dataDirectory)) {
        Log::InitWithFile(*directory);
    }
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
    world = std::make_unique<World>();
    console = std::make_unique<Console>(*world, options.frameSeconds, out, err);
    GameSetup::Register(*world, *console);
    if (world->HasScene(GameSetup::firstScene)) world->LoadSceneNow(GameSetup::firstScene);
}

int GameApp::Run(std::istream& input, std::ostream& out, std::ostream& err) {
    StartUp(out, err);
    if (!options.headless) {
        spdlog::warn("this build has no window yet: running the headless console");
    }
    if (options.script) {
        std::ifstream script(*options.script);
        if (!script) {
            err << "error: cannot read script " << options.script->string() << '\n';
            return 1;
        }
        return console->Run(script);
    }
    return console->Run(input);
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
