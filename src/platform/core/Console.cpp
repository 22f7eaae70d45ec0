/*
 * Reads commands a line at a time, runs each through a handler looked up by name and writes
 * answers to the output stream. Run goes on until a quit, the end of the input or the first
 * failure. RunLine splits the line and calls the handler, whose returned text is empty on success
 * and otherwise the problem that Fail prints. Get, Set, Expect and Call first resolve a dotted
 * path to a static target or a live component, then reach the field or method by name. Frames and
 * Seconds both end in RunFrames, which watches for quitting and for the frame limit.
 */
#include "platform/core/Console.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "platform/core/FieldCodec.h"
#include "platform/core/World.h"
#include "platform/device/ApplicationQuit.h"

namespace {

// "Modules.totalCoin" -> ("Modules", "totalCoin"); false when there is no dot.
bool SplitPath(std::string_view path, std::string_view& target, std::string_view& member) {
    size_t dot = path.find('.');
    // An empty side is refused as well, so ".x" and "x." both fail. Only the first dot splits:
    // "A.b.c" gives "A" and "b.c".
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == path.size()) return false;
    target = path.substr(0, dot);
    member = path.substr(dot + 1);
    return true;
}

// `fixedDeltaTime` is the engine's constant step, shown through a copy (setting it changes
// nothing). Clocks far beyond any session (a thousand million seconds is over thirty years) would
// only lose the precision that timers and fixed steps count on.
void ReflectTime(GameTime& time, float& fixedDeltaTime, FieldVisitor& visitor) {
    constexpr double longestSession = 1e9;
    visitor.Field("timeScale", time.timeScale, {0, 100});
    visitor.Field("time", time.time, {0, longestSession});
    visitor.Field("unscaledTime", time.unscaledTime, {0, longestSession});
    visitor.Field("deltaTime", time.deltaTime, {0, 100});
    visitor.Field("frameCount", time.frameCount, {0, longestSession * 1000});
    visitor.Field("fixedTime", time.fixedTime, {0, longestSession});
    fixedDeltaTime = GameTime::fixedDeltaTime;
    visitor.Field("fixedDeltaTime", fixedDeltaTime);
    visitor.Field("interpolationFraction", time.interpolationFraction, {0, 1});
}

// Reads one line into `line`, keeping at most `limit` bytes of it: the rest of a longer line is
// read past, so that it costs no memory, and `tooLong` says so. False at the end of the input
// with nothing read.
bool ReadLine(std::istream& in, std::string& line, size_t limit, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    bool readAny = false;
    // Works on the stream buffer directly, so the stream's own state is not updated on the way and
    // the end has to be recorded by hand below. A last line without a newline still counts as a
    // line.
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        readAny = true;
        if (c == '\n') return true;
        // A line of exactly `limit` bytes is kept whole; the first byte beyond that sets tooLong.
        if (line.size() < limit) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    in.setstate(std::ios::eofbit);
    return readAny;
}

}  // namespace

Console::Console(World& gameWorld, float frameTime, std::ostream& output, std::ostream& errors)
    : world(gameWorld), frameSeconds(frameTime), out(output), err(errors) {
    AddBuiltInCommands();
    AddObjectPaths();
    AddStaticTarget("Time",
                    [this](FieldVisitor& v) { ReflectTime(world.Time(), shownFixedDeltaTime, v); });
    // The active scene's name, to read (setting it changes nothing: LoadScene does that).
    AddStaticTarget("Scene", [this](FieldVisitor& v) {
        // The name is copied into a member, not a local, because the field reference found through
        // this reflector is read after the reflector has returned. shownFixedDeltaTime is a member
        // for the same reason.
        activeSceneName = world.ActiveScene().Name();
        v.Field("name", activeSceneName);
    });
}

void Console::AddCommand(std::string name, Handler handler) {
    // Adding a name again replaces the earlier handler.
    commands[std::move(name)] = std::move(handler);
}

void Console::AddStaticTarget(std::string name, Reflection::Reflector reflect,
                              const MethodList* methods) {
    statics[std::move(name)] = {std::move(reflect), methods};
}

void Console::AddBuiltInCommands() {
    AddCommand("frames", [this](auto args, auto) { return Frames(args); });
    AddCommand("seconds", [this](auto args, auto) { return Seconds(args); });
    AddCommand("get", [this](auto args, auto) { return Get(args); });
    AddCommand("set", [this](auto args, auto rest) { return Set(args, rest); });
    AddCommand("expect", [this](auto args, auto rest) { return Expect(args, rest); });
    AddCommand("call", [this](auto args, auto) { return Call(args); });
    AddCommand("quit", [this](auto args, auto) -> std::string {
        if (!args.empty()) return "quit takes no arguments";
        quitRequested = true;
        return {};
    });
}

