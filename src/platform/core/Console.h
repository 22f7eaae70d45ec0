#pragma once
// The console: one command a line, from a script or standard input, for tests, benchmarks, the
// bot player and debugging. Blank lines and lines starting with "#" are skipped. The first bad
// line prints "error: line L: ..." to the error stream and ends the run with status 1; a line
// longer than maxLineBytes is a bad line, and an error cuts what it quotes of the input to
// maxErrorBytes (ending it with "...").
//
// Built-in commands:
//   frames N                      run N frames, N from 0 to maxFrames
//   seconds S                     run ceil(S / frame time) frames, S from 0 to maxSeconds
//                                 and at most maxFrames frames
//   get TARGET.FIELD              print TARGET.FIELD=VALUE
//   set TARGET.FIELD VALUE        VALUE is the rest of the line; it must lie in the field's
//                                 declared range
//   expect TARGET.FIELD VALUE     fail unless the field holds VALUE
//   call TARGET.METHOD [ARG ...]  print TARGET.METHOD=RESULT for a method with a result
//   quit
// TARGET is a static record added with AddStaticTarget ("Modules", "Time", "Scene") or a component
// class name, meaning its first enabled instance on an active object in the loaded scenes.
// An object is reached by name as @NAME, the first object of that name active in the loaded
// scenes: @NAME.position (world), .localPosition, .rotation (world, Euler degrees), .scale
// (local) and .active for get/set/expect; @NAME/COMPONENT.FIELD and @NAME/COMPONENT.METHOD reach
// the first component of that class on it, for get/set/expect and call.
// Arguments are separated by spaces; "double quotes" keep spaces inside one.
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldType.h"
#include "platform/core/Reflection.h"

class World;
class MethodList;

class Console : public TextContext {
public:
    // A command gets its arguments (split at spaces) and the raw text after the command name.
    // It returns an empty text on success, or what went wrong.
    using Handler =
        std::function<std::string(std::span<const std::string> args, std::string_view rest)>;

    static constexpr long long maxFrames = 10'000'000;  // one command's frames
    static constexpr double maxSeconds = 100'000.0;     // one command's seconds
    static constexpr size_t maxLineBytes = 1 << 20;     // longer lines are refused unread
    static constexpr size_t maxErrorBytes = 300;        // an error line's message at most

    Console(World& world, float frameSeconds, std::ostream& out, std::ostream& err);

    void AddCommand(std::string name, Handler handler);
    void AddStaticTarget(std::string name, Reflection::Reflector reflect,
                         const MethodList* methods = nullptr);

    // Runs every line of the stream; returns the exit status (0, or 1 after an error).
    int Run(std::istream& in);
    // Runs one line; false (with the error printed) when it failed.
    bool RunLine(std::string_view line, int lineNumber);
    bool QuitRequested() const { return quitRequested; }

    // Runs up to `count` frames, fewer once the frame limit is reached.
    void RunFrames(long long count);
    // Frames of the whole run at most (a watchdog for bots and fuzzing): the command that
    // would pass it runs up to it and then fails, ending the run.
    void LimitFrames(long long total) { frameLimit = total; }
    // What one frame is: by default the world's frame at the console's frame time; a window
    // adds its events, drawing and buffer swap.
    void SetFrameRunner(std::function<void()> runner) { frameRunner = std::move(runner); }
    float FrameSeconds() const { return frameSeconds; }
    std::ostream& Out() { return out; }

    // Object references in values are written by object name.
    GameObject* FindObject(std::string_view name) const override;

    // Splits a line at spaces, keeping "quoted text" together.
    static std::vector<std::string> Tokenize(std::string_view text, std::string& error);
    // `text` cut to at most `limit` bytes at a whole UTF-8 character, ending in "..." if cut.
    static std::string Abbreviate(std::string_view text, size_t limit);

private:
    struct StaticTarget {
        Reflection::Reflector reflect;
        const MethodList* methods = nullptr;
    };
    struct ResolvedTarget {
        Reflection::Reflector reflect;
        const MethodList* methods = nullptr;
        void* self = nullptr;
    };

    std::string ResolveTarget(std::string_view targetName, ResolvedTarget& target);
    std::string ResolveField(std::string_view path, FieldRef& field);
    void AddBuiltInCommands();
    // Prints "error: line L: PROBLEM", the problem cut to maxErrorBytes.
    void Fail(int lineNumber, std::string_view problem);
    // Lets get, set, expect and call take @NAME paths (ConsoleObjectPaths.cpp).
    void AddObjectPaths();

    std::string Frames(std::span<const std::string> args);
    std::string Seconds(std::span<const std::string> args);
    std::string Get(std::span<const std::string> args);
    std::string Set(std::span<const std::string> args, std::string_view rest);
    std::string Expect(std::span<const std::string> args, std::string_view rest);
    std::string Call(std::span<const std::string> args);

    World& world;
    float frameSeconds;
    std::ostream& out;
    std::ostream& err;
    std::map<std::string, Handler, std::less<>> commands;
    std::map<std::string, StaticTarget, std::less<>> statics;
    std::function<void()> frameRunner;
    std::string activeSceneName;
    float shownFixedDeltaTime = 0.0f;  // the Time target's copy of the fixed step
    bool quitRequested = false;
    long long framesRun = 0;
    long long frameLimit = -1;  // none
    bool frameLimitReached = false;
};
