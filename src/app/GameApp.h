#pragma once
// The game process: options, data directory, log, world and console, and the run itself.
#include <iosfwd>
#include <memory>

#include "app/LaunchOptions.h"
#include "platform/core/SystemRegistration.h"

class World;
class Console;
class PreferencesStore;
class GameWindow;
class InputSystem;
class UiEventSystem;
class ContentLibrary;
class AudioDevice;

class GameApp {
public:
    explicit GameApp(LaunchOptions options);
    ~GameApp();

    // Starts the game and runs it to the end; returns the process exit status. Console output
    // goes to `out`, console errors to `err`; commands come from the script or from `input`.
    int Run(std::istream& input, std::ostream& out, std::ostream& err);

    World& GetWorld() { return *world; }

    // main(): parses argv and runs the game on the process's standard streams.
    static int Main(int argc, char** argv);

private:
    // false when the game cannot start (a content error, said on `err`).
    bool StartUp(std::ostream& out, std::ostream& err);
    bool OpenWindow(std::ostream& err);

    void SetUpServices();

    LaunchOptions options;
    std::unique_ptr<PreferencesStore> store;  // outlives the world, whose objects may save
    std::unique_ptr<AudioDevice> audio;       // outlives the world's sound sources
    std::unique_ptr<World> world;
    std::unique_ptr<InputSystem> input;
    SystemRegistration inputRegistration;  // each is declared after its system: it goes first
    std::unique_ptr<UiEventSystem> interfaceEvents;
    SystemRegistration interfaceEventsRegistration;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<ContentLibrary> content;
    std::unique_ptr<Console> console;
};
