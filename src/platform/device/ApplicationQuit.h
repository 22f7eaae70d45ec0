#pragma once
// The game's request to end the program (a quit button). One a world:
// world.Services().Get<ApplicationQuit>(). The console stops at the next line or frame; a
// window closes as if the player had closed it.
class ApplicationQuit {
public:
    // Asks the program to end (logged once).
    void Request();
    bool Requested() const { return requested; }

private:
    bool requested = false;
};