int Console::Run(std::istream& in) {
    std::string line;
    int lineNumber = 0;
    bool tooLong = false;
    // Quitting is asked before reading, so after a quit the console does not wait for another line
    // of input.
    while (!Quitting() && ReadLine(in, line, maxLineBytes, tooLong)) {
        ++lineNumber;
        // The kept start of an overlong line must not run as if it were a whole command.
        if (tooLong) {
            Fail(lineNumber, "the line is longer than " + std::to_string(maxLineBytes) + " bytes");
            return 1;
        }
        if (!RunLine(line, lineNumber)) return 1;
        // A process reading the answers (a bot, a benchmark) gets each one as it is given,
        // not when the buffer fills or the game ends.
        out.flush();
    }
    return 0;
}

bool Console::RunLine(std::string_view line, int lineNumber) {
    std::string_view text = FieldText::Trim(line);
    if (text.empty() || text.front() == '#') return true;
    size_t space = text.find(' ');
    std::string_view name = text.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : text.substr(space + 1);

    std::string problem;
    auto command = commands.find(name);
    if (command == commands.end()) {
        problem = "unknown command '" + std::string(name) + "'";
    } else {
        // Arguments are split even for handlers that use the raw rest, so an unclosed quote
        // anywhere in the line fails before the command has any effect.
        std::vector<std::string> args = Tokenize(rest, problem);
        if (problem.empty()) problem = command->second(args, rest);
        // RunFrames has no result of its own; a run cut short by the limit becomes an error here,
        // unless the handler already reported another problem.
        if (problem.empty() && frameLimitReached) {
            problem = "the run has reached its limit of " + std::to_string(frameLimit) + " frames";
        }
    }
    if (problem.empty()) return true;
    Fail(lineNumber, problem);
    return false;
}

void Console::Fail(int lineNumber, std::string_view problem) {
    // Earlier answers go out before the error, which keeps the two streams in order when they
    // share a terminal.
    out.flush();
    err << "error: line " << lineNumber << ": " << Abbreviate(problem, maxErrorBytes) << '\n';
    err.flush();
}

std::string Console::Abbreviate(std::string_view text, size_t limit) {
    constexpr std::string_view ellipsis = "...";
    if (text.size() <= limit) return std::string(text);
    // The cut leaves room for the dots: a limit of 300 keeps at most 297 bytes of text. The byte
    // at `cut` is the first one dropped, so if it continues a character, that whole character has
    // to go.
    size_t cut = limit > ellipsis.size() ? limit - ellipsis.size() : 0;
    // Never end inside a character: back off over UTF-8 continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + std::string(ellipsis);
}

