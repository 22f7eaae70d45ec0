#pragma once
// How often the window draws: a frame-rate cap (-1: none, the display's pace) and whether to
// wait for the display's refresh. The game sets them; the window follows from the next frame.
struct FramePacing {
    static inline int targetFrameRate = -1;
    static inline bool vsync = true;
};
