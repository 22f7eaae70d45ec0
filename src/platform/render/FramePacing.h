#pragma once
// How often the window draws: a frame-rate cap (-1: none, the display's pace) and whether to
// wait for the display's refresh. One a world (world.Services().Get<FramePacing>()): the game
// sets them; the window follows from the next frame.
struct FramePacing {
    int targetFrameRate = -1;
    bool vsync = true;
};