std::vector<std::string> Console::Tokenize(std::string_view text, std::string& error) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        std::string token;
        // A quote counts only at the start of a token, and there is no escape for one inside. Thus
        // "b c" in quotes is one token and "" an empty one, but a"b c" splits into a"b and c".
        if (text[i] == '"') {
            size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "unclosed quote";
                return {};
            }
            token.assign(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = text.find_first_of(" \t", i);
            if (end == std::string_view::npos) end = text.size();
            token.assign(text.substr(i, end - i));
            i = end;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

bool Console::Quitting() {
    if (!quitRequested) {
        const auto* game = world.Services().Find<ApplicationQuit>();
        // A request seen once is kept in quitRequested, so the service is not asked again. Without
        // that service only the quit command can end the run.
        quitRequested = game && game->Requested();
    }
    return quitRequested;
}

GameObject* Console::FindObject(std::string_view name) const {
    // Inactive objects are included, so a value can refer to an object that is switched off.
    return world.FindObject(name, /*includeInactive=*/true);
}

void Console::RunFrames(long long count) {
    for (long long i = 0; i < count && !Quitting(); ++i) {
        // The limit counts frames over the whole run. With a limit of 100 and 60 already run,
        // "frames 50" runs 40 more and then sets the flag, while "frames 40" ends exactly on the
        // limit and succeeds.
        if (frameLimit >= 0 && framesRun >= frameLimit) {
            frameLimitReached = true;
            return;
        }
        ++framesRun;
        if (frameRunner) {
            frameRunner();
        } else {
            world.RunFrame(frameSeconds);
        }
    }
}

std::string Console::ResolveTarget(std::string_view targetName, ResolvedTarget& target) {
    // Static targets come first, so one hides a component class of the same name. They have no
    // instance, hence the null self.
    if (auto found = statics.find(targetName); found != statics.end()) {
        target = {found->second.reflect, found->second.methods, nullptr};
        return {};
    }
    const ComponentClass* componentClass = ComponentRegistry::Find(targetName);
    if (!componentClass) return "unknown target '" + std::string(targetName) + "'";
    Behaviour* component = world.FindFirstActive(*componentClass);
    if (!component) return "no active " + std::string(targetName) + " in the loaded scenes";
    // self holds the component as a Behaviour pointer, the same one Behaviour::CallMethod hands to
    // invoke, so a method receives the same pointer by either route.
    target = {Reflection::Of(*component), &componentClass->methods, component};
    return {};
}

std::string Console::ResolveField(std::string_view path, FieldRef& field) {
    std::string_view targetName, member;
    if (!SplitPath(path, targetName, member))
        return "expected TARGET.FIELD, got '" + std::string(path) + "'";
    ResolvedTarget target;
    if (std::string problem = ResolveTarget(targetName, target); !problem.empty()) return problem;
    field = Reflection::FindField(target.reflect, member);
    if (!field) return std::string(targetName) + " has no field '" + std::string(member) + "'";
    return {};
}

std::string Console::Frames(std::span<const std::string> args) {
    long long count = 0;
    if (args.size() != 1 || !FieldText::ParseInt64(args[0], count) || count < 0 ||
        count > maxFrames) {
        return "frames takes one whole number of frames from " +
               FieldRange{0, static_cast<double>(maxFrames)}.ToText();
    }
    RunFrames(count);
    return {};
}

// Rounds up to whole frames: at 0.02f, 0.03 s is 1.5 frames and runs 2. One second comes to about
// 50.000001 frames, which the small allowance brings to 50 instead of 51.
std::string Console::Seconds(std::span<const std::string> args) {
    double seconds = 0;
    if (args.size() != 1 || !FieldText::ParseDouble(args[0], seconds) || seconds < 0 ||
        seconds > maxSeconds) {
        return "seconds takes one number of seconds from " + FieldRange{0, maxSeconds}.ToText();
    }
    // Frame times are floats (0.02f is a hair under 0.02): a ten-thousandth of a frame is
    // rounding noise, not a frame more.
    double count = std::ceil(seconds / frameSeconds - 1e-4);
    // Seconds within range can still ask for too many frames: 100000 s at 0.005 s a frame is 20
    // million, twice maxFrames. The test is made on the double, before the conversion to an
    // integer.
    if (count > static_cast<double>(maxFrames)) {
        return "seconds " + args[0] + " is more than " + std::to_string(maxFrames) +
               " frames at this frame time";
    }
    RunFrames(static_cast<long long>(count));
    return {};
}

std::string Console::Get(std::span<const std::string> args) {
    if (args.size() != 1) return "get takes TARGET.FIELD";
    FieldRef field;
    if (std::string problem = ResolveField(args[0], field); !problem.empty()) return problem;
    out << args[0] << '=' << field.ToText() << '\n';
    return {};
}

std::string Console::Set(std::span<const std::string> args, std::string_view rest) {
    if (args.empty()) return "set takes TARGET.FIELD VALUE";
    FieldRef field;
    if (std::string problem = ResolveField(args[0], field); !problem.empty()) return problem;
    // The value comes from the raw text instead of the split arguments, so its spaces and quotes
    // reach the field as typed.
    std::string_view value = FieldText::AfterWords(rest, 1);
    // The console passes itself as the text context, through which a value can name an object by
    // way of FindObject.
    if (!field.FromText(value, this)) {
        return "cannot set " + args[0] + " to '" + std::string(value) + "' (a " + field.type->kind +
               field.RangeText() + ")";
    }
    return {};
}

std::string Console::Expect(std::span<const std::string> args, std::string_view rest) {
    if (args.empty()) return "expect takes TARGET.FIELD VALUE";
    FieldRef field;
    if (std::string problem = ResolveField(args[0], field); !problem.empty()) return problem;
    std::string_view expected = FieldText::AfterWords(rest, 1);
    // The answer has three cases: negative when the text is no valid value of the field's type,
    // zero when the field differs, positive when it matches.
    int equal = field.type->equalsText(field.field, expected, this);
    if (equal < 0) {
        return "'" + std::string(expected) + "' is not a valid " + field.type->kind + " for " +
               args[0];
    }
    if (equal == 0) {
        return args[0] + " is " + field.ToText() + ", expected " + std::string(expected);
    }
    return {};
}

std::string Console::Call(std::span<const std::string> args) {
    if (args.empty()) return "call takes TARGET.METHOD [ARG ...]";
    std::string_view targetName, methodName;
    if (!SplitPath(args[0], targetName, methodName)) {
        return "expected TARGET.METHOD, got '" + args[0] + "'";
    }
    ResolvedTarget target;
    if (std::string problem = ResolveTarget(targetName, target); !problem.empty()) return problem;
    // A static target may have been added without a method list; it then gives the same error as
    // an unknown method.
    const MethodEntry* method = target.methods ? target.methods->Find(methodName) : nullptr;
    if (!method)
        return std::string(targetName) + " has no method '" + std::string(methodName) + "'";

    // Each argument goes in as text, one Value per token after the path.
    std::vector<Value> values(args.begin() + 1, args.end());
    std::string result, error;
    if (!method->invoke(target.self, values, this, &result, error)) {
        return args[0] + ": " + error;
    }
    if (method->returnsValue) out << args[0] << '=' << result << '\n';
    return {};
}
